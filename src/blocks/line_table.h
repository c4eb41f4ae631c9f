// Fixed script lines written as a table: each row is a text and, where blanks follow it, the
// full width of the line. The emitters of the finishing, timed-finish and combo blocks list
// their lines this way so that the code reads like the lines it writes.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "blocks/writer.h"

namespace kw::script {

struct Ln {
    Ln(std::string text) : text(std::move(text)) {}  // NOLINT: a plain row converts
    Ln(const char* text) : text(text) {}             // NOLINT
    Ln(std::string text, std::size_t width) : text(std::move(text)), width(width) {}
    std::string text;
    std::size_t width = 0;  // 0: the text as it stands
};

// A line of N blanks.
inline Ln BlankLine(std::size_t n) { return Ln(std::string(), n); }

// Appends every row in order, each padded to its width.
inline void Put(Writer& out, std::initializer_list<Ln> rows) {
    for (const Ln& row : rows) out.line(row.text, row.width);
}

}  // namespace kw::script
