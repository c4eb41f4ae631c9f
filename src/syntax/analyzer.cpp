#include "syntax/analyzer.h"

#include <string>
#include <vector>

#include "syntax/scanner.h"

namespace kw::syntax {

namespace {

constexpr std::array<std::string_view, 100> kKeywords = {
    "__asm",       "__automated", "__cdecl",      "__classid",  "__closure", "__declspec",
    "__dispid",    "__except",    "__export",     "__fastcall", "__finally", "__import",
    "__inline",    "__int64",     "__msfastcall", "__msreturn", "__pascal",  "__property",
    "__published", "__stdcall",   "__try",        "__uuidof",   "_asm",      "_cdecl",
    "_export",     "_fastcall",   "_import",      "_pascal",    "_stdcall",  "asm",
    "auto",        "bool",        "break",        "case",       "catch",     "cdecl",
    "char",        "class",       "combo",        "const",      "continue",  "data",
    "dbyte",       "dchar",       "default",      "define",     "delete",    "do",
    "double",      "dword",       "else",         "enum",       "explicit",  "export",
    "extern",      "FALSE",       "float",        "for",        "friend",    "function",
    "goto",        "if",          "init",         "inline",     "int",       "long",
    "main",        "mutable",     "new",          "operator",   "pascal",    "private",
    "protected",   "public",      "register",     "remap",      "return",    "short",
    "signed",      "sizeof",      "static",       "struct",     "switch",    "this",
    "throw",       "TRUE",        "try",          "typedef",    "typeid",    "typename",
    "union",       "unmap",       "unsigned",     "uuid",       "virtual",   "void",
    "volatile",    "wait",        "wchar_t",      "while",
};

}  // namespace

const std::array<FormatStyle, 9>& Formats() {
    static constexpr std::uint32_t clMaroon = 0x000080, clRed = 0x0000FF, clBlue = 0xFF0000,
                                   clBlack = 0x000000, clGreen = 0x008000, clPurple = 0x800080;
    static const std::array<FormatStyle, 9> formats = {{
        {Format::MarkedBlock, "Marked block", clBlack, false, false},
        {Format::Symbol, "Symbol", clMaroon, true, false},
        {Format::Number, "Number", clRed, true, false},
        {Format::String, "String", clBlue, false, false},
        {Format::Identifier, "Identifier", clBlack, false, false},
        {Format::ReservedWord, "Reserved word", clBlue, true, false},
        {Format::Comment, "Comment", clGreen, false, false},
        {Format::Preprocessor, "Preprocessor", clPurple, false, true},
        {Format::ControlerEntry, "Controler Entry", clBlue, false, false},
    }};
    return formats;
}

std::string_view FormatName(Format format) {
    for (const FormatStyle& f : Formats())
        if (f.format == format) return f.name;
    return {};
}

const std::array<std::string_view, 100>& Keywords() { return kKeywords; }

void Analyze(std::string_view text, Analysis& into) {
    into.tokens.clear();
    into.ranges.clear();
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> braces;        // open brace and function ranges, innermost last
    std::vector<std::size_t> conditionals;  // open `#if` ranges, innermost last
    std::size_t callName = kNone;           // the token that names the last call
    auto open = [&](RangeKind kind, std::size_t begin) {
        Range r;
        r.kind = kind;
        r.begin = begin;
        into.ranges.push_back(std::move(r));
        return into.ranges.size() - 1;
    };
    auto close = [&](std::vector<std::size_t>& stack, std::size_t end) {
        if (stack.empty()) return;
        into.ranges[stack.back()].end = end;
        into.ranges[stack.back()].closed = true;
        stack.pop_back();
    };
    Scanner scanner(text);
    BlockReader blocks;
    Token t;
    while (scanner.next(t)) {
        into.tokens.push_back(t);
        const BlockStep step = blocks.read(t, text.substr(t.begin, t.length));
        switch (step) {
            case BlockStep::Call: callName = into.tokens.size() - 2; break;
            case BlockStep::OpenBrace:
                braces.push_back(open(RangeKind::Brace, t.begin));
                into.ranges.back().brace = t.begin;
                break;
            case BlockStep::OpenFunction:
            case BlockStep::OpenClassFunction: {
                const Token& name = into.tokens[callName];
                const RangeKind kind = step == BlockStep::OpenFunction ? RangeKind::Function
                                                                       : RangeKind::ClassFunction;
                braces.push_back(open(kind, name.begin));
                into.ranges.back().brace = t.begin;
                into.ranges.back().name = std::string(text.substr(name.begin, name.length));
                break;
            }
            case BlockStep::CloseBrace: close(braces, t.end()); break;
            case BlockStep::OpenConditional:
                conditionals.push_back(open(RangeKind::Conditional, t.begin));
                break;
            case BlockStep::CloseConditional: close(conditionals, t.end()); break;
            case BlockStep::None: break;
        }
    }
    // Ranges still open reach to the end of the text.
    for (Range& r : into.ranges)
        if (!r.closed) r.end = text.size();
}

Analysis Analyze(std::string_view text) {
    Analysis out;
    Analyze(text, out);
    return out;
}

}  // namespace kw::syntax
