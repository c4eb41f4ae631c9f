#include "syntax/analyzer.h"

#include <algorithm>
#include <string>

#include "data/lists.h"

namespace kw::syntax {

namespace {

// --- character classes: the expressions match without regard to case -------------------------

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWord(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }  // \w
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }  // what "." does not match
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// `word` stands at `at`, letters compared without regard to case.
bool HasAt(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(text[at + i]) != Lower(word[i])) return false;
    return true;
}

std::size_t Digits(std::string_view text, std::size_t at) {
    std::size_t n = 0;
    while (at + n < text.size() && IsDigit(text[at + n])) ++n;
    return n;
}

// Where ".*" from `at` stops: the next line end or the end of the text.
std::size_t LineEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && !IsLineEnd(text[at])) ++at;
    return at;
}

// --- the token rules; each returns the length it matches at `at`, 0 when it does not ----------

// A double quote, then characters (a backslash and a double quote counting as one) up to the
// next double quote or the end of the line.
std::size_t MatchString(std::string_view text, std::size_t at) {
    if (text[at] != '"') return 0;
    std::size_t i = at + 1;
    while (i < text.size() && !IsLineEnd(text[i])) {
        if (text[i] == '"') return i + 1 - at;
        i += (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') ? 2 : 1;
    }
    return i - at;
}

// [a-z_]\w*
std::size_t MatchName(std::string_view text, std::size_t at) {
    if (!IsLetter(text[at]) && text[at] != '_') return 0;
    std::size_t i = at + 1;
    while (i < text.size() && IsWord(text[i])) ++i;
    return i - at;
}

// 0x[\da-f]*
std::size_t MatchHex(std::string_view text, std::size_t at) {
    if (!HasAt(text, at, "0x")) return 0;
    std::size_t i = at + 2;
    while (i < text.size() && IsHexDigit(text[i])) ++i;
    return i - at;
}

// \d+ \.? \d+ e [+-]? \d+  |  \d+ \. \d+
std::size_t MatchFloat(std::string_view text, std::size_t at) {
    const std::size_t whole = Digits(text, at);
    if (whole == 0) return 0;
    std::size_t mantissa = 0;  // the first alternative's digits and dot
    std::size_t fraction = 0;  // the second alternative's whole match
    const std::size_t dot = at + whole;
    if (dot < text.size() && text[dot] == '.') {
        if (const std::size_t after = Digits(text, dot + 1); after > 0)
            mantissa = fraction = whole + 1 + after;
    } else if (whole >= 2) {
        mantissa = whole;  // the two digit runs split one run
    }
    if (mantissa > 0) {
        std::size_t i = at + mantissa;
        if (i < text.size() && Lower(text[i]) == 'e') {
            ++i;
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
            if (const std::size_t exponent = Digits(text, i); exponent > 0)
                return i + exponent - at;
        }
    }
    return fraction;
}

// \d+
std::size_t MatchInteger(std::string_view text, std::size_t at) { return Digits(text, at); }

// Case-sensitive: "#define" and the rest of its line, continued over each following line while
// a line ends in a backslash followed by blanks.
std::size_t MatchDefine(std::string_view text, std::size_t at) {
    if (text.substr(at, 7) != "#define") return 0;
    std::size_t end = LineEnd(text, at);
    for (;;) {
        std::size_t last = end;
        while (last > at && IsBlank(text[last - 1])) --last;
        if (last == at || text[last - 1] != '\\' || end == text.size()) break;
        std::size_t next = end + 1;
        if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
        end = LineEnd(text, next);
    }
    return end - at;
}

// \#.*
std::size_t MatchPreprocessor(std::string_view text, std::size_t at) {
    return text[at] == '#' ? LineEnd(text, at) - at : 0;
}

// (?s)/\*.*?(\*/|\Z): to the first "*/", or to the end of the text.
std::size_t MatchBlockComment(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) != "/*") return 0;
    const std::size_t close = text.find("*/", at + 2);
    return (close == std::string_view::npos ? text.size() : close + 2) - at;
}

// //.*
std::size_t MatchLineComment(std::string_view text, std::size_t at) {
    return text.substr(at, 2) == "//" ? LineEnd(text, at) - at : 0;
}

// [/\+\-\*:=<>&/\|\^~\.]+
std::size_t MatchSymbols(std::string_view text, std::size_t at) {
    constexpr std::string_view kSymbols = "/+-*:=<>&|^~.";
    std::size_t i = at;
    while (i < text.size() && kSymbols.find(text[i]) != std::string_view::npos) ++i;
    return i - at;
}

// [\{\}\(\)\[\],;]
std::size_t MatchSingleSymbol(std::string_view text, std::size_t at) {
    constexpr std::string_view kSingles = "{}()[],;";
    return kSingles.find(text[at]) != std::string_view::npos ? 1 : 0;
}

// A single quote and the characters up to the next single quote or the end of the line.
std::size_t MatchChar(std::string_view text, std::size_t at) {
    if (text[at] != '\'') return 0;
    std::size_t i = at + 1;
    while (i < text.size() && !IsLineEnd(text[i])) {
        if (text[i] == '\'') return i + 1 - at;
        ++i;
    }
    return i - at;
}

// Four lines, each an escaped prefix and ".*", which free spacing joins into one sequence:
// XB1_, XB360_, PS3_ and PS4_ in this order on one line, and the rest of the line. It begins with
// a letter, where "Any name" has matched before it, so it never makes a token; it is kept as the
// rule list has it.
std::size_t MatchControlerEntry(std::string_view text, std::size_t at) {
    constexpr std::string_view kPrefixes[] = {"XB1_", "XB360_", "PS3_", "PS4_"};
    if (!HasAt(text, at, kPrefixes[0])) return 0;
    const std::size_t end = LineEnd(text, at);
    const std::string_view line = text.substr(0, end);
    std::size_t i = at + kPrefixes[0].size();
    for (std::size_t p = 1; p < std::size(kPrefixes); ++p) {
        while (i < end && !HasAt(line, i, kPrefixes[p])) ++i;
        if (i == end) return 0;
        i += kPrefixes[p].size();
    }
    return end - at;
}

struct TokenRule {
    std::string_view name;
    TokenType type;
    Format format;
    std::size_t (*match)(std::string_view text, std::size_t at);
};

// Tried in this order; the first that matches makes the token.
constexpr TokenRule kTokenRules[] = {
    {"String", TokenType::String, Format::String, MatchString},
    {"Any name", TokenType::Identifier, Format::Identifier, MatchName},
    {"HEX", TokenType::HexConst, Format::Number, MatchHex},
    {"Float", TokenType::FloatConst, Format::Number, MatchFloat},
    {"Integer", TokenType::IntegerConst, Format::Number, MatchInteger},
    {"Define", TokenType::Preprocessor, Format::Preprocessor, MatchDefine},
    {"Preprocessor", TokenType::Preprocessor, Format::Preprocessor, MatchPreprocessor},
    {"Comment 1", TokenType::Comment, Format::Comment, MatchBlockComment},
    {"Comment 2", TokenType::Comment, Format::Comment, MatchLineComment},
    {"Symbol", TokenType::Symbol, Format::Symbol, MatchSymbols},
    {"Single symbol", TokenType::Symbol, Format::Symbol, MatchSingleSymbol},
    {"Char", TokenType::CharConst, Format::String, MatchChar},
    {"Controler Entry", TokenType::ControlerEntry, Format::None, MatchControlerEntry},
};

// --- the block rules --------------------------------------------------------------------------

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

// Sorted copies for lookups.
struct SortedWords {
    std::vector<std::string> words;
    bool contains(std::string_view word) const {
        return std::binary_search(words.begin(), words.end(), word, std::less<>());
    }
};

const SortedWords& KeywordSet() {
    static const SortedWords set = [] {
        SortedWords s{std::vector<std::string>(kKeywords.begin(), kKeywords.end())};
        std::sort(s.words.begin(), s.words.end());
        return s;
    }();
    return set;
}

// Positions 1 to 20 of a console's button list: every button but the home button, the paddles
// and the motion and touch entries.
void AddButtonNames(std::vector<std::string>& out, std::string_view list) {
    const data::Lines* buttons = data::ControlLines(list);
    for (std::size_t k = 1; buttons && k <= 20 && k < buttons->size(); ++k) {
        std::string name = (*buttons)[k];
        while (!name.empty() && name.back() == ' ') name.pop_back();
        out.push_back(std::move(name));
    }
}

SortedWords Sorted(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    return SortedWords{std::move(words)};
}

// Block rule 10: the 80 button names of the four consoles.
const SortedWords& ButtonNames() {
    static const SortedWords set = [] {
        std::vector<std::string> names;
        for (const char* list :
             {"ListBoxCONS_1", "ListBoxCONS_2", "ListBoxCONS_3", "ListBoxCONS_4"})
            AddButtonNames(names, list);
        return Sorted(std::move(names));
    }();
    return set;
}

// Block rule 7: the button names of the Xbox 360, PS4 and PS3 lists.
const SortedWords& ClassButtonNames() {
    static const SortedWords set = [] {
        std::vector<std::string> names;
        for (const char* list : {"ListBoxCONS_2", "ListBoxCONS_3", "ListBoxCONS_4"})
            AddButtonNames(names, list);
        return Sorted(std::move(names));
    }();
    return set;
}

class BlockRules {
public:
    BlockRules(std::string_view text, Analysis& out) : text_(text), out_(out) {}

    // Runs the block rules on the token just made (the last in the list).
    void apply() {
        Token& t = out_.tokens.back();
        const std::string_view s = text_.substr(t.begin, t.length);
        switch (t.type) {
            case TokenType::Identifier:
                if (KeywordSet().contains(s)) t.format = Format::ReservedWord;
                break;
            case TokenType::ControlerEntry:
                t.format = ButtonNames().contains(s) ? Format::ControlerEntry : Format::None;
                break;
            case TokenType::Preprocessor:
                if (s.starts_with("#if")) {
                    conditionals_.push_back(open(RangeKind::Conditional, t.begin));
                } else if (s.starts_with("#endif") && !conditionals_.empty()) {
                    close(conditionals_.back(), t.end());
                    conditionals_.pop_back();
                }
                break;
            case TokenType::Symbol:
                if (s == "(" && isType(before(last()), TokenType::Identifier)) {
                    callParen_ = last();
                } else if (s == "{") {
                    openBrace();
                } else if (s == "}" && !braces_.empty()) {
                    close(braces_.back(), t.end());
                    braces_.pop_back();
                }
                break;
            default: break;
        }
    }

    // Ranges still open reach to the end of the text.
    void finish() {
        for (Range& r : out_.ranges)
            if (!r.closed) r.end = text_.size();
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t last() const { return out_.tokens.size() - 1; }
    static std::size_t before(std::size_t i) { return i == kNone || i == 0 ? kNone : i - 1; }
    std::string_view textOf(std::size_t i) const {
        const Token& t = out_.tokens[i];
        return text_.substr(t.begin, t.length);
    }
    bool isType(std::size_t i, TokenType type) const {
        return i != kNone && out_.tokens[i].type == type;
    }
    bool isSymbol(std::size_t i, std::string_view s) const {
        return isType(i, TokenType::Symbol) && textOf(i) == s;
    }

    std::size_t open(RangeKind kind, std::size_t begin) {
        Range r;
        r.kind = kind;
        r.begin = begin;
        out_.ranges.push_back(std::move(r));
        return out_.ranges.size() - 1;
    }
    void close(std::size_t range, std::size_t end) {
        out_.ranges[range].end = end;
        out_.ranges[range].closed = true;
    }

    // Rules 5, 7 and 9: a "{" after ")" whose nearest "(" follows an identifier opens a function
    // range named by it (rule 7 when "::" and a button name stand before the name, no range of
    // its own when "::" follows anything else); any other "{" opens a brace range.
    void openBrace() {
        const std::size_t brace = last();
        RangeKind kind = RangeKind::Brace;
        std::size_t name = kNone;
        if (isSymbol(before(brace), ")") && callParen_ != kNone && callParen_ < brace) {
            name = before(callParen_);
            const std::size_t scope = before(name);
            if (!isSymbol(scope, "::")) {
                kind = RangeKind::Function;
            } else if (const std::size_t owner = before(scope);
                       isType(owner, TokenType::Identifier) &&
                       ClassButtonNames().contains(textOf(owner))) {
                kind = RangeKind::ClassFunction;
            } else {
                name = kNone;
            }
        }
        const std::size_t at = out_.tokens[brace].begin;
        const std::size_t range = open(kind, name == kNone ? at : out_.tokens[name].begin);
        out_.ranges[range].brace = at;
        if (name != kNone) out_.ranges[range].name = std::string(textOf(name));
        braces_.push_back(range);
    }

    std::string_view text_;
    Analysis& out_;
    std::vector<std::size_t> braces_;        // open brace and function ranges, innermost last
    std::vector<std::size_t> conditionals_;  // open `#if` ranges, innermost last
    std::size_t callParen_ = kNone;          // the last "(" that follows an identifier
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

bool IsKeyword(std::string_view word) { return KeywordSet().contains(word); }

void Analyze(std::string_view text, Analysis& into) {
    into.tokens.clear();
    into.ranges.clear();
    BlockRules blocks(text, into);
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (IsBlank(c) || IsLineEnd(c)) {  // no rule begins with these
            ++at;
            continue;
        }
        std::size_t length = 0;
        const TokenRule* rule = nullptr;
        for (const TokenRule& r : kTokenRules)
            if ((length = r.match(text, at)) > 0) {
                rule = &r;
                break;
            }
        if (!rule) {  // a character that no rule takes
            ++at;
            continue;
        }
        into.tokens.push_back(Token{at, length, rule->type, rule->format});
        blocks.apply();
        at += length;
    }
    blocks.finish();
}

Analysis Analyze(std::string_view text) {
    Analysis out;
    Analyze(text, out);
    return out;
}

}  // namespace kw::syntax
