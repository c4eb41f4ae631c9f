#include "text/text.h"

namespace kw::text {

std::string Pad(std::string_view text, std::size_t width) {
    std::string out;
    out.reserve(text.size() < width ? width : text.size());
    out += text;
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

std::string PadLeft(std::string_view text, std::size_t width) {
    std::string out;
    if (text.size() < width) out.assign(width - text.size(), ' ');
    out += text;
    return out;
}

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

std::string Rule(char c, std::size_t n) { return std::string(n, c); }

std::string Tabs(std::size_t n) { return std::string(n, '\t'); }

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += lines[i];
    }
    return out;
}

}  // namespace kw::text
