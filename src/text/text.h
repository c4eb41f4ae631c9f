// Building script text so that the code reads like the lines it writes: a text padded to its
// width, N blanks, a rule of one character, pieces joined, lines joined by CR LF. The data lists,
// the script blocks and the generators all pad and rule through these.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// A text that the platform's integer conversion does not accept; the message is the one the
// application's error box shows ("'12a' is not a valid integer value").
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text);
    // The text that was not a number.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace kw

namespace kw::text {

// The text followed by blanks up to the width; a longer text is left as it is.
std::string Pad(std::string_view text, std::size_t width);
// Blanks up to the width, then the text; a longer text is left as it is.
std::string PadLeft(std::string_view text, std::size_t width);
// N blanks.
std::string Blanks(std::size_t n);
// One character repeated N times.
std::string Rule(char c, std::size_t n);
// N tab characters.
std::string Tabs(std::size_t n);

namespace detail {
template <typename N>
concept Number = std::integral<N> && !std::same_as<N, char> && !std::same_as<N, bool>;

inline std::size_t PieceSize(std::string_view piece) { return piece.size(); }
template <Number N>
std::size_t PieceSize(N) {
    return 20;  // room for any 64-bit number
}
inline void AppendPiece(std::string& out, std::string_view piece) { out += piece; }
template <Number N>
void AppendPiece(std::string& out, N number) {
    out += std::to_string(number);
}
}  // namespace detail

// Pieces joined with nothing between them; a number piece is written in decimal.
//   Cat("define D_UP      = ", 1, ";")  ->  "define D_UP      = 1;"
template <typename... Pieces>
std::string Cat(const Pieces&... pieces) {
    std::string out;
    out.reserve((detail::PieceSize(pieces) + ... + 0));
    (detail::AppendPiece(out, pieces), ...);
    return out;
}

// The platform's text-to-integer conversion: optional leading blanks, an optional sign, then
// decimal digits whose value fits 32 bits. Anything else (an empty text included) throws
// ConversionError with the text.
std::int32_t StrToInt(std::string_view text);
// The same conversion without the error: the number, or nothing for a text StrToInt refuses.
std::optional<std::int32_t> WholeNumber(std::string_view text);

// The lines joined by CR LF, as a select-all-and-copy of a script buffer gives them (no line
// break after the last line; an empty list gives an empty text).
std::string JoinCrLf(const std::vector<std::string>& lines);

// The text without the blanks and tabs at its start and its end.
std::string_view TrimBlanks(std::string_view text);
// The text with its ASCII letters in lower case, every other byte as it is: names in files and
// on servers are told apart this way, whatever the locale.
std::string AsciiLower(std::string_view text);

// Calls `each(line, lineBreak)` for every line of `text`, in order: a line ends at CR LF, CR or
// LF, which `lineBreak` holds ("" after a last line without one); a text that ends with a line
// break has no empty line after it.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) end = text.size();
        const std::size_t breakSize = end == text.size()                     ? 0
                                      : text.substr(end).starts_with("\r\n") ? 2
                                                                             : 1;
        each(text.substr(0, end), text.substr(end, breakSize));
        text.remove_prefix(end + breakSize);
    }
}

}  // namespace kw::text
