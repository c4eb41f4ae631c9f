/*
 * Tests the script-building blocks against a recording platform, building a fresh Program for each
 * case. A Program's Session and Model share one ProbePlatform, which writes each platform call
 * into a transcript stream. Blocks write through a Writer into a buffer control whose items are
 * the script lines, and the tests compare those lines with literal text or with fixture files. The
 * probe's hooks read the buffer and the used-skills table when the confirmation box appears and
 * when the application minimises, which pins the order of steps in CopyScript.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "blocks/frame.h"
#include "blocks/writer.h"
#include "platform/recording_platform.h"
#include "program/session.h"
#include "support/script_compare.h"

namespace kw {
namespace {

using blocks::BufferAfterCopy;
using script::Writer;
using test::FixtureLines;
using test::SameLines;

// Builds a run of n copies of c for the expected rule and padding lines; an n of zero gives an
// empty string.
std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// A recording platform that lets a test look at the program at the moment the confirmation box
// is shown and at the moment the application minimises.
class ProbePlatform : public RecordingPlatform {
public:
    using RecordingPlatform::RecordingPlatform;
    // Both hooks start empty, and an empty hook is skipped, so only a test that sets one observes
    // anything.
    std::function<void()> onMessage, onMinimise;

    MessageButton showMessage(MessageKind kind, const std::string& caption, const std::string& text,
                              const std::vector<MessageButton>& buttons) override {
        // The hook runs before the base call, so the test sees the state before the box is
        // recorded in the transcript and its answer is returned.
        if (onMessage) onMessage();
        return RecordingPlatform::showMessage(kind, caption, text, buttons);
    }
    void minimise() override {
        // Same order as for the message: the hook reads state before the base records the
        // minimise.
        if (onMinimise) onMinimise();
        RecordingPlatform::minimise();
    }
};

// Members initialise in declaration order, and each depends on the one above it: the platform
// writes into transcript, the session takes the platform, and model and buffer are references into
// the session. Reordering these fields would bind them to objects not yet built.
struct Program {
    std::ostringstream transcript;
    ProbePlatform platform{transcript};
    Session session{platform};
    Model& model = session.model();
    // The buffer that emit always writes into.
    Control& buffer = model.at("SyntaxMemo1");

    // Clears the buffer, runs the emitter on it and returns a copy of the lines it left. One
    // Program can therefore emit several times, and each result starts from an empty buffer.
    std::vector<std::string> emit(const std::function<void(Writer&)>& emitter) {
        Writer out(buffer);
        out.clear();
        emitter(out);
        return buffer.items;
    }
};

// Runs the same writer checks on each of three buffer controls, each in a fresh Program so one
// buffer's writes cannot affect the next.
TEST(ScriptBufferTest, OperationsOnEachOfTheThreeBuffers) {
    for (const char* name : {"SyntaxMemo1", "SyntaxMemo13", "SyntaxMemo17"}) {
        SCOPED_TRACE(name);
        Program p;
        Control& buffer = p.model.at(name);
        // Each buffer starts with one line holding a single blank, so clear must remove it for the
        // count to reach zero.
        ASSERT_EQ(buffer.items, std::vector<std::string>{" "});  // the layout's single blank
        Writer out(buffer);
        out.clear();
        EXPECT_EQ(out.count(), 0u);
        EXPECT_EQ(out.text(), "");

        // The width 9 pads "padded" with three spaces, and blanks(3) adds one line of three
        // spaces, not three lines, as the expected list shows.
        out.line("first").line("").line("padded", 9).blanks(3);
        out.piece("a\r\nb \r\n\r\nc");  // three line breaks: four lines
        out.piece("single");
        // Worked count: four lines from the chained calls, four from the first piece and one from
        // the second, nine in all.
        EXPECT_EQ(out.count(), 9u);
        EXPECT_TRUE(SameLines({"first", "", "padded   ", "   ", "a", "b ", "", "c", "single"},
                              buffer.items));
        // text joins the lines with CRLF and adds no break after the last one.
        EXPECT_EQ(out.text(), "first\r\n\r\npadded   \r\n   \r\na\r\nb \r\n\r\nc\r\nsingle");

        // A piece that ends in a break leaves an empty last line, so the joined text then ends in
        // CRLF.
        out.piece("ends with a break\r\n");
        EXPECT_EQ(buffer.items.back(), "");
        EXPECT_EQ(out.text().substr(out.text().size() - 2), "\r\n");
    }
}

// Cat writes numbers in decimal and concatenates its arguments; Pad fills with spaces up to the
// width but never cuts; JoinCrLf of two empty lines gives a single separator.
TEST(WriterTest, PiecesJoinAndPad) {
    EXPECT_EQ(text::Cat("define D_UP      = ", 81, ";", std::string(" x")),
              "define D_UP      = 81; x");
    EXPECT_EQ(text::Cat(text::Tabs(2), "x"), "\t\tx");
    EXPECT_EQ(text::Pad("abc", 5), "abc  ");
    EXPECT_EQ(text::Pad("abcdef", 5), "abcdef");  // a longer text stays whole
    EXPECT_EQ(text::JoinCrLf({"", ""}), "\r\n");
}

TEST(HeaderTest, HeaderLineCarriesVersionDateAndTime) {
    Program p;  // default clock 2026-01-02 03:04:05, "/" separator
    std::vector<std::string> lines = p.emit([&](Writer& w) { blocks::EmitHeader(p.session, w); });
    EXPECT_TRUE(SameLines(
        {"// Script was generated with < Kickwright > ver. 16.0 Date :01/02/26 Time: 03:04:05",
         "//" + Repeat('-', 72)},
        lines));
    // The rule is "//" plus 72 dashes: 2 + 72 = 74 characters.
    EXPECT_EQ(lines[1].size(), 74u);

    // With HeaderRule::None only the header line is written.
    lines = p.emit([&](Writer& w) { blocks::EmitHeader(p.session, w, blocks::HeaderRule::None); });
    EXPECT_EQ(lines.size(), 1u);
}

// ScriptDate orders the fields as month, day, year whatever the locale's own order, joined by the
// clock's separator. A single-digit month or day gets a leading zero and the year keeps its last
// two digits. The time is the clock's long time text as it stands.
TEST(HeaderTest, DateIsMonthDayYearWithTheLocaleSeparator) {
    Program p;
    ClockReading clock;  // a day-first locale: the order stays month, day, year
    clock.year = 2031;
    clock.month = 12;
    clock.day = 7;
    clock.dateSeparator = ".";
    clock.longTime = "9:05:07 PM";
    // Replaces the platform's clock, so HeaderLine reads these fields.
    p.platform.setClock(clock);
    EXPECT_EQ(
        blocks::HeaderLine(p.session),
        "// Script was generated with < Kickwright > ver. 16.0 Date :12.07.31 Time: 9:05:07 PM");

    clock.year = 2000;
    clock.month = 1;
    clock.day = 9;
    clock.dateSeparator = "-";
    EXPECT_EQ(blocks::ScriptDate(clock), "01-09-00");
}

// Eighteen lines: a rule of "//" and 100 equals signs, an opening line, thirteen framed lines of
// 96 characters each ending in "* " at column 94, a closing line, the rule again, and a last line
// of 71 spaces.
TEST(NoticeBoxTest, EighteenLinesOfTheGivenWidths) {
    Program p;
    std::vector<std::string> box = p.emit([](Writer& w) { blocks::EmitNoticeBox(w); });
    ASSERT_EQ(box.size(), 18u);
    EXPECT_EQ(box[0], "//" + Repeat('=', 100));
    EXPECT_EQ(box[1], "/*    ");
    for (std::size_t i = 2; i < 15; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(box[i].size(), 96u);
        EXPECT_EQ(box[i].substr(94), "* ");
        // Every character of a framed line must be printable ASCII.
        for (char c : box[i]) EXPECT_TRUE(c >= ' ' && c <= '~');
    }
    for (std::size_t i = 2; i < 14; ++i)  // five notice lines and seven of block letters
        EXPECT_NE(box[i].find_first_not_of(' '), 94u) << "line " << i + 1 << " is empty";
    for (std::size_t i = 7; i < 14; ++i)  // the drawing is at most 63 characters wide
        EXPECT_LE(box[i].substr(0, 94).find_last_not_of(' ') + 1, 63u) << "line " << i + 1;
    EXPECT_EQ(box[14], Repeat(' ', 94) + "* ");
    EXPECT_EQ(box[15], "*/ ");
    EXPECT_EQ(box[16], box[0]);
    EXPECT_EQ(box[17], Repeat(' ', 71));
}

// The first and last lines open and close a comment; the eight lines between are each 64
// characters built only from the listed drawing characters and spaces.
TEST(EditionBannerTest, TenLinesWithEightDrawnLinesOf64) {
    Program p;
    std::vector<std::string> banner = p.emit([](Writer& w) { blocks::EmitEditionBanner(w); });
    ASSERT_EQ(banner.size(), 10u);
    EXPECT_EQ(banner.front(), "/*");
    EXPECT_EQ(banner.back(), "*/");
    for (std::size_t i = 1; i < 9; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(banner[i].size(), 64u);
        EXPECT_EQ(banner[i].find_first_not_of("$\\_|/ "), std::string::npos) << banner[i];
    }
}

// Compares the whole block with a fixture file, using the layout's starting identifiers because no
// console image has been clicked.
TEST(ButtonLayoutTest, SeventyEightDefinesWithTheLayoutButtons) {
    Program p;  // the layout's Xbox One identifiers, before any console pick
    std::vector<std::string> lines =
        p.emit([&](Writer& w) { blocks::EmitButtonLayoutAndSkillList(p.model, w); });
    EXPECT_TRUE(SameLines(FixtureLines("frame/button_layout_xbox_one.txt"), lines));
}

// Clicking a console image switches the identifiers the button defines use. After the second
// click, the shot button and the move and skill-stick lines are checked again.
TEST(ButtonLayoutTest, ButtonsFollowTheConsoleAndTheSticksStayPs4) {
    Program p;
    p.session.click(p.model.at("LMDImg_XB360"));
    p.model.setItemIndex("cb_BL_1", 1);  // the Xbox 360 identifier with three trailing blanks
    std::vector<std::string> lines =
        p.emit([&](Writer& w) { blocks::EmitButtonLayoutAndSkillList(p.model, w); });
    ASSERT_EQ(lines.size(), 78u);
    EXPECT_EQ(lines[2], "define PaceCtrol     = XB360_LT; // Pace Control");
    EXPECT_EQ(lines[4], "define PlayerRun     = XB360_BACK   ; // Player Run  ");
    EXPECT_EQ(lines[8], "define MODIFIER      = XB360_LB;     ");

    p.session.click(p.model.at("LMDImg_PS4"));
    lines = p.emit([&](Writer& w) { blocks::EmitButtonLayoutAndSkillList(p.model, w); });
    EXPECT_EQ(lines[5], "define ShotBtn       = PS4_CIRCLE; // Shot Btn  ");
    EXPECT_EQ(lines[11], "define MOVE_X        = PS4_LX;        ");
    EXPECT_EQ(lines[14], "define SKILL_STICK_Y = PS4_RY;        ");
}

// The block neither catches the error nor undoes its partial output, so the caller gets
// ListIndexError with the buffer still holding the lines written before the failing button.
TEST(ButtonLayoutTest, AButtonWithoutSelectionStopsWithTheListIndexError) {
    Program p;  // as after loading an index the console's list does not have
    p.model.setItemIndex("cb_BL_6", 27);
    Writer out(p.buffer);
    out.clear();
    EXPECT_THROW(blocks::EmitButtonLayoutAndSkillList(p.model, out), ListIndexError);
    EXPECT_EQ(out.count(), 7u);  // the lines before the pass button stay
}

// With the switch off, the block writes nothing and never reads the text, so even an empty text
// passes. With it on, the block writes a guard line, two sensitivity calls, a closing brace and an
// empty line, with the number rewritten in plain decimal: " +088" becomes "88" and "-5" stays
// "-5".
TEST(LeftStickTest, OffOnAndTheNumberInPlainDecimal) {
    const std::string condition =
        "        if (!get_val(SprintBtn) && !get_val(PassBtn) && !get_val(ThroughBall) && "
        "!get_val(ShotBtn)  ){";
    // Builds the five expected lines for a given number, ending in an empty line.
    const auto lines = [&](const std::string& sens) {
        return std::vector<std::string>{
            condition, "            sensitivity(PS4_LX, NOT_USE, " + sens + ");",
            "            sensitivity(PS4_LY, NOT_USE, " + sens + ");", "        }", ""};
    };
    const struct {
        bool on;
        const char* sens;
        std::vector<std::string> expected;
    } cases[] = {
        {false, "88", {}},         {false, "", {}},  // not read while the switch is off
        {true, "88", lines("88")}, {true, " +088", lines("88")},
        {true, "-5", lines("-5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.on ? "on " : "off ") + c.sens);
        Program p;
        p.model.setLedValue("led_LeftStickSens", c.on);
        p.model.at("edtLS_Sens").text = c.sens;
        EXPECT_TRUE(SameLines(
            c.expected, p.emit([&](Writer& w) { blocks::EmitLeftStickSensitivity(p.model, w); })));
    }
}

// A text that is no number (only code puts one there) never reaches the script: the block stops
// before its first line with an error that names the field.
TEST(LeftStickTest, ATextThatIsNoNumberStopsTheBlock) {
    // Each text fails integer parsing: an empty text, trailing letters, trailing punctuation and a
    // doubled sign.
    for (const char* sens : {"", " 9x ", "7;}", "--1"}) {
        SCOPED_TRACE(sens);
        Program p;
        p.model.setLedValue("led_LeftStickSens", true);
        p.model.at("edtLS_Sens").text = sens;
        try {
            p.emit([&](Writer& w) { blocks::EmitLeftStickSensitivity(p.model, w); });
            // Reached only if emit returns without throwing.
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(sens) +
                          "' is not a valid integer value\r\nType a whole number in "
                          "\u201CLeft-stick sensitivity\u201D on the SPECIAL MODS tab.");
        }
        // emit cleared the buffer, and the block throws before writing, so nothing is left.
        EXPECT_TRUE(p.buffer.items.empty());
    }
}

// Each command's mode decides how many buffer lines remain when the box shows and afterwards,
// which hint the box carries, and whether the used-skills table is emptied before the minimise.
// For every mode, the transcript shows the clipboard copy, then the confirmation box, then the
// minimise.
TEST(CopyScriptTest, VariantsOfTheCopySequence) {
    const std::string shortHint = "Open Tellario and press Ctr+N, then Ctr+V to Paste Script.";
    const std::string longHint =
        "Open Tellario and press Ctr+N, then click ones with mouse and Ctr+V to Paste Script.";
    const struct {
        const char* command;
        blocks::CopyMode mode;
        std::size_t linesAtMessage, linesAfter;
        const std::string& hint;
        bool usedSkillsEmptied;
    } cases[] = {
        {"Elite", blocks::kCopyEliteGenerate, 2, 2, shortHint, true},
        {"D-pad", blocks::kCopySkillGenerate, 0, 0, longHint, true},
        {"penalties", blocks::kCopySingleScript, 0, 0, longHint, false},
        {"celebrations", blocks::kCopyCelebrations, 2, 0, longHint, false},
        {"shot power", blocks::kCopyShotPower, 2, 2, longHint, false},
        {"edition 16", blocks::kCopyEdition16View, 2, 2, shortHint, false},
        {"edition 17", blocks::kCopyEdition17View, 2, 2, longHint, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Program p;
        // A trailing blank and a leading tab check that the clipboard keeps the lines as written
        // and joins them with CRLF.
        Writer(p.buffer).clear().line("line one ").line("\tline two");
        // Entry 7 is marked used so the hooks can tell when the table is emptied.
        p.session.tables().markUsed(7);
        // atMessage and markedAtMessage start at values no case expects, so a hook that never runs
        // fails the checks.
        std::size_t atMessage = 99;
        bool markedAtMessage = false, markedAtMinimise = true;
        p.platform.onMessage = [&] {
            atMessage = p.buffer.items.size();
            markedAtMessage = p.session.tables().isUsed(7);
        };
        p.platform.onMinimise = [&] { markedAtMinimise = p.session.tables().isUsed(7); };

        blocks::CopyScript(p.session, p.buffer, c.mode);

        EXPECT_EQ(p.transcript.str(),
                  "@@ clipboard\nline one \n\tline two\n@@ end\n"
                  "@@ message confirmation Confirm\n"
                  "Script was copied to the Clipboard memory.\n" +
                      c.hint +
                      "\n@@ end\n"
                      "@@ minimise\n");
        EXPECT_EQ(p.platform.clipboard(), "line one \r\n\tline two");
        EXPECT_EQ(atMessage, c.linesAtMessage);
        // For example, celebrations has 2 lines when the box shows and 0 after, so that mode
        // clears the buffer after the box.
        EXPECT_EQ(p.buffer.items.size(), c.linesAfter);
        EXPECT_TRUE(markedAtMessage);  // the table is emptied only after the box
        EXPECT_EQ(markedAtMinimise, !c.usedSkillsEmptied);
    }
}

// An empty buffer gives empty clipboard text, and the application still minimises exactly once.
TEST(CopyScriptTest, AnEmptyBufferCopiesAnEmptyText) {
    Program p;
    p.buffer.items.clear();
    blocks::CopyScript(p.session, p.buffer, blocks::kCopyShotPower);
    EXPECT_EQ(p.platform.clipboard(), "");
    EXPECT_EQ(p.platform.minimiseCount(), 1);
}

}  // namespace
}  // namespace kw
