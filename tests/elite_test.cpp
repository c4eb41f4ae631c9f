// The Elite controller tab driven through user actions: modes, bank buttons, lamps, paddle
// combos, the paddle table and the highlight list.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recording_platform.h"
#include "program/session.h"

namespace kw {
namespace {

class EliteTest : public ::testing::Test {
protected:
    EliteTest() : platform_(out_), session_(platform_) {
        click("LMDImg_XB1");  // the bank buttons get their off entry as item 0
    }

    Control& at(const char* name) { return session_.model().at(name); }
    void click(const char* name) { session_.click(at(name)); }
    void select(const char* name, int index) { session_.select(at(name), index); }
    void focus(const char* name) { session_.focus(at(name)); }
    Tables& tables() { return session_.tables(); }

    std::vector<int> selectedRows(const char* list) {
        std::vector<int> rows;
        const Control& c = at(list);
        for (std::size_t i = 0; i < c.selected.size(); ++i)
            if (c.selected[i]) rows.push_back(static_cast<int>(i));
        return rows;
    }
    std::vector<int> paddleIndexes() {
        std::vector<int> out;
        for (const char* p : {"LMDSkills_1", "LMDSkills_2", "LMDSkills_3", "LMDSkills_4"})
            out.push_back(at(p).itemIndex);
        return out;
    }
    std::vector<std::uint32_t> bankColors() {
        std::vector<std::uint32_t> out;
        for (const char* b : {"XBOXElite_1", "XBOXElite_2", "XBOXElite_3"})
            out.push_back(at(b).color);
        return out;
    }
    std::vector<std::uint32_t> paddleColors() {
        std::vector<std::uint32_t> out;
        for (const char* p : {"LMDSkills_1", "LMDSkills_2", "LMDSkills_3", "LMDSkills_4"})
            out.push_back(at(p).color);
        return out;
    }
    // Gives paddle c of the shown bank a skill the way a user does: focus, then pick.
    void pickPaddle(int c, int skill) {
        const std::string name = "LMDSkills_" + std::to_string(c);
        focus(name.c_str());
        select(name.c_str(), skill);
    }
    // Sets the three bank buttons in order; a button set to its off entry leaves no bank current,
    // so tests enter the bank they work on afterwards.
    void banks(int b1, int b2, int b3) {
        select("XBOXElite_1", b1);
        select("XBOXElite_2", b2);
        select("XBOXElite_3", b3);
    }

    std::ostringstream out_;
    RecordingPlatform platform_;
    Session session_;
};

using V = std::vector<int>;
using C = std::vector<std::uint32_t>;
constexpr std::uint32_t W = colors::clWhite;

TEST_F(EliteTest, PaddleChangeInAnEnteredBankStoresMarksAndPaints) {
    ASSERT_EQ(at("LMDImg_Modifiers").listIndex, 27);
    banks(0, 3, 0);
    focus("XBOXElite_2");
    EXPECT_EQ(at("LMD_BX_Device").listIndex, 33);
    EXPECT_EQ(at("LMD_Img_2").listIndex, 22);
    EXPECT_EQ(at("XBOXElite_2").color, colors::clAqua);
    pickPaddle(3, 20);

    EXPECT_EQ(at("XBOXElite_2").color, W) << "leaving the bank button whitens it";
    EXPECT_EQ(tables().currentModifier, 2);
    EXPECT_EQ(tables().focusedSkillSlot, 3);
    EXPECT_EQ(tables().paddleSkills[2][3], 20);
    EXPECT_EQ(tables().paddleSkills[0][3], 0);
    EXPECT_EQ(at("LMDImg_3").listIndex, 41);
    EXPECT_EQ(selectedRows("LMDTextListBox3"), (V{0, 20})) << "the three other paddles hold 0";

    pickPaddle(1, 15);
    EXPECT_EQ(at("LMDImg_1").listIndex, 40);
    pickPaddle(2, 14);
    EXPECT_EQ(at("LMDImg_2").listIndex, 39);
    pickPaddle(4, 0);
    EXPECT_EQ(at("LMDImg_4").listIndex, 0);
    select("LMDSkills_4", -1);
    EXPECT_EQ(at("LMDImg_4").listIndex, 39) << "no selection shows the forward arrow";
    EXPECT_EQ(tables().paddleSkills[2][4], -1);
}

TEST_F(EliteTest, OnlyTheFocusedPaddleWritesTheTable) {
    banks(2, 0, 0);
    click("LMD_Img_1");
    pickPaddle(1, 5);
    select("LMDSkills_2", 9);  // the focus is still on paddle 1
    EXPECT_EQ(tables().paddleSkills[1][1], 5);
    EXPECT_EQ(tables().paddleSkills[1][2], 0);
    EXPECT_EQ(at("LMDImg_2").listIndex, 39) << "the picture follows every change";
}

TEST_F(EliteTest, WithEveryBankOffPaddleChangesStoreNothing) {
    banks(0, 0, 0);
    EXPECT_EQ(tables().currentModifier, 0);
    pickPaddle(1, 7);
    pickPaddle(4, 33);
    for (const auto& row : tables().paddleSkills)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(row[c], 0);
    EXPECT_EQ(selectedRows("LMDTextListBox3"), V{});
}

// Passing through a bank button that is off (with the mouse or Tab) chooses no bank: the boxes
// keep showing the entered bank, and a paddle change still reaches that bank's row.
TEST_F(EliteTest, FocusOnABankThatIsOffKeepsTheShownBank) {
    banks(3, 0, 0);
    focus("XBOXElite_1");
    pickPaddle(1, 8);
    focus("XBOXElite_2");
    EXPECT_EQ(tables().currentModifier, 1);
    EXPECT_EQ(paddleIndexes(), (V{8, 0, 0, 0}));
    pickPaddle(2, 12);
    EXPECT_EQ(tables().paddleSkills[1][2], 12);
    EXPECT_EQ(selectedRows("LMDTextListBox3"), (V{0, 8, 12}));
}

TEST_F(EliteTest, BankBackOnItsOffEntryEmptiesThePaddles) {
    banks(0, 4, 0);
    focus("XBOXElite_2");
    pickPaddle(2, 11);
    EXPECT_EQ(paddleIndexes(), (V{0, 11, 0, 0}));
    EXPECT_EQ(paddleColors(), (C{colors::clAqua, colors::clAqua, colors::clAqua, colors::clAqua}));

    select("XBOXElite_2", 0);
    EXPECT_EQ(at("LMD_Img_2").listIndex, 20);
    EXPECT_EQ(at("XBOXElite_2").color, W);
    EXPECT_EQ(tables().currentModifier, 0);
    EXPECT_EQ(paddleIndexes(), (V{-1, -1, -1, -1}));
    EXPECT_EQ(paddleColors(), (C{W, W, W, W}));
    EXPECT_EQ(tables().paddleSkills[2][2], 11) << "the table keeps the bank's skills";
}

// The switch button is bound to bank 3's handlers but is no bank button: its change and its
// focus leave the current bank and the paddle boxes as they are, with bank 3 in use or off, so
// the next paddle change still goes to the bank the boxes show.
TEST_F(EliteTest, SwitchButtonLeavesTheCurrentBankAndThePaddleBoxes) {
    for (int bank3 : {2, 0}) {
        SCOPED_TRACE(bank3);
        tables().paddleSkills = {};
        banks(0, 0, bank3);
        select("XBOXElite_1", 4);
        pickPaddle(4, 12);
        const std::int32_t lamp3 = at("LMD_Img_3").listIndex;
        const std::int32_t device = at("LMD_BX_Device").listIndex;

        select("XBOXElite_4", 7);
        focus("XBOXElite_4");
        EXPECT_EQ(tables().currentModifier, 1);
        EXPECT_EQ(paddleIndexes(), (V{0, 0, 0, 12}));
        EXPECT_EQ(paddleColors(), (C(4, colors::clLime)));
        EXPECT_EQ(at("LMD_Img_3").listIndex, lamp3);
        EXPECT_EQ(at("LMD_BX_Device").listIndex, device);

        pickPaddle(1, 30);
        EXPECT_EQ(at("XBOXElite_3").color, W) << "leaving the switch button whitens bank 3's combo";
        EXPECT_EQ(tables().paddleSkills[1][1], 30);
        EXPECT_EQ(tables().paddleSkills[3][1], 0);
    }
}

// A bank button wears its bank's colour while it holds the focus with its bank in use, or when
// its bank was just picked (its button changed, its lamp clicked); the focus leaving it turns it
// white, and a console pick changes no colour but that of a button it switches off. So a re-entry
// of the banks in use, which gives each button the focus in turn, leaves only the last one tinted,
// and giving the focus to the button that has it changes nothing.
TEST_F(EliteTest, OnlyTheBankButtonThatHasTheFocusOrWasJustPickedIsTinted) {
    constexpr std::uint32_t L = colors::clLime, A = colors::clAqua, F = colors::clFuchsia;
    click("LMD_UseModifiers");
    for (int n = 1; n <= 3; ++n) {
        const std::string bank = "XBOXElite_" + std::to_string(n);
        focus(bank.c_str());
        select(bank.c_str(), n + 1);
    }
    EXPECT_EQ(bankColors(), (C{W, W, F}));
    focus("XBOXElite_1");
    EXPECT_EQ(bankColors(), (C{L, W, W}));
    focus("LMD_Img_2");
    EXPECT_EQ(bankColors(), (C{W, W, W}));
    click("LMD_Img_2");
    EXPECT_EQ(bankColors(), (C{W, A, W}));
    EXPECT_EQ(tables().currentModifier, 2);
    // A console pick, whose refill runs the change handler of every bank button, shows no other
    // bank: the buttons keep their colours, but for one that the new console switches off.
    click("LMDImg_PS4");
    EXPECT_EQ(bankColors(), (C{W, A, W}));
    EXPECT_EQ(tables().currentModifier, 2);
    click("LMDImg_XB1");
    focus("XBOXElite_2");
    select("XBOXElite_2", 22);  // the paddle XB1_PR1, which the Xbox 360 lacks
    EXPECT_EQ(bankColors(), (C{W, A, W}));
    click("LMDImg_XB360");
    ASSERT_EQ(at("XBOXElite_2").itemIndex, -1);
    EXPECT_EQ(bankColors(), (C{W, W, W}));
    click("LMDImg_XB1");
    select("XBOXElite_2", 3);

    click("LMD_OnlyPaddles");
    click("LMD_StoreBtns");
    EXPECT_EQ(bankColors(), (C{W, W, F}));
    EXPECT_EQ(session_.focused(), &at("XBOXElite_3"));
    EXPECT_EQ(at("LMD_BX_Device").listIndex, 34);
    at("LMD_BX_Device").listIndex = 1;
    focus("XBOXElite_3");  // has the focus already: no handler runs
    EXPECT_EQ(at("LMD_BX_Device").listIndex, 1);
    EXPECT_EQ(bankColors(), (C{W, W, F}));
}

TEST_F(EliteTest, LampClickShowsItsBank) {
    banks(5, 6, 0);
    click("LMD_Img_1");
    EXPECT_EQ(tables().currentModifier, 1);
    EXPECT_EQ(at("LMD_BX_Device").listIndex, 32);
    EXPECT_EQ(at("XBOXElite_1").color, colors::clLime);
    click("LMD_Img_3");  // bank 3 is off
    EXPECT_EQ(tables().currentModifier, 0);
    EXPECT_EQ(at("LMD_Img_3").listIndex, 20);
    EXPECT_EQ(paddleIndexes(), (V{-1, -1, -1, -1}));
}

TEST_F(EliteTest, ModeSwitchesShowTheirControlsAndPaddleSkills) {
    banks(0, 2, 3);
    pickPaddle(1, 12);  // bank 3, the last bank changed
    click("LMD_OnlyPaddles");
    EXPECT_EQ(at("LMDImg_Modifiers").listIndex, 28);
    EXPECT_EQ(at("LMD_BX_Device").listIndex, 35);
    for (const char* hidden :
         {"LMDImg_Panel_Modifers", "XBOXElite_1", "XBOXElite_2", "XBOXElite_3", "XBOXElite_4",
          "LMD_Img_1", "LMD_Img_2", "LMD_Img_3", "LMDImg_ModifBtn"})
        EXPECT_FALSE(at(hidden).visible) << hidden;
    EXPECT_EQ(paddleIndexes(), (V{0, 0, 0, 0}));
    EXPECT_EQ(paddleColors(), (C{W, W, W, W}));

    pickPaddle(4, 44);
    EXPECT_EQ(tables().paddleSkills[0][4], 44);
    EXPECT_EQ(selectedRows("LMDTextListBox3"), (V{0, 44}));

    const std::string switchHint = at("XBOXElite_4").hint;
    click("LMD_StoreBtns");
    EXPECT_EQ(at("LMDImg_Modifiers").listIndex, 29);
    EXPECT_EQ(at("LMDImg_Panel_Modifers").listIndex, 30);
    for (const char* shown :
         {"LMDImg_Panel_Modifers", "XBOXElite_1", "XBOXElite_4", "LMD_Img_3", "LMDImg_ModifBtn"})
        EXPECT_TRUE(at(shown).visible) << shown;
    EXPECT_EQ(at("XBOXElite_1").hint, "Switch Button");
    EXPECT_EQ(at("XBOXElite_4").hint, switchHint) << "the switch button keeps its hint";
    // Banks 2 and 3 are re-entered in order; the last one stays shown and holds the focus.
    EXPECT_EQ(tables().currentModifier, 3);
    EXPECT_EQ(paddleIndexes(), (V{12, 0, 0, 0}));
    EXPECT_EQ(session_.focused(), &at("XBOXElite_3"));
    EXPECT_EQ(at("LMD_BX_Device").listIndex, 34);

    click("LMD_UseModifiers");
    EXPECT_EQ(at("LMDImg_Modifiers").listIndex, 27);
    EXPECT_EQ(at("LMDImg_Panel_Modifers").listIndex, 26);
    EXPECT_FALSE(at("XBOXElite_4").visible);
    EXPECT_FALSE(at("LMDImg_ModifBtn").visible);
    EXPECT_EQ(at("XBOXElite_2").hint, "Modifier Button");
}

// A console pick never costs a paddle skill: in every mode the paddle boxes keep what the user
// put in them, in their colours, and the current bank stays, also when the bank button and the
// switch button hold paddles that the next console lacks.
TEST_F(EliteTest, AConsolePickLeavesThePaddleBoxes) {
    const struct {
        const char* mode;
        std::function<void()> fill;
        V boxes;
        std::uint32_t color;
    } cases[] = {
        {"LMD_OnlyPaddles",
         [this] {
             pickPaddle(2, 9);
             pickPaddle(4, 20);
         },
         {0, 9, 0, 20},
         W},
        {"LMD_UseModifiers",
         [this] {
             focus("XBOXElite_2");
             select("XBOXElite_2", 6);
             pickPaddle(1, 7);
         },
         {7, 0, 0, 0},
         colors::clAqua},
        {"LMD_StoreBtns",
         [this] {
             focus("XBOXElite_1");
             pickPaddle(3, 15);
         },
         {0, 0, 15, 0},
         colors::clLime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        click("LMDImg_XB1");
        tables().paddleSkills = {};
        click("LMD_StoreBtns");
        focus("XBOXElite_1");
        select("XBOXElite_1", 22);  // paddle XB1_PR1 (item 0 is the off entry)
        focus("XBOXElite_4");
        select("XBOXElite_4", 24);  // paddle XB1_PL2
        click(c.mode);
        c.fill();
        ASSERT_EQ(paddleIndexes(), c.boxes);
        const std::int32_t current = tables().currentModifier;
        for (const char* console : {"LMDImg_PS4", "LMDImg_XB360", "LMDImg_XB1"}) {
            click(console);
            EXPECT_EQ(paddleIndexes(), c.boxes) << console;
            EXPECT_EQ(paddleColors(), C(4, c.color)) << console;
            EXPECT_EQ(tables().currentModifier, current) << console;
        }
        EXPECT_EQ(at("XBOXElite_1").itemIndex, -1) << "the Xbox 360 has no paddles";
    }
}

TEST_F(EliteTest, ClickingTheShownModeChangesNothing) {
    banks(0, 2, 0);
    focus("XBOXElite_2");
    focus("LMDSkills_1");  // whitens bank 2's button, leaves the bank shown
    at("LMDImg_Panel_Modifers").listIndex = 99;
    click("LMD_UseModifiers");
    EXPECT_EQ(at("LMDImg_Panel_Modifers").listIndex, 99);
    EXPECT_EQ(at("XBOXElite_2").color, W) << "no bank was re-entered";
    EXPECT_EQ(session_.focused(), &at("LMDSkills_1"));

    click("LMD_OnlyPaddles");
    at("LMD_BX_Device").listIndex = 1;
    click("LMD_OnlyPaddles");
    EXPECT_EQ(at("LMD_BX_Device").listIndex, 1);
}

TEST_F(EliteTest, HighlightCountsOnlyBanksInUse) {
    banks(1, 1, 1);
    pickPaddle(1, 3);  // bank 3 shown last
    click("LMD_Img_1");
    pickPaddle(2, 8);
    EXPECT_EQ(selectedRows("LMDTextListBox3"), (V{0, 3, 8}));
    select("XBOXElite_3", 0);  // a bank switched off: its skills leave the list at once
    EXPECT_EQ(selectedRows("LMDTextListBox3"), (V{0, 8}));
    click("LMD_Img_1");
    pickPaddle(2, 9);
    EXPECT_EQ(selectedRows("LMDTextListBox3"), (V{0, 9}));
}

// The only-paddles mode shows no bank. Back in a bank mode with no bank in use (a console pick
// took the shown bank's button away meanwhile), the paddle boxes, the device picture and the
// skills list show no bank, and a paddle change is stored in no bank.
TEST_F(EliteTest, BackFromOnlyPaddlesWithNoBankInUseNoBankIsShown) {
    banks(22, 0, 0);  // paddle XB1_PR1 (item 0 is the off entry)
    click("LMD_Img_1");
    click("LMD_OnlyPaddles");
    EXPECT_EQ(tables().currentModifier, 0);
    click("LMDImg_XB360");  // the Xbox 360 has no paddles
    ASSERT_EQ(at("XBOXElite_1").itemIndex, -1);
    click("LMD_UseModifiers");
    EXPECT_EQ(paddleColors(), (C{W, W, W, W}));
    EXPECT_EQ(at("LMD_BX_Device").listIndex, 36);
    pickPaddle(1, 9);
    for (int bank = 1; bank <= 3; ++bank) EXPECT_EQ(tables().paddleSkills[bank][1], 0) << bank;
    EXPECT_EQ(selectedRows("LMDTextListBox3"), V{});
}

}  // namespace
}  // namespace kw
