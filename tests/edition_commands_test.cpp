// The copy and clear commands of the edition-16 and edition-17 tabs and the pictures of the
// edition-17 tab that light up under the mouse.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recording_platform.h"
#include "program/session.h"
#include "support/script_compare.h"
#include "text/text.h"

namespace kw {
namespace {

using Lines = std::vector<std::string>;

const std::string kLongConfirmation =
    "@@ message confirmation Confirm\n"
    "Script was copied to the Clipboard memory.\n"
    "Open Tellario and press Ctr+N, then click ones with mouse and Ctr+V to Paste Script.\n"
    "@@ end\n";
const std::string kShortConfirmation =
    "@@ message confirmation Confirm\n"
    "Script was copied to the Clipboard memory.\n"
    "Open Tellario and press Ctr+N, then Ctr+V to Paste Script.\n"
    "@@ end\n";

class EditionViewsTest : public ::testing::Test {
protected:
    EditionViewsTest() { session.startUp(); }

    void click(std::string_view control) {
        transcript.str("");
        session.click(model.at(control));
    }
    Lines& lines(std::string_view view) { return model.at(view).items; }
    static Lines Numbered(int n) {
        Lines lines;
        for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i) + " ");
        return lines;
    }

    std::ostringstream transcript;
    RecordingPlatform platform{transcript};
    Session session{platform};
    Model& model = session.model();
};

// Below 11 lines the edition-17 copy refuses; from 11 lines on it copies, keeps the script in
// the view, announces with the long second line and minimises.
TEST_F(EditionViewsTest, Edition17CopyNeedsElevenLines) {
    lines("SyntaxMemo17") = Numbered(10);
    click("img_copy");
    EXPECT_EQ(
        "@@ message confirmation Confirm\nThere is nothing to copy!\nHit button Generate script "
        "first.\n@@ end\n",
        transcript.str());

    lines("SyntaxMemo17") = Numbered(11);
    click("img_copy");
    const std::string copied = text::JoinCrLf(Numbered(11));
    std::string shown;
    for (const std::string& line : Numbered(11)) shown += line + "\n";
    EXPECT_EQ("@@ clipboard\n" + shown + "@@ end\n" + kLongConfirmation + "@@ minimise\n",
              transcript.str());
    EXPECT_EQ(copied, platform.clipboard());
    EXPECT_TRUE(test::SameLines(Numbered(11), lines("SyntaxMemo17")));
}

TEST_F(EditionViewsTest, Edition17GenerateCopyClear) {
    click("img_Generate");
    const Lines script = lines("SyntaxMemo17");
    ASSERT_GT(script.size(), 11u);
    EXPECT_EQ("", transcript.str());  // the generation neither copies nor announces
    click("img_copy");
    EXPECT_EQ(text::JoinCrLf(script), platform.clipboard());
    EXPECT_NE(std::string::npos, transcript.str().find(kLongConfirmation));
    click("img_clear");
    EXPECT_TRUE(lines("SyntaxMemo17").empty());
    EXPECT_EQ("", transcript.str());
    click("img_copy");
    EXPECT_NE(std::string::npos, transcript.str().find("There is nothing to copy!"));
    EXPECT_EQ(std::string::npos, transcript.str().find("@@ clipboard"));
}

TEST_F(EditionViewsTest, HoverPictures) {
    struct Case {
        const char* picture;
        int lit;
    };
    EXPECT_EQ(50, model.at("img_btn").listIndex);
    for (const Case& c : {Case{"img_Generate", 51}, Case{"img_copy", 52}, Case{"img_clear", 53}}) {
        session.mouse(model.at(c.picture), Event::MouseEnter);
        EXPECT_EQ(c.lit, model.at("img_btn").listIndex) << c.picture;
        session.mouse(model.at(c.picture), Event::MouseLeave);
        EXPECT_EQ(50, model.at("img_btn").listIndex) << c.picture;
    }
}

// The edition-16 copy checks nothing but copies the view as it stands, with the short second
// line, and keeps it.
TEST_F(EditionViewsTest, Edition16Copy) {
    click("LMDSpBtn_Z16_Generate");
    ASSERT_TRUE(model.at("LMDSpBtn_Z16_Copy").enabled);
    lines("SyntaxMemo13") = {"edited by the user"};
    click("LMDSpBtn_Z16_Copy");
    EXPECT_EQ("@@ clipboard\nedited by the user\n@@ end\n" + kShortConfirmation + "@@ minimise\n",
              transcript.str());
    EXPECT_EQ(Lines{"edited by the user"}, lines("SyntaxMemo13"));
}

// Clear empties the view and disables the copy button, which takes no click until the next
// generation enables it again.
TEST_F(EditionViewsTest, Edition16ClearThenCopy) {
    click("LMDSpBtn_Z16_Generate");
    click("LMDSpeedButton104");
    EXPECT_TRUE(lines("SyntaxMemo13").empty());
    EXPECT_FALSE(model.at("LMDSpBtn_Z16_Copy").enabled);
    click("LMDSpBtn_Z16_Copy");
    EXPECT_EQ("", transcript.str());
    click("LMDSpBtn_Z16_Generate");
    EXPECT_TRUE(model.at("LMDSpBtn_Z16_Copy").enabled);
    click("LMDSpBtn_Z16_Copy");
    EXPECT_EQ(text::JoinCrLf(lines("SyntaxMemo13")), platform.clipboard());
}

// A generate that stops with an error (a button choice that a console change left empty) leaves
// the editor as the tab's clear command does, also after an earlier whole script: the edition-17
// copy says there is nothing to copy, the edition-16 copy is disabled, nothing reaches the
// clipboard. The error box names the empty box by its label and tab.
TEST_F(EditionViewsTest, AFailedGenerateLeavesTheEditorAsClearDoes) {
    const struct {
        const char* generate;
        const char* view;
        const char* copy;
        const char* button;
        const char* tab;
        std::string afterCopy;
    } cases[] = {
        {"img_Generate", "SyntaxMemo17", "img_copy", "Z17_CtrInput2", "ZOTA 17",
         "@@ message confirmation Confirm\nThere is nothing to copy!\nHit button Generate script "
         "first.\n@@ end\n"},
        {"LMDSpBtn_Z16_Generate", "SyntaxMemo13", "LMDSpBtn_Z16_Copy", "cb_ControllerInput2",
         "ZOTA 16", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.generate);
        click(c.generate);
        ASSERT_GT(lines(c.view).size(), 11u);
        model.at(c.button).itemIndex = -1;
        click(c.generate);
        EXPECT_EQ(std::string("@@ message error Kickwright\nList index out of bounds (-1)\n") +
                      "Pick a button for \u201CExecute skill to the left\u201D on the " + c.tab +
                      " tab.\n@@ end\n",
                  transcript.str());
        EXPECT_TRUE(lines(c.view).empty());
        click(c.copy);
        EXPECT_EQ(c.afterCopy, transcript.str());
        EXPECT_EQ("", platform.clipboard());
        EXPECT_EQ(0, platform.minimiseCount());
    }
}

// The edition-16 copy button is enabled exactly while the view holds text, whether the text came
// from the generator, the clear command or the user's edits (taken at once, or by the next
// action when the editor hands its text over later); the edition-17 view's edits leave it alone.
TEST_F(EditionViewsTest, Edition16CopyFollowsTheViewsText) {
    Control& view = model.at("SyntaxMemo13");
    Control& copy = model.at("LMDSpBtn_Z16_Copy");
    std::string later;
    const struct {
        const char* step;
        std::function<void()> act;
        bool enabled;
    } steps[] = {
        {"a user's edit before any generation", [&] { session.editText(view, "int a;"); }, true},
        {"the view emptied by the user", [&] { session.editText(view, ""); }, false},
        {"generate", [&] { click("LMDSpBtn_Z16_Generate"); }, true},
        {"clear", [&] { click("LMDSpeedButton104"); }, false},
        {"a line break typed into the cleared view", [&] { session.editText(view, "\n"); }, true},
        {"an edit of the other tab's view", [&] { session.editText(model.at("SyntaxMemo17"), ""); },
         true},
        {"clear again", [&] { click("LMDSpeedButton104"); }, false},
        {"the cleared script back, handed over lazily",
         [&] {
             later = "main {\n}";
             session.editTextLater(view, [&] { return std::string_view(later); });
             session.guard([] {});
         },
         true},
        {"the text undone to nothing, handed over at once",
         [&] {
             later.clear();
             session.editTextLater(view, [&] { return std::string_view(later); });
             session.takeEditedTextsNow();
         },
         false},
    };
    EXPECT_FALSE(copy.enabled);
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(s.enabled, copy.enabled) << s.step;
    }
    // Enabled by an edit, the button copies what the view holds.
    session.editText(view, "int edited;");
    click("LMDSpBtn_Z16_Copy");
    EXPECT_EQ("int edited;", platform.clipboard());
}

// Before any generation the edition-16 copy button is disabled by the layout.
TEST_F(EditionViewsTest, Edition16CopyDisabledAtStart) {
    EXPECT_FALSE(model.at("LMDSpBtn_Z16_Copy").enabled);
    click("LMDSpBtn_Z16_Copy");
    EXPECT_EQ("", transcript.str());
}

}  // namespace
}  // namespace kw
