/*
 * Helpers that build expected script lines and compare them with generated ones for the tests.
 * SameLines walks both lists only up to the shorter length and stops at the first line that
 * differs, reporting both widths and both lines through Visible. Only when every common line
 * agrees does it compare the counts, then names the first extra or missing line. SameText splits
 * both texts with SplitCrLf and hands the pieces to SameLines. FixtureLines reads files below
 * KW_TEST_DIR/fixtures and throws when one cannot be opened.
 */
#include "support/script_compare.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/recording_platform.h"
#include "text/text.h"

namespace kw::test {

// Forwards to text::Pad, so expected lines are padded the same way the generators pad theirs.
std::string W(std::string_view text, std::size_t width) { return text::Pad(text, width); }

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::ptrdiff_t IndexOf(const Lines& lines, std::string_view line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    // The result is a position, not an iterator: for lines {"a", "b"} and "b" it is 1.
    return it == lines.end() ? -1 : it - lines.begin();
}

std::string Visible(std::string_view line) {
    std::string out = "\"";
    for (char c : line) {
        if (c == ' ')
            out += "\xC2\xB7";  // middle dot
        else if (c == '\t')
            out += "\xE2\x86\x92";  // rightwards arrow
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

std::vector<std::string> FixtureLines(std::string_view relativePath) {
    const std::string path = std::string(KW_TEST_DIR) + "/fixtures/" + std::string(relativePath);
    // Binary mode keeps a CR before each LF inside the line, so a CR LF fixture never compares
    // equal to an LF one.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read fixture " + path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

::testing::AssertionResult SameLines(const std::vector<std::string>& expected,
                                     const std::vector<std::string>& actual) {
    const std::size_t common = std::min(expected.size(), actual.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (expected[i] == actual[i]) continue;
        return ::testing::AssertionFailure()
               << "line " << i + 1 << " differs (expected width " << expected[i].size()
               << ", actual width " << actual[i].size() << ")\n  expected: " << Visible(expected[i])
               << "\n  actual:   " << Visible(actual[i]);
    }
    if (expected.size() == actual.size()) return ::testing::AssertionSuccess();
    std::ostringstream why;
    why << "expected " << expected.size() << " lines, got " << actual.size();
    // The counts differ here, so exactly one list is longer and `common` indexes its first
    // unmatched line.
    if (actual.size() > common)
        why << "; first extra line " << common + 1 << ": " << Visible(actual[common]);
    else
        why << "; first missing line " << common + 1 << ": " << Visible(expected[common]);
    return ::testing::AssertionFailure() << why.str();
}

::testing::AssertionResult SameText(const std::string& expected, const std::string& actual) {
    return SameLines(SplitCrLf(expected), SplitCrLf(actual));
}

}  // namespace kw::test
