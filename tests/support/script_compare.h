// Line-by-line comparison of scripts for tests. On a difference it reports the first differing
// line's number (1-based), the widths, and both lines with blanks and tabs made visible, so that
// a missing trailing blank or a tab in place of blanks shows at once.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kw::test {

using Lines = std::vector<std::string>;

// An expected line padded with blanks to its width.
std::string W(std::string_view text, std::size_t width);

// The parts one after the other.
Lines Join(std::initializer_list<Lines> parts);

// The position of the first line equal to `line`, or -1.
std::ptrdiff_t IndexOf(const Lines& lines, std::string_view line);

// The line with each blank shown as "·" and each tab as "→", between quotes.
std::string Visible(std::string_view line);

// Compares two lists of lines. Use as EXPECT_TRUE(SameLines(expected, actual)).
::testing::AssertionResult SameLines(const std::vector<std::string>& expected,
                                     const std::vector<std::string>& actual);

// Compares two texts line by line after splitting each at CR LF (a clipboard text, say).
::testing::AssertionResult SameText(const std::string& expected, const std::string& actual);

// The lines of a fixture file under tests/fixtures/, split at LF; the LF after the last line
// ends it and adds no empty line. Trailing blanks and tabs are kept.
std::vector<std::string> FixtureLines(std::string_view relativePath);

}  // namespace kw::test
