// The script editors' highlighting: the token rules in their order, the reserved words, the
// ranges an editor folds, and the code templates.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "syntax/analyzer.h"
#include "syntax/templates.h"

namespace kw::syntax {
namespace {

using T = TokenType;
using F = Format;

// One token as its text, type and format; the defaulted == lets EXPECT_EQ compare whole token
// lists.
struct Expected {
    std::string text;
    TokenType type;
    Format format;
    bool operator==(const Expected&) const = default;
};

// gtest uses this to print a failing list: the type as its number, and the format by name, or "-"
// for F::None.
std::ostream& operator<<(std::ostream& os, const Expected& e) {
    return os << "{\"" << e.text << "\", type " << static_cast<int>(e.type) << ", "
              << (e.format == F::None ? std::string_view("-") : FormatName(e.format)) << "}";
}

// Each token's text is cut from the input by its begin and length, so a wrong span shows up as
// wrong text in the comparison.
std::vector<Expected> TokensOf(std::string_view text) {
    std::vector<Expected> out;
    for (const Token& t : Analyze(text).tokens)
        out.push_back({std::string(text.substr(t.begin, t.length)), t.type, t.format});
    return out;
}

TEST(SyntaxTokens, RulesApplyInTheirOrder) {
    // Each case pairs a text with every token expected from it, in order. Text that yields no
    // token, such as "!" and "%" in "x != y % z", is simply absent from the list.
    const struct {
        const char* what;
        std::string text;
        std::vector<Expected> tokens;
    } cases[] = {
        {"a line comment holds a whole statement",
         "// set_val(XB1_A,100);",
         {{"// set_val(XB1_A,100);", T::Comment, F::Comment}}},
        {"a define line",
         "define MODIFIER = XB1_LT;",
         {{"define", T::Identifier, F::ReservedWord},
          {"MODIFIER", T::Identifier, F::Identifier},
          {"=", T::Symbol, F::Symbol},
          {"XB1_LT", T::Identifier, F::Identifier},
          {";", T::Symbol, F::Symbol}}},
        {"hexadecimal, float and integer numbers",
         "0x1FA7 0.123e+2 12",
         {{"0x1FA7", T::HexConst, F::Number},
          {"0.123e+2", T::FloatConst, F::Number},
          {"12", T::IntegerConst, F::Number}}},
        {"the float rule needs two digits, or a dot and digits, before its exponent",
         "12e3 1e5 1.5e 0X1f 0x",
         {{"12e3", T::FloatConst, F::Number},
          {"1", T::IntegerConst, F::Number},
          {"e5", T::Identifier, F::Identifier},
          {"1.5", T::FloatConst, F::Number},
          {"e", T::Identifier, F::Identifier},
          {"0X1f", T::HexConst, F::Number},
          {"0x", T::HexConst, F::Number}}},
        {"an unclosed block comment runs to the end of the text",
         "a /* open\nb = 1;\n",
         {{"a", T::Identifier, F::Identifier}, {"/* open\nb = 1;\n", T::Comment, F::Comment}}},
        {"a block comment ends at its first closer",
         "/* a\n*/ b /**/",
         {{"/* a\n*/", T::Comment, F::Comment},
          {"b", T::Identifier, F::Identifier},
          {"/**/", T::Comment, F::Comment}}},
        {"reserved words are matched exactly; other names are identifiers",
         "TRUE wait combo_run true If",
         {{"TRUE", T::Identifier, F::ReservedWord},
          {"wait", T::Identifier, F::ReservedWord},
          {"combo_run", T::Identifier, F::Identifier},
          {"true", T::Identifier, F::Identifier},
          {"If", T::Identifier, F::Identifier}}},
        {"button identifiers are names before the button-name rule is tried",
         "XB1_A XB360_B PS3_C PS4_D",
         {{"XB1_A", T::Identifier, F::Identifier},
          {"XB360_B", T::Identifier, F::Identifier},
          {"PS3_C", T::Identifier, F::Identifier},
          {"PS4_D", T::Identifier, F::Identifier}}},
        {"strings end at their closing quote or the line end; an escaped quote is one character",
         "\"a\\\"b\" \"open\nx 'c' 'd\n",
         {{"\"a\\\"b\"", T::String, F::String},
          {"\"open", T::String, F::String},
          {"x", T::Identifier, F::Identifier},
          {"'c'", T::CharConst, F::String},
          {"'d", T::CharConst, F::String}}},
        {"a define continues over lines that end in a backslash and blanks",
         "#define A \\  \n  B \\\r\n C\nD",
         {{"#define A \\  \n  B \\\r\n C", T::Preprocessor, F::Preprocessor},
          {"D", T::Identifier, F::Identifier}}},
        {"the define rule is case-sensitive; other directives take one line",
         "#DEFINE A \\\nB\n#if X",
         {{"#DEFINE A \\", T::Preprocessor, F::Preprocessor},
          {"B", T::Identifier, F::Identifier},
          {"#if X", T::Preprocessor, F::Preprocessor}}},
        {"symbols run together; characters no rule takes make no token",
         "a=-1; x != y % z",
         {{"a", T::Identifier, F::Identifier},
          {"=-", T::Symbol, F::Symbol},
          {"1", T::IntegerConst, F::Number},
          {";", T::Symbol, F::Symbol},
          {"x", T::Identifier, F::Identifier},
          {"=", T::Symbol, F::Symbol},
          {"y", T::Identifier, F::Identifier},
          {"z", T::Identifier, F::Identifier}}},
        {"a symbol run that reaches a comment opener takes it",
         "a//b\n=//c",
         {{"a", T::Identifier, F::Identifier},
          {"//b", T::Comment, F::Comment},
          {"=//", T::Symbol, F::Symbol},
          {"c", T::Identifier, F::Identifier}}},
        {"single symbols stand alone",
         "f(a[1],{});",
         {{"f", T::Identifier, F::Identifier},
          {"(", T::Symbol, F::Symbol},
          {"a", T::Identifier, F::Identifier},
          {"[", T::Symbol, F::Symbol},
          {"1", T::IntegerConst, F::Number},
          {"]", T::Symbol, F::Symbol},
          {",", T::Symbol, F::Symbol},
          {"{", T::Symbol, F::Symbol},
          {"}", T::Symbol, F::Symbol},
          {")", T::Symbol, F::Symbol},
          {";", T::Symbol, F::Symbol}}},
    };
    // SCOPED_TRACE adds the case's description to any failure inside this pass of the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TokensOf(c.text), c.tokens);
    }
}

TEST(SyntaxTokens, TheKeywordListHasItsHundredWords) {
    // The list must hold exactly 100 words, whatever else it contains.
    EXPECT_EQ(Keywords().size(), 100u);
    // Each of them, written alone, is shown as a reserved word.
    for (std::string_view word : Keywords()) {
        // A word standing alone must come out as a single token; a word split in two, or one that
        // yields nothing, fails before its format is checked.
        const std::vector<Expected> tokens = TokensOf(word);
        ASSERT_EQ(tokens.size(), 1u) << word;
        EXPECT_EQ(tokens[0].format, F::ReservedWord) << word;
    }
    // Checking the first and last words also checks the list's order, since the words are not
    // found by search here.
    EXPECT_EQ(Keywords().front(), "__asm");
    EXPECT_EQ(Keywords().back(), "while");
}

// `name` is empty for plain braces and conditionals; a function's range has the name placed before
// its parentheses.
struct ExpectedRange {
    RangeKind kind;
    std::string text;  // from the range's begin to its end
    bool closed;
    std::string name;
};

// Ranges come out in the order they open, even when they overlap, as the #if range and the brace
// range do in the conditional case. A function range starts at its name, not at the word
// "function", while a combo gets only a brace range. Only Xbox 360, PS4 or PS3 buttons before ::
// make a class function; XB1_A:: and a:: leave plain braces.
TEST(SyntaxRanges, BracesFunctionsAndConditionals) {
    const struct {
        const char* what;
        std::string text;
        std::vector<ExpectedRange> ranges;
    } cases[] = {
        {"nested braces; an if statement's brace counts as a function named if",
         "main {\n  if (a) {\n    x = 1;\n  }\n}\n",
         {{RangeKind::Brace, "{\n  if (a) {\n    x = 1;\n  }\n}", true, ""},
          {RangeKind::Function, "if (a) {\n    x = 1;\n  }", true, "if"}}},
        {"a function covers its name, its parameters and its body",
         "function ramp(a, b) {\n  return a;\n}",
         {{RangeKind::Function, "ramp(a, b) {\n  return a;\n}", true, "ramp"}}},
        {"a combo's brace",
         "combo TAP {\n  wait(40);\n}",
         {{RangeKind::Brace, "{\n  wait(40);\n}", true, ""}}},
        {"a button of the Xbox 360, PS4 or PS3 list before :: makes a class function",
         "XB360_A::go(x) { } PS4_R1::go() {} XB1_A::go() {} a::go() {}",
         {{RangeKind::ClassFunction, "go(x) { }", true, "go"},
          {RangeKind::ClassFunction, "go() {}", true, "go"},
          {RangeKind::Brace, "{}", true, ""},
          {RangeKind::Brace, "{}", true, ""}}},
        {"#if to #endif, apart from the braces",
         "#if A\n{\n#endif\n}",
         {{RangeKind::Conditional, "#if A\n{\n#endif", true, ""},
          {RangeKind::Brace, "{\n#endif\n}", true, ""}}},
        {"an unclosed range reaches the end of the text; a stray closer closes nothing",
         "} #endif\n{ a",
         {{RangeKind::Brace, "{ a", false, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Analysis a = Analyze(c.text);
        ASSERT_EQ(a.ranges.size(), c.ranges.size());
        for (std::size_t i = 0; i < a.ranges.size(); ++i) {
            const Range& r = a.ranges[i];
            EXPECT_EQ(r.kind, c.ranges[i].kind) << i;
            // The range's text is cut from begin to end, so its exact span is checked, not only
            // its kind.
            EXPECT_EQ(std::string_view(c.text).substr(r.begin, r.end - r.begin), c.ranges[i].text)
                << i;
            EXPECT_EQ(r.closed, c.ranges[i].closed) << i;
            EXPECT_EQ(r.name, c.ranges[i].name) << i;
            // A conditional has no brace; each other range records where its "{" is, even when the
            // range starts earlier, at a function's name.
            if (r.kind != RangeKind::Conditional) { EXPECT_EQ(c.text[r.brace], '{') << i; }
        }
    }
}

TEST(SyntaxTemplates, ExpandAtTheCaretsIndentation) {
    const CodeTemplate* ifb = FindCodeTemplate("ifb");
    ASSERT_NE(ifb, nullptr);
    // The two blanks of indentation go before each line after the first, never before the first
    // line.
    const Expansion e = Expand(*ifb, "  ");
    EXPECT_EQ(e.text, "if  (  )\n  {\n  \n  }");
    EXPECT_EQ(e.caret, 6u);  // between the blanks of "(  )"

    // Passing "\r\n" makes the template's line breaks CR LF; caret 5 counts "{", CR, LF and two of
    // the three blanks.
    const Expansion be = Expand(*FindCodeTemplate("be"), "", "\r\n");
    EXPECT_EQ(be.text, "{\r\n   \r\n}");
    EXPECT_EQ(be.caret, 5u);

    // Without a caret mark the caret goes after the text.
    const Expansion cmb = Expand(*FindCodeTemplate("cmb"), "\t");
    // A tab given as indentation is put at the start of each of the three lines after the first,
    // and "combo    { " keeps its trailing blank.
    EXPECT_EQ(cmb.text, "combo    { \n\t\n\t\n\t}");
    EXPECT_EQ(cmb.caret, cmb.text.size());

    EXPECT_EQ(FindCodeTemplate("setv"), nullptr);  // names compare exactly
    // An empty name finds no template.
    EXPECT_EQ(FindCodeTemplate(""), nullptr);
    // The template list must hold exactly 15 entries.
    EXPECT_EQ(CodeTemplates().size(), 15u);
}

}  // namespace
}  // namespace kw::syntax
