/*
 * Finds line ends (LF, CR LF or a lone CR) with memchr: NextLine gives one line's bounds,
 * SplitLines copies each line without its end, and TextLines keeps each line's start offset so
 * that a line can be sliced out with its end.
 */
#include "syntax/lines.h"

#include <cstring>

namespace kw::syntax {

LineBounds NextLine(std::string_view text, std::size_t from) {
    const char* base = text.data();
    const std::size_t rest = text.size() - from;
    const void* lf = rest ? std::memchr(base + from, '\n', rest) : nullptr;
    std::size_t end =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : text.size();
    // A CR before the LF is part of its line end; one anywhere else ends a line on its own.
    if (const void* cr = end > from ? std::memchr(base + from, '\r', end - from) : nullptr) {
        const auto at = static_cast<std::size_t>(static_cast<const char*>(cr) - base);
        // In "a\r\nb" from 0, the LF at 2 and the CR at 1 give {1, 3}; a CR that is not right
        // before the LF ends the line by itself.
        if (at + 1 != end || !lf) return {at, at + 1};
        return {at, end + 1};
    }
    return {end, lf ? end + 1 : end};
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    for (std::size_t from = 0;;) {
        const LineBounds b = NextLine(text, from);
        lines.emplace_back(text.substr(from, b.end - from));
        // next == end only when no line end follows, so a text ending in "\n" gets a final empty
        // line.
        if (b.next == b.end) break;
        from = b.next;
    }
    return lines;
}

TextLines::TextLines(std::string_view text) : text_(text) {
    starts_.push_back(0);
    for (std::size_t from = 0;;) {
        const LineBounds b = NextLine(text, from);
        if (b.next == b.end) break;
        starts_.push_back(from = b.next);
    }
}

}  // namespace kw::syntax
