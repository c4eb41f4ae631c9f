// Writing script lines into a script buffer so that the code reads like the lines it writes:
// a line padded to its width, N blanks, a rule of one character, template lines copied as
// they stand.
#pragma once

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

class Writer {
public:
    explicit Writer(Control& buffer) : buffer_(buffer) {}

    // Appends one line exactly as given.
    Writer& line(std::string_view text);
    // Appends the text padded with blanks to the width.
    Writer& line(std::string_view text, std::size_t width);
    // Appends an empty line.
    Writer& blank();
    // Appends a text that holds CR LF line breaks as one line per piece.
    Writer& piece(std::string_view text);
    // Appends every line of a list or template in order.
    Writer& lines(const LineList& lines);
    // Empties the buffer.
    Writer& clear();
    std::size_t count() const { return buffer_.items.size(); }
    Control& buffer() { return buffer_; }

private:
    Control& buffer_;
};

}  // namespace kw::script
