// Writing script lines into a script buffer so that the code reads like the lines it writes:
// a line padded to its width, N blanks, a rule of one character, template lines copied as
// they stand.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/control.h"

namespace kw::script {

// The text followed by blanks up to the width; a longer text is left as it is.
std::string Pad(std::string_view text, std::size_t width);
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

// The lines joined by CR LF, as a select-all-and-copy of a script buffer gives them (no line
// break after the last line; an empty list gives an empty text).
std::string JoinCrLf(const LineList& lines);

class Writer {
public:
    explicit Writer(Control& buffer) : buffer_(buffer) {}

    // Appends one line exactly as given.
    Writer& line(std::string_view text);
    Writer& line(const char* text) { return line(std::string_view(text)); }
    Writer& line(const std::string& text) { return line(std::string_view(text)); }
    Writer& line(std::string&& text);
    // Appends the text padded with blanks to the width.
    Writer& line(std::string_view text, std::size_t width);
    // Appends an empty line.
    Writer& blank();
    // Appends a line of N blanks.
    Writer& blanks(std::size_t n);
    // Appends a text that holds CR LF line breaks as one line per piece.
    Writer& piece(std::string_view text);
    // Appends every line of a list or template in order.
    Writer& lines(const LineList& lines);
    // Empties the buffer.
    Writer& clear();
    std::size_t count() const { return buffer_.items.size(); }
    // The buffer as plain text, its lines joined by CR LF.
    std::string text() const { return JoinCrLf(buffer_.items); }
    Control& buffer() { return buffer_; }

private:
    Control& buffer_;
};

}  // namespace kw::script
