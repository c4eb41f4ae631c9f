/*
 * Tests the celebrations command end to end through the same click a user makes. A Program joins a
 * recording platform that writes every clipboard, message and minimise event to a transcript, a
 * session on that platform, and the session's model. generate clicks the command and splits the
 * clipboard into lines. The tests check the script's layout, the checker's verdict, the order of
 * events in the transcript, when the buffer is emptied, that a second run changes only the header,
 * and the error shown when a picker has no selection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "blocks/writer.h"
#include "platform/recording_platform.h"
#include "program/session.h"
#include "support/script_checker.h"
#include "support/script_compare.h"

namespace kw {
namespace {

using test::FixtureLines;
using test::SameLines;

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// Member order matters: each member is built from the one declared before it, and model is a
// reference into session, so reordering them would use objects before they exist.
struct Program {
    std::ostringstream transcript;
    RecordingPlatform platform{transcript};
    Session session{platform};
    Model& model = session.model();

    // The celebrations command as the user starts it: a click on its generate button.
    std::vector<std::string> generate() {
        session.click(model.at("led_Celebrations"));
        return SplitCrLf(platform.clipboard());
    }
};

// The lines between the notice box and the template for the given choices.
std::vector<std::string> Body(const std::string& button, const std::vector<std::string>& defines) {
    // These five fixed lines are the 5 counted in kBodyLines: pads of 71 and 80 spaces, the
    // OnOffMods declaration, the button define and a pad of 56 spaces.
    std::vector<std::string> lines = {Repeat(' ', 71), Repeat(' ', 80), "int OnOffMods; ",
                                      "define CelebrBTN = " + button + "; ", Repeat(' ', 56)};
    lines.insert(lines.end(), defines.begin(), defines.end());
    for (const std::string& line : FixtureLines("celebrations/main_block.txt"))
        lines.push_back(line);
    return lines;
}

// The body is the 5 fixed lines, 4 defines and the 35 lines of the main block fixture, so the
// default script has 2 + 15 + 44 lines plus the template.
constexpr std::size_t kHeaderLines = 2, kBoxLines = 15, kBodyLines = 5 + 4 + 35;

TEST(CelebrationsTest, WholeScriptInItsOrder) {
    Program p;  // the layout's choices: button XB1_RS, celebrations 1 to 4
    const std::vector<std::string> script = p.generate();
    const LineList& celebrate = p.model.lines("smemoCelebrate");
    ASSERT_FALSE(celebrate.empty());
    // Being an ASSERT, this stops the test before the fixed indexes below could read past the end.
    ASSERT_EQ(script.size(), kHeaderLines + kBoxLines + kBodyLines + celebrate.size());

    EXPECT_EQ(
        script[0],
        "// Script was generated with < Kickwright > ver. 16.0 Date :01/02/26 Time: 03:04:05");
    EXPECT_EQ(script[1], "//" + Repeat('-', 72));

    // The script's own notice box.
    EXPECT_EQ(script[2], "/" + Repeat('*', 94) + " ");
    for (std::size_t i = 3; i < 16; ++i) {
        EXPECT_EQ(script[i].size(), 96u) << "line " << i + 1;
        EXPECT_EQ(script[i].substr(94), "* ") << "line " << i + 1;
    }
    EXPECT_EQ(script[15], Repeat(' ', 94) + "* ");
    EXPECT_EQ(script[16], Repeat('*', 95) + "/ ");

    // item(i) is entry i of the first picker's list. Under the default choices 1 to 4, these are
    // the texts the four defines end with.
    const auto item = [&](int i) { return p.model.item("LMDCelebration1", i); };
    // The body starts at index 17, after the 2 header lines and the 15 box lines.
    const std::vector<std::string> body(script.begin() + 17, script.begin() + 17 + kBodyLines);
    EXPECT_TRUE(SameLines(
        Body("XB1_RS", {"define D_UP      = 1;      // Selebration1 for D-UP       " + item(0),
                        "define D_R       = 2;      // Selebration2 for D-RIGHT    " + item(1),
                        "define D_D       = 3;      // Selebration3 for D-DOWN     " + item(2),
                        "define D_L       = 4;      // Selebration4 for D-LEFT     " + item(3)}),
        body));

    const std::vector<std::string> tail(script.begin() + 17 + kBodyLines, script.end());
    EXPECT_TRUE(SameLines(celebrate, tail));  // the template, unchanged
}

// The adapter takes the script: among other things the step loader's parameter does not take
// the name of the global celebr, which the main block sets.
TEST(CelebrationsTest, TheScriptPassesTheChecker) {
    Program p;
    const std::vector<std::string> script = p.generate();
    EXPECT_EQ(test::Describe(test::CheckScript(script)), "");
    // The loader's parameter has its own name, celebr_nr, rather than the global's.
    EXPECT_NE(std::find(script.begin(), script.end(), "function loadBTN(celebr_nr) {"),
              script.end());
}

TEST(CelebrationsTest, FirstAndLastCelebrationAndTheXbox360Back) {
    Program p;
    p.session.click(p.model.at("LMDImg_XB360"));
    // Index 1 gives the button text "XB360_BACK" padded with three spaces, which is exactly what
    // Body receives below.
    p.session.select(p.model.at("Z17_CtrInput8"), 1);  // "XB360_BACK" and three blanks
    // A define's value is the list index plus one: index 0 gives 1 and index 80 gives 81.
    p.session.select(p.model.at("LMDCelebration1"), 0);
    p.session.select(p.model.at("LMDCelebration2"), 80);
    p.session.select(p.model.at("LMDCelebration3"), 80);  // the same one twice is allowed
    p.session.select(p.model.at("LMDCelebration4"), 0);
    const std::vector<std::string> script = p.generate();
    // This guards the body slice below when the script comes out shorter than expected.
    ASSERT_GE(script.size(), 17 + kBodyLines);
    const std::vector<std::string> body(script.begin() + 17, script.begin() + 17 + kBodyLines);
    EXPECT_TRUE(SameLines(
        Body(
            "XB360_BACK   ",
            {"define D_UP      = 1;      // Selebration1 for D-UP       1. Thumb Suck      ",
             "define D_R       = 81;      // Selebration2 for D-RIGHT    81. Patty Cake              ",
             "define D_D       = 81;      // Selebration3 for D-DOWN     81. Patty Cake              ",
             "define D_L       = 1;      // Selebration4 for D-LEFT     1. Thumb Suck      "}),
        body));
}

TEST(CelebrationsTest, CopiedAnnouncedThenEmptiedAndMinimised) {
    Program p;
    // Lines an earlier command left in the buffer (the Elite and shot-power scripts stay there).
    p.model.at("SyntaxMemo1").items = {"combo LEFT_OVER {", "}"};
    p.generate();

    const std::string transcript = p.transcript.str();
    const std::string clipboard = "@@ clipboard\n// Script was generated";
    const std::string message =
        "@@ end\n@@ message confirmation Confirm\nScript was copied to the Clipboard memory.\n"
        "Open Tellario and press Ctr+N, then click ones with mouse and Ctr+V to Paste Script.\n"
        "@@ end\n@@ minimise\n";
    // Calling rfind at position 0 is a prefix test, so the clipboard record must be the first
    // event in the transcript.
    EXPECT_EQ(transcript.rfind(clipboard, 0), 0u) << transcript.substr(0, 80);
    ASSERT_GE(transcript.size(), message.size());
    // A suffix test: the confirmation box and then the minimise must be the last two events.
    EXPECT_EQ(transcript.substr(transcript.size() - message.size()), message);
    EXPECT_EQ(p.platform.clipboard().find("LEFT_OVER"), std::string::npos);
    EXPECT_TRUE(p.model.lines("SyntaxMemo1").empty());
}

// The celebrations command empties the buffer only once the confirmation box is closed: while
// the box is shown the buffer still holds the whole copied script.
TEST(CelebrationsTest, BufferHoldsTheScriptWhileTheBoxIsShown) {
    // When the box is shown, the probe takes a snapshot of the buffer joined with CRLF, then hands
    // the call on to the recording platform.
    struct BoxProbe : RecordingPlatform {
        using RecordingPlatform::RecordingPlatform;
        const Control* buffer = nullptr;
        std::string atMessage = "(no message)";
        MessageButton showMessage(MessageKind kind, const std::string& caption,
                                  const std::string& text,
                                  const std::vector<MessageButton>& buttons) override {
            atMessage = text::JoinCrLf(buffer->items);
            return RecordingPlatform::showMessage(kind, caption, text, buttons);
        }
    };
    std::ostringstream transcript;
    BoxProbe platform{transcript};
    Session session{platform};
    // This must be set before the click, because showMessage dereferences the pointer.
    platform.buffer = &session.model().at("SyntaxMemo1");
    session.click(session.model().at("led_Celebrations"));
    EXPECT_FALSE(platform.clipboard().empty());
    // Matching the clipboard shows the buffer held the whole script while the box was up. The next
    // check shows it was emptied after the box closed.
    EXPECT_EQ(platform.atMessage, platform.clipboard());
    EXPECT_TRUE(platform.buffer->items.empty());
    EXPECT_EQ(platform.minimiseCount(), 1);
}

TEST(CelebrationsTest, TwoRunsDifferOnlyInTheHeader) {
    Program p;
    const std::vector<std::string> first = p.generate();
    // With "." as the separator this clock gives the date "11.30.27", that is month, day and
    // two-digit year, as the expected header shows.
    ClockReading later = MakeClock(2027, 11, 30, 22, 59, 1);
    later.dateSeparator = ".";
    p.platform.setClock(later);
    // The tab's switches serve the skill scripts, not this one.
    for (const char* led : {"led_AddCelebrations", "led_AddCel1", "led_AddCel4"})
        p.session.click(p.model.at(led));
    std::vector<std::string> second = p.generate();
    ASSERT_EQ(second.size(), first.size());
    EXPECT_EQ(
        second[0],
        "// Script was generated with < Kickwright > ver. 16.0 Date :11.30.27 Time: 22:59:01");
    // Copying the old header over the new one lets the comparison cover every other line.
    second[0] = first[0];
    EXPECT_TRUE(SameLines(first, second));
}

// The error box's second line names the picker by its label and tab.
TEST(CelebrationsTest, NoSelectionStopsWithTheListIndexError) {
    Program p;
    // An index of -1 means nothing is selected. The error text repeats it as "(-1)".
    p.model.setItemIndex("LMDCelebration3", -1);
    p.generate();
    EXPECT_EQ(
        p.transcript.str(),
        "@@ message error Kickwright\nList index out of bounds (-1)\nPick a celebration for "
        "\u201CCelebration on D-pad down\u201D on the All Celebrations ZOTA 21 tab.\n@@ end\n");
    // The transcript holds only the error box, so no clipboard write and no minimise happened.
    EXPECT_EQ(p.platform.minimiseCount(), 0);
}

}  // namespace
}  // namespace kw
