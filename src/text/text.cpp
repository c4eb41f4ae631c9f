/*
 * Turns text into a 32-bit integer in two forms: WholeNumber gives an empty optional on refusal,
 * and StrToInt throws ConversionError, so both accept exactly the same texts. It also builds
 * padded, repeated, joined, trimmed and lower-cased strings. ConversionError's message quotes the
 * text through utf8::Shown, cut to 200 characters.
 */
#include "text/text.h"

#include <charconv>
#include <limits>

#include "text/utf8.h"

namespace kw {

// The text is quoted as a box shows a text from outside: a pasted text may be long or hold
// characters that would hide or turn round what the box says.
constexpr std::size_t kQuotedTextMaxCharacters = 200;

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("'" + utf8::Shown(text, kQuotedTextMaxCharacters) +
                         "' is not a valid integer value"),
      text_(text) {}

}  // namespace kw

namespace kw::text {

std::optional<std::int32_t> WholeNumber(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    std::int64_t magnitude = 0;
    // Parsing into 64 bits lets "-2147483648" through: the magnitude 2147483648 fits, and once
    // negated it equals the 32-bit minimum. A magnitude past 64 bits sets ec instead.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    // from_chars takes a sign of its own; the sign was taken above, so a second one fails here.
    const bool digitsOnly = !s.empty() && s.front() >= '0' && s.front() <= '9';
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (!digitsOnly || ec != std::errc() || end != s.data() + s.size() ||
        value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t StrToInt(std::string_view text) {
    if (const auto number = WholeNumber(text)) return *number;
    throw ConversionError(std::string(text));
}

std::string Pad(std::string_view text, std::size_t width) {
    std::string out;
    // Reserving the larger of the two sizes means neither the append of the text nor that of the
    // blanks reallocates.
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
    // Two bytes are counted per line, so the reserve is two bytes more than needed, since the last
    // line gets no break.
    for (const std::string& line : lines) size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += lines[i];
    }
    return out;
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // When a first non-blank exists a last one does too, so the length is at least 1.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace kw::text
