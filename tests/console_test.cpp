/*
 * Tests the console pick: clicking a console picture sets the tables' consoleKind and refills the
 * button choices from that console's ListBoxCONS list. It also gives the first three XBOXElite
 * banks an off entry and moves pictures and edits. The fixture runs a Session over a
 * RecordingPlatform and routes the model's event sink through a lambda that records "Name.Event"
 * in fired_ and then forwards to session_.fire. pick clears fired_ before its click, so each check
 * of fired_ covers one pick only. The last tests cover the name rule for refilled choices and how
 * saved console numbers are applied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "data/consoles.h"
#include "handlers/console.h"
#include "platform/recording_platform.h"
#include "program/session.h"
#include "program/settings.h"

namespace kw {
namespace {

// A running program whose handlers run as usual, with every handler that a value set from code
// starts written down.
class ConsoleTest : public ::testing::Test {
protected:
    // Members are built in declaration order, out_, platform_, session_, which this list relies
    // on: the platform writes into out_ and the session is built over the platform.
    ConsoleTest() : platform_(out_), session_(platform_) {
        // The entry is recorded before the handler runs, so a handler that sets further values
        // appears ahead of the events it causes.
        session_.model().setEventSink([this](Control& c, Event e) {
            fired_.push_back(c.name + "." + EventName(e));
            session_.fire(c, e);
        });
    }

    void pick(const char* picture) {
        // Events from values set before the click are dropped here, so fired_ holds only what this
        // pick started.
        fired_.clear();
        session_.click(model().at(picture));
    }
    Model& model() { return session_.model(); }
    const std::string& shown(const char* name) { return model().at(name).shownText; }

    std::ostringstream out_;
    RecordingPlatform platform_;
    Session session_;
    std::vector<std::string> fired_;
};

TEST_F(ConsoleTest, XboxOneThenPs4KeepsEveryIndexAndRunsTheHandlersOfChangedTexts) {
    model().setItemIndex("cb_BL_1", 19);
    // Index 19 is kept across the refill, but the off entry inserted at position 0 moves every
    // console item down by one, so the same index shows a different button afterwards.
    model().setItemIndex("XBOXElite_1", 19);  // XB1_A before the refill adds the off entry
    pick("LMDImg_XB1");
    EXPECT_EQ(model().tables().consoleKind, 2);
    EXPECT_EQ(shown("cb_BL_1"), "XB1_A");
    EXPECT_EQ(model().at("XBOXElite_1").itemIndex, 19);
    EXPECT_EQ(shown("XBOXElite_1"), "XB1_B");  // item 19 now counts the off entry
    // Only the bank combos whose shown text changed ran their change handler, in pattern order;
    // the other button choices show what they showed before.
    EXPECT_EQ(fired_, (std::vector<std::string>{"XBOXElite_1.Change", "XBOXElite_2.Change",
                                                "XBOXElite_3.Change"}));

    // Bank 1 is set one past cb_BL_1's index so that, after the off-entry shift, both show the
    // same button.
    model().setItemIndex("XBOXElite_1", 20);
    pick("LMDImg_PS4");
    EXPECT_EQ(model().tables().consoleKind, 3);
    EXPECT_EQ(shown("cb_BL_1"), "PS4_CROSS");
    EXPECT_EQ(model().at("cb_BL_1").itemIndex, 19);
    EXPECT_EQ(shown("XBOXElite_1"), "PS4_CROSS");
    EXPECT_EQ(model().at("XBOXElite_1").itemIndex, 20);
    EXPECT_EQ(shown("cb_BL_4"), "PS4_CIRCLE");
    EXPECT_EQ(model().at("cb_BL_4").count(), 30);
    EXPECT_EQ(model().lines("LBox_CurrentControler"), model().lines("ListBoxCONS_3"));
    // Every one of the 62 button choices now shows a PS4 identifier, so each ran its handler
    // where it has one: the four bank combos (XBOXElite_4 runs bank 3's).
    EXPECT_EQ(fired_, (std::vector<std::string>{"XBOXElite_1.Change", "XBOXElite_2.Change",
                                                "XBOXElite_3.Change", "XBOXElite_4.Change"}));
    // rfind at position 0 is a starts-with test; all 62 refilled combos must show an identifier
    // from the new list.
    int refilled = 0;
    for (const auto& c : model().controls())
        if (c->kind == Kind::ListCombo && c->shownText.rfind("PS4_", 0) == 0) ++refilled;
    EXPECT_EQ(refilled, 62);
}

TEST_F(ConsoleTest, TheSameConsoleTwiceKeepsOneOffEntryAndRunsNoHandler) {
    pick("LMDImg_XB1");
    // These settings fire their own events, which the next pick clears, so an empty fired_ means
    // the repeated pick changed no shown text.
    model().setItemIndex("XBOXElite_1", 0);
    model().setItemIndex("XBOXElite_2", 4);
    pick("LMDImg_XB1");
    for (int n = 1; n <= 3; ++n) {
        const Control& bank = model().at("XBOXElite_" + std::to_string(n));
        // 26 is the 25 items of the console list plus one off entry; a second pick must not insert
        // another.
        EXPECT_EQ(bank.count(), 26);
        EXPECT_EQ(bank.items[0], "Modifier_" + std::to_string(n) + "_OFF");
        EXPECT_EQ(std::count(bank.items.begin(), bank.items.end(), bank.items[0]), 1);
    }
    EXPECT_EQ(shown("XBOXElite_1"), "Modifier_1_OFF");
    EXPECT_EQ(shown("XBOXElite_2"), "XB1_RB");
    EXPECT_TRUE(fired_.empty());
}

// For every console, banks 4 to 6 never receive an off entry, bank 4 follows the current
// controller list, bank 5 keeps ListBoxCONS_1 and bank 6 keeps showing XB1_LB.
TEST_F(ConsoleTest, OnlyTheFirstThreeBanksGetAnOffEntryAndTheAdditionalButtonsKeepXboxOne) {
    for (const char* picture : {"LMDImg_XB360", "LMDImg_XB1", "LMDImg_PS4", "LMDImg_PS3"}) {
        SCOPED_TRACE(picture);
        pick(picture);
        for (const char* name : {"XBOXElite_4", "XBOXElite_5", "XBOXElite_6"})
            for (const std::string& item : model().at(name).items)
                EXPECT_EQ(item.find("_OFF"), std::string::npos) << name;
        EXPECT_EQ(model().at("XBOXElite_4").items, model().lines("LBox_CurrentControler"));
        EXPECT_EQ(model().at("XBOXElite_5").items, model().lines("ListBoxCONS_1"));
        EXPECT_EQ(shown("XBOXElite_6"), "XB1_LB");
    }
}

TEST_F(ConsoleTest, PicturesPlacementAndAutoCompletionFollowThePick) {
    // The rows run in order on one fixture, so each starts from the state the row before left; the
    // completion list stays empty until LMDImg_XB1 is picked and keeps its 25 items afterwards.
    const struct {
        const char* picture;
        int kind, banner, penalty, rightStick, freeKick, layout;
        int edit1Left, edit1Top, edit4Left, edit4Top;
        std::size_t completion;  // items of the auto-completion list afterwards
    } picks[] = {
        {"LMDImg_PS4", 3, 65, 75, 79, 81, 13, 352, 109, 304, 147, 0},
        {"LMDImg_XB360", 1, 63, 76, 80, 82, 14, 416, 141, 368, 179, 0},
        {"LMDImg_PS3", 4, 66, 75, 79, 81, 13, 352, 109, 304, 147, 0},
        {"LMDImg_XB1", 2, 64, 76, 80, 82, 14, 416, 141, 368, 179, 25},
        {"LMDImg_PS3", 4, 66, 75, 79, 81, 13, 352, 109, 304, 147, 25},  // the list stays
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.picture);
        pick(p.picture);
        EXPECT_EQ(model().tables().consoleKind, p.kind);
        EXPECT_EQ(model().at("img2").listIndex, p.banner);
        EXPECT_EQ(model().at("img_Penalty").listIndex, p.penalty);
        EXPECT_EQ(model().at("LMDLImage19").listIndex, p.rightStick);
        EXPECT_EQ(model().at("FK_Img").listIndex, p.freeKick);
        EXPECT_EQ(model().at("imgButtonLayout").listIndex, p.layout);
        EXPECT_EQ(model().at("CurvyEdit1").left, p.edit1Left);
        EXPECT_EQ(model().at("CurvyEdit1").top, p.edit1Top);
        EXPECT_EQ(model().at("CurvyEdit4").left, p.edit4Left);
        EXPECT_EQ(model().at("CurvyEdit4").top, p.edit4Top);
        EXPECT_EQ(model().at("AComplete_ConsEntry").items.size(), p.completion);
        // The console pictures keep their own pictures.
        EXPECT_EQ(model().at("LMDImg_PS4").listIndex, -1);
    }
    EXPECT_EQ(model().lines("AComplete_ConsEntry"), model().lines("ListBoxCONS_1"));
}

TEST_F(ConsoleTest, Xbox360ButtonOneKeepsItsThreeTrailingBlanks) {
    model().setItemIndex("cb_BL_2", 1);
    pick("LMDImg_XB360");
    // The three trailing blanks survive in the shown text, the selected text and the bank, where
    // index 1 becomes 2 because of the off entry.
    EXPECT_EQ(shown("cb_BL_2"), "XB360_BACK   ");
    EXPECT_EQ(model().selectedText("cb_BL_2"), "XB360_BACK   ");
    EXPECT_EQ(model().item("XBOXElite_3", 2), "XB360_BACK   ");
}

TEST_F(ConsoleTest, AnIndexPastAShorterListLeavesNoSelection) {
    pick("LMDImg_XB1");
    model().setItemIndex("Z17_CtrInput9", 21);  // XB1_PR1
    pick("LMDImg_XB360");
    // Index 21 exists in the 25-item list but not in the 21-item one, so the refill drops the
    // selection to -1 with empty text instead of clamping it.
    EXPECT_EQ(model().at("Z17_CtrInput9").itemIndex, -1);
    EXPECT_EQ(shown("Z17_CtrInput9"), "");
    EXPECT_EQ(model().at("Z17_CtrInput9").count(), 21);
}

TEST(ConsoleNamesTest, TheRefilledButtonChoicesAreTheConsolesButtonChoices) {
    const struct {
        const char* name;
        bool refilled;
    } cases[] = {
        {"cb_BL_1", true},         {"CB_bl_8", true},         {"cb_BL_9", false},
        {"cb_BL_01", false},       {"cb_BL_", false},         {"cb_ControllerInput19", true},
        {"XBOXElite_4", true},     {"XBOXElite_5", false},    {"Z17_CtrInput36", true},
        {"Z17_CtrInput37", false}, {"Z17_CtrInput1x", false}, {"LMDSkills_1", false},
    };
    // The cases fix the edges: one digit from 1 to 8 after cb_BL_ in any letter case, XBOXElite up
    // to 4 and Z17_CtrInput up to 36; zero-padded, empty or non-digit suffixes are refused.
    for (const auto& c : cases)
        EXPECT_EQ(data::IsRefilledButtonChoice(c.name), c.refilled) << c.name;
}

TEST_F(ConsoleTest, SavedConsoleNumbersPickTheirPicture) {
    using data::PickPictureFor;
    EXPECT_EQ(PickPictureFor(0), "");
    EXPECT_EQ(PickPictureFor(-3), "");
    EXPECT_EQ(PickPictureFor(1), "LMDImg_XB360");
    EXPECT_EQ(PickPictureFor(2), "LMDImg_XB1");
    EXPECT_EQ(PickPictureFor(3), "LMDImg_PS4");
    EXPECT_EQ(PickPictureFor(4), "LMDImg_PS3");
    EXPECT_EQ(PickPictureFor(9), "LMDImg_XB360");

    // Applying 0 leaves consoleKind 0 and cb_BL_1 at 21 items; 7 is applied as consoleKind 1, and
    // bank 1's 22 items are 21 console items plus the off entry.
    ApplySavedConsole(session_, 0);
    EXPECT_EQ(model().tables().consoleKind, 0);
    EXPECT_EQ(model().at("cb_BL_1").count(), 21);
    ApplySavedConsole(session_, 7);
    EXPECT_EQ(model().tables().consoleKind, 1);
    EXPECT_EQ(model().at("XBOXElite_1").count(), 22);
}

}  // namespace
}  // namespace kw
