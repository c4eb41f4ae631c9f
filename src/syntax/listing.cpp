#include "syntax/listing.h"

#include "syntax/analyzer.h"

namespace kw::syntax {

namespace {

// Whether the byte at `i` starts a character: UTF-8 continuation bytes and the CR of a CR LF
// do not (the LF stands for the whole line end).
bool StartsCharacter(std::string_view text, std::size_t i) {
    const char c = text[i];
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) return false;
    return !(c == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
}

std::size_t Characters(std::string_view text, std::size_t from, std::size_t to) {
    std::size_t n = 0;
    for (std::size_t i = from; i < to; ++i) n += StartsCharacter(text, i) ? 1 : 0;
    return n;
}

}  // namespace

std::vector<std::string> TokenListing(std::string_view text) {
    const Analysis analysis = Analyze(text);
    std::vector<std::string> out;
    out.reserve(analysis.tokens.size());
    std::size_t at = 0, line = 1, column = 1;
    for (const Token& t : analysis.tokens) {
        for (; at < t.begin; ++at) {
            if (text[at] == '\n') {
                ++line;
                column = 1;
            } else if (StartsCharacter(text, at)) {
                ++column;
            }
        }
        const std::string_view format = FormatName(t.format);
        out.push_back(std::to_string(line) + ":" + std::to_string(column) + " " +
                      std::to_string(Characters(text, t.begin, t.end())) + " " +
                      std::to_string(static_cast<int>(t.type)) + " " +
                      (format.empty() ? std::string("-") : std::string(format)));
    }
    return out;
}

}  // namespace kw::syntax
