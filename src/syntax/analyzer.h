// How the script editors read the adapter's script language: the token rules, tried in their
// order at each position of a text (the first that matches makes the token), then the block
// rules: reserved words, button names, and the ranges an editor folds (`#if` ... `#endif`,
// braces, functions). Positions and lengths count bytes of the text as it is given (UTF-8).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kw::syntax {

// Token types by number.
enum class TokenType : std::uint8_t {
    Unknown = 0,
    Comment = 1,
    Identifier = 2,
    Symbol = 3,
    String = 4,
    IntegerConst = 5,
    FloatConst = 6,
    HexConst = 7,
    CharConst = 8,
    Preprocessor = 9,
    ControlerEntry = 10,
};

// The formats a token is shown in. None: the editor's default style (no format).
enum class Format : std::uint8_t {
    None = 0,
    MarkedBlock,
    Symbol,
    Number,
    String,
    Identifier,
    ReservedWord,
    Comment,
    Preprocessor,
    ControlerEntry,
};
inline constexpr int kFormatCount = 10;  // None included

// One row of the format table. Colours are $00BBGGRR; "Marked block" is drawn in the system's
// highlight colours instead of its `color`.
struct FormatStyle {
    Format format;
    std::string_view name;
    std::uint32_t color;
    bool bold;
    bool italic;
};
// The nine formats, in table order ("Marked block" first).
const std::array<FormatStyle, 9>& Formats();
// The format's name ("Reserved word"), "" for None.
std::string_view FormatName(Format format);

// Every format's font: Courier New, 13 pixels high.
inline constexpr std::string_view kFontFamily = "Courier New";
inline constexpr int kFontPixels = 13;

struct Token {
    std::size_t begin = 0;
    std::size_t length = 0;
    TokenType type = TokenType::Unknown;
    Format format = Format::None;
    std::size_t end() const { return begin + length; }
    bool operator==(const Token&) const = default;
};

enum class RangeKind : std::uint8_t {
    Conditional,    // `#if` ... `#endif`; folds to its first line
    Brace,          // "{" ... "}"; folds to "{ ... }"
    Function,       // name ( ... ) { ... }: the whole function
    ClassFunction,  // button name :: name ( ... ) { ... }
};

struct Range {
    RangeKind kind = RangeKind::Brace;
    std::size_t begin = 0;  // the `#if` token, the "{", or the function's name
    std::size_t end = 0;    // one past the closing token; the end of the text while unclosed
    bool closed = false;
    std::size_t brace = 0;  // a brace or function range: where its "{" stands
    std::string name;       // a function's name
};

struct Analysis {
    std::vector<Token> tokens;  // in text order
    std::vector<Range> ranges;  // in the order they open
};

// Tokens and ranges of a text. The second form reuses the buffers of `into`.
Analysis Analyze(std::string_view text);
void Analyze(std::string_view text, Analysis& into);

// The 100 words that the editors show as reserved words, in the list's order.
const std::array<std::string_view, 100>& Keywords();

}  // namespace kw::syntax
