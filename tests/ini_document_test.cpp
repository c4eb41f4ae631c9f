// The settings file's text as a save writes it back: every comment before the line it stood
// before, the values as the settings reader takes them, and one settled form.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "program/ini_document.h"
#include "program/settings.h"
#include "support/program.h"
#include "text/text.h"

namespace kw::ini {
namespace {

using test::CommentLines;

std::string Written(std::string_view text) { return Document(text).text(); }

// Hand-edited texts and the text a save writes from each (written from the rules of the format:
// two blank lines before a section that follows something, one before a key's comment).
TEST(IniDocumentTest, EveryCommentStandsBeforeTheLineItStoodBefore) {
    const struct {
        const char* name;
        std::string text;
        std::string written;
    } cases[] = {
        {"a comment before a repeated section goes before the merged section",
         "[Links]\nForum=https://a.example/\n[B]\nx=1\n; my own forum link\n[Links]\n"
         "Forum=https://x.example/forum\n",
         "; my own forum link\n[Links]\nForum=https://x.example/forum\n\n\n[B]\nx=1\n"},
        {"the comments of a repeated key go before the key that wins, in their order",
         "[A]\n; first\nk=1\n; second\nk=2\n", "[A]\n\n; first\n; second\nk=2\n"},
        {"a repeated key in a repeated section, told apart without letter case",
         "[A]\nk=1\n[B]\n[a]\n; again\nK=2\nj=3\n", "[A]\n\n; again\nk=2\nj=3\n\n\n[B]\n"},
        {"blank lines before the first comment", "\n; note\n[A]\nk=1\n", "; note\n[A]\nk=1\n"},
        {"blank lines before the first comment, CR LF", "\r\n; note\r\n[A]\r\nk=1\r\n",
         "; note\n[A]\nk=1\n"},
        {"a comment before a line that is no key goes to the next key", "g\n; c\nk=1\n",
         "; c\nk=1\n"},
        {"an empty header is not written", "; f\n\n; c\n[]\nz=1\n", "; f\n\n\n\n; c\nz=1\n"},
        {"a header without its bracket is not written", "[A]\nk=1\n; about j\n[B\nj=2\n",
         "[A]\nk=1\n\n; about j\nj=2\n"},
        {"a key without a name is not written", "[A]\n; about j\n=1\nj=2\n",
         "[A]\n\n; about j\nj=2\n"},
        {"the text's own comments, set apart by a blank line",
         "; mine\n; all mine\n\n; about A\n[A]\nk=1\n",
         "; mine\n; all mine\n\n\n; about A\n[A]\nk=1\n"},
        {"comments after the last line stay at the end, with the blank lines between them",
         "[A]\nk=1\n; the end\n\nno key\n# said twice\n\n",
         "[A]\nk=1\n; the end\n\n# said twice\n"},
        {"nothing but comments", "\n; one\n\n; two\n\n", "; one\n\n; two\n"},
        {"keys after an empty header come first, with their comments",
         "[A]\na=1\n[]\n; x\n\n; y\nz=1\n", "; x\n\n\n\n; y\nz=1\n\n\n[A]\na=1\n"},
        {"a comment before a later section's header", "[A]\na=1\n  ; indented\n\n[B]\nb=2\n",
         "[A]\na=1\n\n\n  ; indented\n[B]\nb=2\n"},
        {"names and values without the blanks around them, lone CRs as line breaks",
         "\xEF\xBB\xBF[ A ] junk\r\t k \t=\t v w \r\n", "[A]\nk=v w\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string written = Written(c.text);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(CommentLines(written), CommentLines(c.text));
        EXPECT_EQ(Written(written), written);
    }
}

TEST(IniDocumentTest, SetReplacesInPlaceOrAddsAtTheEnd) {
    Document d("; top\n\n[A]\nk=1\n; about j\nj=2\n[B]\nx=1\n; the end\n");
    d.set("a", "K", "9");
    d.set("A", "new", " two\r\nlines\t");
    d.set("C", "c", "3");
    EXPECT_EQ(d.text(),
              "; top\n\n\n[A]\nk=9\n\n; about j\nj=2\nnew=twolines\n\n\n[B]\nx=1\n\n\n[C]\nc=3\n"
              "; the end\n");
}

// --- random texts
// ---------------------------------------------------------------------------------

// How the settings load reads a text: its INI reader, SimpleIni, configured as the load does.
// Section to key to value, names in lower case.
using Values = std::map<std::string, std::map<std::string, std::string>>;

Values AsTheLoadReads(std::string_view text) {
    const std::string clean = IniTextAsRead(text);
    CSimpleIniA ini;
    ini.SetUnicode(false);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetQuotes(false);
    ini.SetSpaces(false);
    if (!clean.empty()) ini.LoadData(clean.data(), clean.size());
    Values values;
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto& s : sections) {
        CSimpleIniA::TNamesDepend keys;
        ini.GetAllKeys(s.pItem, keys);
        for (const auto& k : keys)
            values[text::AsciiLower(s.pItem)][text::AsciiLower(k.pItem)] =
                ini.GetValue(s.pItem, k.pItem, "");
    }
    return values;
}

Values OfDocument(const Document& d) {
    Values values;
    for (const Document::Section& s : d.sections())
        for (const Document::Key& k : s.keys)
            values[text::AsciiLower(s.name)][text::AsciiLower(k.name)] = k.value;
    return values;
}

// A text of random lines of the kinds a hand-edited file holds.
std::string RandomText(std::mt19937& random) {
    static const char* const kLines[] = {"; a comment",
                                         "# another",
                                         "  ; indented",
                                         ";",
                                         "",
                                         " \t",
                                         "[A]",
                                         "[a]",
                                         " [ B ] x",
                                         "[]",
                                         "[ ]",
                                         "[C",
                                         "[D]]",
                                         "k=1",
                                         "K = 2",
                                         "k=",
                                         "j=a=b",
                                         "=1",
                                         "no key",
                                         "  x\t=\ty ",
                                         "[ControllerEntry]",
                                         "ConsoleType=4",
                                         "; [A]",
                                         "#k=1"};
    static const char* const kBreaks[] = {"\n", "\r\n", "\r"};
    // Now and then a run of byte-order marks, as editors leave them.
    std::string text;
    if (random() % 8 == 0)
        for (auto marks = 1 + random() % 3; marks > 0; --marks) text += "\xEF\xBB\xBF";
    const int lines = static_cast<int>(random() % 24);
    for (int i = 0; i < lines; ++i) {
        text += kLines[random() % std::size(kLines)];
        if (i + 1 < lines || random() % 2) text += kBreaks[random() % std::size(kBreaks)];
    }
    return text;
}

// Whatever a text holds: the document gives the values the load reads, a save keeps every comment
// line and the values, and a second save writes the same bytes as the first; the tight text reads
// back as the same document.
TEST(IniDocumentTest, RandomTextsKeepTheirCommentsAndValuesAndSettleAtOnce) {
    std::mt19937 random(20261215);
    for (int run = 0; run < 20000; ++run) {
        const std::string text = RandomText(random);
        SCOPED_TRACE(::testing::Message()
                     << "run " << run << ": " << ::testing::PrintToString(text));
        const Document document(text);
        const Values values = AsTheLoadReads(text);
        ASSERT_EQ(OfDocument(document), values);
        const std::string written = document.text();
        std::vector<std::string> before = CommentLines(text), after = CommentLines(written);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        ASSERT_EQ(after, before);
        ASSERT_EQ(AsTheLoadReads(written), values);
        ASSERT_EQ(Written(written), written);
        // Tight, the text is the same document.
        const std::string tight = document.text(Document::Spacing::Tight);
        ASSERT_EQ(Written(tight), written);
        ASSERT_EQ(Document(tight).text(Document::Spacing::Tight), tight);
        ASSERT_EQ(AsTheLoadReads(tight), values);

        // As a save: the program's keys set in the text read and in the text written.
        auto save = [](std::string_view from) {
            Document d(from);
            d.set("a", "K", "5");
            d.set("ControllerEntry", "ConsoleType", "1");
            d.set("New", "n", "1");
            return d.text();
        };
        const std::string saved = save(text);
        ASSERT_EQ(save(saved), saved);
    }
}

}  // namespace
}  // namespace kw::ini
