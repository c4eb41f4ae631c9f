#include "text/utf8.h"

#include <algorithm>
#include <iterator>

namespace kw::utf8 {

namespace {

// The bytes a lead byte starts, and the range its first continuation byte must lie in: narrower
// than 80..BF where a wider one would give an overlong form (E0, F0), a surrogate (ED) or a code
// point past U+10FFFF (F4). Every further continuation byte lies in 80..BF.
struct Lead {
    std::size_t length;  // 0: the byte starts no sequence
    unsigned char low, high;
};

Lead LeadOf(unsigned char b) {
    if (b < 0x80) return {1, 0, 0};
    if (b < 0xC2) return {0, 0, 0};  // a continuation byte, or the lead of an overlong pair
    if (b < 0xE0) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    if (b == 0xED) return {3, 0x80, 0x9F};
    if (b < 0xF0) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b < 0xF4) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

struct Range {
    char32_t first, last;
};

// Control (Cc) and format (Cf) characters, the other default-ignorable ones, and the line and
// paragraph separators, in order.
constexpr Range kHidden[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
    {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x206F},
    {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool IsNoncharacter(char32_t code) {
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

}  // namespace

Char Decode(std::string_view text) {
    if (text.empty()) return {};
    const auto first = static_cast<unsigned char>(text[0]);
    const Lead lead = LeadOf(first);
    if (lead.length == 0) return {0, 1, false};
    if (lead.length == 1) return {first, 1, true};
    char32_t code = first & (0xFF >> (lead.length + 1));
    for (std::size_t i = 1; i < lead.length; ++i) {
        const unsigned char low = i == 1 ? lead.low : 0x80, high = i == 1 ? lead.high : 0xBF;
        if (i >= text.size()) return {0, i, false};
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < low || b > high) return {0, i, false};
        code = (code << 6) | (b & 0x3F);
    }
    return {code, lead.length, true};
}

std::string_view WithoutByteOrderMarks(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    while (text.starts_with(kMark)) text.remove_prefix(kMark.size());
    return text;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsHidden(char32_t code) {
    if (IsNoncharacter(code)) return true;
    // The last range that starts at or before the code.
    const auto after = std::upper_bound(std::begin(kHidden), std::end(kHidden), code,
                                        [](char32_t c, const Range& r) { return c < r.first; });
    return after != std::begin(kHidden) && code <= std::prev(after)->last;
}

std::string Shown(std::string_view text, std::size_t maxCharacters) {
    constexpr std::string_view kEllipsis = "...";
    const std::size_t kept =
        maxCharacters > kEllipsis.size() ? maxCharacters - kEllipsis.size() : 0;
    std::string out;
    std::size_t count = 0, cutAt = 0;
    while (!text.empty()) {
        const Char c = Decode(text);
        if (c.valid && !IsHidden(c.code))
            out.append(text.substr(0, c.length));
        else
            out.push_back('?');
        text.remove_prefix(c.length);
        if (++count == kept) cutAt = out.size();
        if (count > maxCharacters) {
            out.resize(cutAt);
            return out.append(kEllipsis.substr(0, std::min(kEllipsis.size(), maxCharacters)));
        }
    }
    return out;
}

}  // namespace kw::utf8
