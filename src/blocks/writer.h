// Writing script lines into a script buffer so that the code reads like the lines it writes:
// a line padded to its width, N blanks, a rule of one character, template lines copied as
// they stand.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "model/control.h"
#include "text/text.h"

namespace kw::script {

// A fixed script line as a table row: its text and, where blanks follow it, the full width of
// the line (0: the text as it stands). Emitters list their fixed lines as rows of these so that
// the code reads like the lines it writes.
struct Ln {
    Ln(std::string text) : text(std::move(text)) {}  // NOLINT: a plain row converts
    Ln(const char* text) : text(text) {}             // NOLINT
    Ln(std::string_view text) : text(text) {}        // NOLINT
    Ln(std::string text, std::size_t width) : text(std::move(text)), width(width) {}
    std::string text;
    std::size_t width = 0;
};

// A line of N blanks.
inline Ln BlankLine(std::size_t n) { return Ln(std::string(), n); }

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
    // Appends a table row padded to its width.
    Writer& line(const Ln& row) { return line(row.text, row.width); }
    // Appends every row in order, each padded to its width.
    Writer& rows(std::initializer_list<Ln> rows);
    template <typename Range>
    Writer& rows(const Range& rows) {
        for (const Ln& row : rows) line(row);
        return *this;
    }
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
    std::string text() const { return text::JoinCrLf(buffer_.items); }
    Control& buffer() { return buffer_; }

private:
    Control& buffer_;
};

// Appends every row in order, each padded to its width.
inline void Put(Writer& out, std::initializer_list<Ln> rows) { out.rows(rows); }

}  // namespace kw::script
