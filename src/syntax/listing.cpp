/*
 * Turns scanner tokens into "line:column length type format" records. WriteTokenListing cuts the
 * text after each LF and feeds the pieces to TokenListingWriter::line. That method passes the
 * scanner's carry from one line to the next and holds a token that a line leaves open until a
 * later line finishes it. Records go into a fixed buffer, which is flushed to the stream when full
 * and by finish(). TokenListing reads the stream's output back as lines.
 */
#include "syntax/listing.h"

#include <array>
#include <charconv>
#include <cstring>
#include <ostream>
#include <sstream>

#include "syntax/analyzer.h"
#include "syntax/scanner.h"

namespace kw::syntax {

namespace {

// The characters of text[from, to): every byte but UTF-8 continuation bytes and the CR of a
// CR LF (the LF stands for the whole line end). `text` is one line, so a CR LF can only end it.
std::size_t Characters(std::string_view text, std::size_t from, std::size_t to) {
    std::size_t n = 0;
    for (std::size_t i = from; i < to; ++i)
        n += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    const std::size_t cr = text.size() - 2;
    // The CR of a closing CR LF is not counted, so the line end counts once: "é\r\n" has three
    // non-continuation bytes and counts 2.
    if (text.size() >= 2 && text.ends_with("\r\n") && from <= cr && cr < to) --n;
    return n;
}

// The name each format is listed with, by number: "-" for none.
const std::array<std::string_view, kFormatCount>& FormatNames() {
    static const std::array<std::string_view, kFormatCount> names = [] {
        std::array<std::string_view, kFormatCount> out{};
        out[0] = "-";
        for (int f = 1; f < kFormatCount; ++f) out[f] = FormatName(static_cast<Format>(f));
        return out;
    }();
    return names;
}

// Three numbers of at most 20 digits, a type of two, a format name of at most 16 and five
// separators.
constexpr std::size_t kLongestLine = 3 * 20 + 2 + 16 + 5;

}  // namespace

void TokenListingWriter::line(std::string_view text) {
    Scanner scanner(text, static_cast<Carry>(carry_));
    Token t;
    std::size_t at = 0, column = 1;
    while (scanner.next(t)) {
        // A piece carried over from an earlier line only lengthens the held token, which keeps its
        // first line and column.
        if (scanner.continues()) {
            const std::size_t length = Characters(text, t.begin, t.end());
            token_.length += length;
            column += length;
        } else {
            writePending();
            // Characters skipped since the last token, such as blanks or bytes no rule takes, move
            // the column: in "ab cd", "cd" gets column 1 + 2 + 1 = 4.
            column += Characters(text, at, t.begin);
            const std::size_t length = Characters(text, t.begin, t.end());
            token_ = {line_, column, length, static_cast<std::uint8_t>(t.type),
                      static_cast<std::uint8_t>(t.format)};
            pending_ = true;
            column += length;
        }
        at = t.end();
    }
    carry_ = static_cast<std::uint8_t>(scanner.carry());
    // A token still open, a block comment or a continued define, stays held so that the next
    // line's piece can be added to it.
    if (carry_ == static_cast<std::uint8_t>(Carry::None)) writePending();
    ++line_;
}

void TokenListingWriter::finish() {
    writePending();
    flush();
}

void TokenListingWriter::writePending() {
    if (!pending_) return;
    pending_ = false;
    // Flushing first whenever the longest possible record might not fit keeps the writes below
    // inside the buffer.
    if (used_ + kLongestLine > sizeof buffer_) flush();
    put(token_.line);
    buffer_[used_++] = ':';
    put(token_.column);
    buffer_[used_++] = ' ';
    put(token_.length);
    buffer_[used_++] = ' ';
    put(token_.type);
    buffer_[used_++] = ' ';
    const std::string_view name = FormatNames()[token_.format];
    std::memcpy(buffer_ + used_, name.data(), name.size());
    used_ += name.size();
    buffer_[used_++] = '\n';
}

void TokenListingWriter::put(std::size_t n) {
    used_ = static_cast<std::size_t>(
        std::to_chars(buffer_ + used_, buffer_ + sizeof buffer_, n).ptr - buffer_);
}

void TokenListingWriter::flush() {
    if (used_) out_.write(buffer_, static_cast<std::streamsize>(used_));
    used_ = 0;
}

void WriteTokenListing(std::string_view text, std::ostream& out) {
    TokenListingWriter writer(out);
    // The <= gives one last piece after the final LF, which may be empty. A piece with no LF gets
    // next = size + 1, which ends the loop while substr takes just the rest.
    for (std::size_t from = 0; from <= text.size();) {
        const void* lf = std::memchr(text.data() + from, '\n', text.size() - from);
        const std::size_t next =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) + 1
               : text.size() + 1;
        writer.line(text.substr(from, next - from));
        from = next;
    }
}

std::vector<std::string> TokenListing(std::string_view text) {
    std::ostringstream out;
    WriteTokenListing(text, out);
    std::vector<std::string> lines;
    const std::string all = out.str();
    // Every record ends in '\n', so find always returns a position inside the string here.
    for (std::size_t from = 0; from < all.size();) {
        const std::size_t end = all.find('\n', from);
        lines.push_back(all.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

}  // namespace kw::syntax
