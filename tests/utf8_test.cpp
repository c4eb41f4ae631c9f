// Text from outside as a box shows it: letters beyond ASCII as themselves, "?" for what is
// invisible or reorders the text and for bytes that are no UTF-8, and a cut that never splits a
// character.
#include <gtest/gtest.h>

#include <string>

#include "text/utf8.h"

namespace kw {
namespace {

TEST(ShownTextTest, LettersShowAndHiddenCharactersAndBrokenBytesBecomeQuestionMarks) {
    const struct {
        const char* name;
        // A std::string rather than a pointer so that the C0 case can hold an embedded NUL; that
        // case is built with an explicit length of 11, where a plain literal would stop at the
        // NUL.
        std::string text;
        std::string shown;
    } cases[] = {
        {"ASCII", "https://kickwright.example/a?b=c~", "https://kickwright.example/a?b=c~"},
        {"a letter beyond ASCII", "file:///ex\u00E4mple", "file:///ex\u00E4mple"},
        {"letters of other scripts", "\u65E5\u672C \u05E9\u05DC\u05D5\u05DD \u0416",
         "\u65E5\u672C \u05E9\u05DC\u05D5\u05DD \u0416"},
        {"a character past the first plane", "a\U0001F600b", "a\U0001F600b"},
        {"a combining mark", "exa\u0308mple", "exa\u0308mple"},
        {"C0 controls", std::string("a\x00\x01\t\n\r\x1B[2Jb", 11), "a??????[2Jb"},
        {"DEL",
         "a\x7F"
         "b",
         "a?b"},
        {"C1 controls", "a\u0080\u0085\u009B\u009Fb", "a????b"},
        {"left-to-right and right-to-left marks", "a\u200E\u200F\u061Cb", "a???b"},
        {"bidirectional embeddings and overrides", "a\u202A\u202B\u202C\u202D\u202Eb", "a?????b"},
        {"bidirectional isolates", "a\u2066\u2067\u2068\u2069b", "a????b"},
        {"zero-width characters", "a\u200B\u200C\u200D\u2060\uFEFFb", "a?????b"},
        {"soft hyphen, variation selector, tag", "a\u00AD\uFE0F\U000E0041b", "a???b"},
        {"line and paragraph separators", "a\u2028\u2029b", "a??b"},
        {"noncharacters", "a\uFDD0\uFFFE\U0010FFFFb", "a???b"},
        {"a stray continuation byte",
         "a\x80"
         "b",
         "a?b"},
        {"a lead byte cut short", "a\xC3(b", "a?(b"},
        {"a three-byte sequence cut short",
         "a\xE2\x82"
         "b",
         "a?b"},
        {"a sequence cut short by the end", "ab\xF0\x9F\x98", "ab?"},
        {"bytes that never start a character",
         "a\xC0\xC1\xF5\xFF"
         "b",
         "a????b"},
        {"overlong forms", "\xC0\xAF|\xE0\x80\xAF|\xF0\x80\x80\xAF", "??|???|????"},
        {"surrogates in UTF-8", "\xED\xA0\x80|\xED\xBF\xBF", "???|???"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "????"},
    };
    // Every case is far shorter than 200 characters, so this table tests replacement only, never
    // the cut. The case name is printed with any failure.
    for (const auto& c : cases) EXPECT_EQ(utf8::Shown(c.text, 200), c.shown) << c.name;
}

// 200 characters at most, counted as characters: a longer text keeps its first 197 and "...".
TEST(ShownTextTest, ALongTextIsCutAfterItsFirstCharactersNeverInsideOne) {
    std::string letters;
    // 150 pairs of a two-byte and a three-byte letter: 300 characters in 750 bytes, after a prefix
    // of 16 characters in 17 bytes.
    for (int i = 0; i < 150; ++i) letters += "\u00E4\u65E5";  // two and three bytes
    const std::string address = "file:///ex\u00E4mple/" + letters;
    ASSERT_EQ(address.size(), 17u + 750u);  // 16 characters, then 300

    const std::string shown = utf8::Shown(address, 200);
    // The 197th character is a two-byte letter, so the cut falls between two characters and leaves
    // no partial three-byte sequence.
    EXPECT_EQ(shown, address.substr(0, 17 + 90 * 5 + 2) + "...");  // 16 + 2 * 90 + 1 = 197
    std::size_t characters = 0;
    // Decodes the result one character at a time: each must be valid, and there must be 200 of
    // them (197 kept plus the three dots).
    for (std::string_view rest = shown; !rest.empty(); ++characters) {
        const utf8::Char c = utf8::Decode(rest);
        ASSERT_TRUE(c.valid);
        rest.remove_prefix(c.length);
    }
    EXPECT_EQ(characters, 200u);

    // Replaced characters count as one each; 200 characters stay whole, 201 are cut.
    const std::string exact = "\u202E" + std::string(198, 'x') + "\xFF";
    EXPECT_EQ(utf8::Shown(exact, 200), "?" + std::string(198, 'x') + "?");
    EXPECT_EQ(utf8::Shown(exact + "y", 200), "?" + std::string(196, 'x') + "...");
    // With a limit of 2, which is below the length of the three-dot mark, the mark itself is cut
    // to "..".
    EXPECT_EQ(utf8::Shown("abcdef", 2), "..");
}

TEST(ShownTextTest, DecodeAndAppendAgree) {
    // Code points on each side of every boundary between UTF-8 lengths (1 to 4 bytes) and on both
    // sides of the surrogate gap, each encoded by Append and decoded again.
    for (const char32_t code :
         {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        std::string bytes;
        utf8::Append(bytes, code);
        const utf8::Char c = utf8::Decode(bytes);
        EXPECT_TRUE(c.valid) << static_cast<unsigned>(code);
        EXPECT_EQ(c.code, code);
        EXPECT_EQ(c.length, bytes.size());
    }
    // Empty input consumes no bytes.
    EXPECT_EQ(utf8::Decode("").length, 0u);
}

}  // namespace
}  // namespace kw
