// Highlight lists, enable rules, additional-skill buttons and labels, and the "Refresh list"
// buttons, driven through user actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recording_platform.h"
#include "program/session.h"

namespace kw {
namespace {

using V = std::vector<int>;

class HighlightsTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, not the order listed here, so out_ must
    // stay declared before platform_ and platform_ before session_: each is handed to the next
    // while being constructed.
    HighlightsTest() : platform_(out_), session_(platform_) {}

    // Every helper finds a control by name in the session's model; a name the model lacks fails
    // there, not in the assertion.
    Control& at(const char* name) { return session_.model().at(name); }
    // Actions go through the session, so the control's handlers run. Writing a field directly, as
    // the last test does, skips them.
    void click(const char* name) { session_.click(at(name)); }
    void select(const char* name, int index) { session_.select(at(name), index); }
    void check(const char* name, bool on) { session_.check(at(name), on); }

    // Returns the indices whose selected flag is set, in ascending order, and an empty vector when
    // none is set. Tests can therefore compare against sorted literals.
    V selectedRows(const char* list) {
        V rows;
        const Control& c = at(list);
        for (std::size_t i = 0; i < c.selected.size(); ++i)
            if (c.selected[i]) rows.push_back(static_cast<int>(i));
        return rows;
    }
    // Selects one index in each named control, in the order given, firing each change handler in
    // turn.
    void selectAll(std::initializer_list<const char*> names, int index) {
        for (const char* n : names) select(n, index);
    }

    std::ostringstream out_;
    RecordingPlatform platform_;
    Session session_;
};

// Unlike the current-edition lists, the edition-16 list highlights row 0: five combos on item 0
// give {0, 20}, not {20}.
TEST_F(HighlightsTest, EditionSixteenListWithOptionalCombos) {
    selectAll({"Z16_Skills1", "Z16_Skills2", "Z16_Skills3", "Z16_Skills4", "Z16_Skills5"}, 0);
    select("Z16_Skills1", 20);  // "21. Fake Pass (Z 16)"
    EXPECT_EQ(selectedRows("LMDTextListBox2"), (V{0, 20}));

    // Item 2 of the one-way combo shows as row 17 once counted. Checking its box both enables it
    // and refreshes the list at once.
    select("Z16_OneDirSkills", 2);  // counted only while its box is checked
    EXPECT_EQ(selectedRows("LMDTextListBox2"), (V{0, 20}));
    check("LMDCheckBoxOneDir", true);
    EXPECT_TRUE(at("Z16_OneDirSkills").enabled);
    EXPECT_EQ(selectedRows("LMDTextListBox2"), (V{0, 17, 20})) << "18. Heel to Heel";

    check("LMDCheckBoxAdditionalSkills", true);
    // With the additional-skill box checked, item 4 of that combo appears as row 25.
    select("Z16_AdditionalSkills", 4);
    EXPECT_EQ(selectedRows("LMDTextListBox2"), (V{0, 17, 20, 25}));

    // Unchecking removes row 17 straight away, while rows from other combos stay.
    check("LMDCheckBoxOneDir", false);
    EXPECT_FALSE(at("Z16_OneDirSkills").enabled);
    EXPECT_EQ(selectedRows("LMDTextListBox2"), (V{0, 20, 25}));
}

TEST_F(HighlightsTest, FirstScannedRowOfEachList) {
    // The current-edition lists never highlight "0. None.", the edition-17 list does.
    selectAll({"cbbSkills0", "cbbSkills1", "cbbSkills2", "cbbSkills3", "cbbSkills4"}, 0);
    // Five combos on item 0 leave the list empty, since row 0 is never highlighted here.
    EXPECT_EQ(selectedRows("lst1"), V{});
    select("cbbSkills2", 12);
    select("cbbSkills4", 12);
    // Two combos on item 12 must yield a single row, not a repeated one.
    EXPECT_EQ(selectedRows("lst1"), V{12}) << "a skill chosen twice is highlighted once";

    selectAll({"Z17_skill1", "Z17_skill2", "Z17_skill3", "Z17_skill4", "Z17_skill5"}, 5);
    select("Z17_skill3", 0);
    EXPECT_EQ(selectedRows("LMDTextListBox4"), (V{0, 5}));
    // An index of -1 drops only that combo's row; the other four still give row 5.
    select("Z17_skill3", -1);
    EXPECT_EQ(selectedRows("LMDTextListBox4"), V{5}) << "no selection highlights nothing";

    select("Skill_2", 49);
    EXPECT_EQ(selectedRows("SkillsList_ZOTA18"), V{49});
}

TEST_F(HighlightsTest, ConditionalCombosCountWhileTheirSwitchIsOn) {
    // Both conditional combos are picked while their switches are off. Only the default item 7 of
    // cbbSkills0 to 4 shows, and neither 9 nor 3 does.
    select("cbbSkills5", 9);
    select("cbbSkills6", 3);
    EXPECT_EQ(selectedRows("lst1"), V{7}) << "cbbSkills0 to 4 start on item 7";
    click("led_OneWaySkills");
    EXPECT_TRUE(at("cbbSkills5").enabled);
    EXPECT_EQ(selectedRows("lst1"), V{7}) << "a switch does not refresh the list";
    // The next combo change rebuilds the list, and cbbSkills5's item 9 now counts because its
    // switch is on.
    select("cbbSkills0", 7);
    EXPECT_EQ(selectedRows("lst1"), (V{7, 9}));
    click("led_OneWaySkills");
    EXPECT_FALSE(at("cbbSkills5").enabled);

    check("EnAdditSkill", true);
    EXPECT_TRUE(at("CBAddSkill").enabled);
    select("CBAddSkill", 30);
    // Only the last row is checked, because the list also holds rows from its other combos.
    EXPECT_EQ(selectedRows("LMDTextListBox4").back(), 30);
    check("EnOneDirSkill", true);
    EXPECT_TRUE(at("CBOneDirSkill").enabled);

    // The one-way list counts the combine skills whatever their switches say.
    ASSERT_FALSE(at("ledCombine3").ledValue);
    select("ComboSkill3", 45);
    EXPECT_EQ(selectedRows("LBOneWaySkills"), V{45});
}

TEST_F(HighlightsTest, EditionSixteenAdditionalSkillButtons) {
    struct Case {
        int skill;
        bool secondShown;
        int secondItem;
        const char* label;
    };
    // Each case gives a skill index, whether the second button and its label show, that button's
    // item, and the first label's caption. Skill 2 sets item 5 and skill 4 sets it back to 8, so
    // the item is not simply carried over.
    const Case cases[] = {{0, false, 8, "Double tap :"},
                          {1, true, 8, "Hold button :"},
                          {2, true, 5, "Hold button :"},
                          {4, true, 8, "Hold button :"}};
    // The second button starts on item 8, which is what skill 0 leaves in place while hiding it.
    select("cb_ControllerInput6", 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // The first button is reset to 0 before each pick, so seeing 7 afterwards proves the skill
        // change set it.
        select("cb_ControllerInput5", 0);
        select("Z16_AdditionalSkills", c.skill);
        EXPECT_EQ(at("cb_ControllerInput5").itemIndex, 7);
        EXPECT_EQ(at("cb_ControllerInput6").visible, c.secondShown);
        EXPECT_EQ(at("LMDLabel26").visible, c.secondShown);
        EXPECT_EQ(at("cb_ControllerInput6").itemIndex, c.secondItem);
        EXPECT_EQ(at("LMDLabel17").caption, c.label);
    }
    // No selection leaves everything as it was; a change of another slot touches no label.
    select("cb_ControllerInput5", 0);
    select("Z16_AdditionalSkills", -1);
    select("Z16_Skills3", 0);
    EXPECT_EQ(at("cb_ControllerInput5").itemIndex, 0);
    // The caption is still the one left by skill 4, the last case.
    EXPECT_EQ(at("LMDLabel17").caption, "Hold button :");
}

TEST_F(HighlightsTest, EditionSeventeenAdditionalSkillButtons) {
    select("CBAddSkill", 28);
    EXPECT_EQ(at("LMDLabel11").caption, "Press button :");
    // Item 28 puts the first button on item 6 here, but on item 5 in the main tab's test below.
    EXPECT_EQ(at("Z17_CtrInput5").itemIndex, 6);
    EXPECT_FALSE(at("Z17_CtrInput6").visible);
    EXPECT_FALSE(at("LMDLabel13").visible);
    EXPECT_EQ(at("Z17_CtrInput6").itemIndex, 8);

    select("CBAddSkill", 27);
    EXPECT_EQ(at("LMDLabel11").caption, "Hold button :");
    EXPECT_EQ(at("Z17_CtrInput5").itemIndex, 7);
    EXPECT_TRUE(at("Z17_CtrInput6").visible);
    EXPECT_TRUE(at("LMDLabel13").visible);
    EXPECT_EQ(at("Z17_CtrInput6").itemIndex, 8);

    select("CBAddSkill", 24);
    EXPECT_EQ(at("Z17_CtrInput6").itemIndex, 5);
    select("CBAddSkill", 22);
    EXPECT_EQ(at("LMDLabel11").caption, "Double tap :");
    EXPECT_FALSE(at("Z17_CtrInput6").visible);
    // Item 24 had set the second button to 5; hiding it for item 22 leaves that value unchanged.
    EXPECT_EQ(at("Z17_CtrInput6").itemIndex, 5) << "a hidden second button keeps its item";
    select("CBAddSkill", 21);
    EXPECT_EQ(at("LMDLabel11").caption, "Press button :");
}

TEST_F(HighlightsTest, MainTabAdditionalSkillButtons) {
    select("cbbSkills6", 22);
    EXPECT_EQ(at("lb_hold").caption, "double tap :");
    EXPECT_FALSE(at("Z17_CtrInput13").visible);
    EXPECT_FALSE(at("lb_press").visible);

    select("cbbSkills6", 24);
    EXPECT_TRUE(at("Z17_CtrInput13").visible);
    EXPECT_TRUE(at("lb_press").visible);
    EXPECT_EQ(at("Z17_CtrInput13").itemIndex, 5);
    EXPECT_EQ(at("Z17_CtrInput12").itemIndex, 7);
    EXPECT_EQ(at("lb_hold").caption, "hold");

    select("cbbSkills6", 28);
    EXPECT_EQ(at("Z17_CtrInput12").itemIndex, 5);
    EXPECT_EQ(at("Z17_CtrInput13").itemIndex, 8);
    EXPECT_FALSE(at("Z17_CtrInput13").visible);
    EXPECT_EQ(at("lb_hold").caption, "press");
    EXPECT_TRUE(at("lb_hold").visible);

    select("cbbSkills6", 21);
    EXPECT_EQ(at("lb_hold").caption, "press");
    // With no selection the main tab falls back to "hold" and shows lb_press again with caption
    // "press".
    select("cbbSkills6", -1);
    EXPECT_EQ(at("lb_hold").caption, "hold");
    EXPECT_TRUE(at("lb_press").visible);
    EXPECT_EQ(at("lb_press").caption, "press");
}

TEST_F(HighlightsTest, EachRefreshButtonRefreshesItsOwnTab) {
    struct Case {
        const char* button;
        const char* list;
    };
    const Case cases[] = {{"btn1", "lst1"},
                          {"LMDSpeedButton1", "LMDTextListBox4"},
                          {"LMDSpeedButton2", "SkillsList_ZOTA18"},
                          {"LMDSpeedButton3", "LBOneWaySkills"},
                          {"LMDSpeedButton14", "LMDTextListBox2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_TRUE(at(c.button).visible);
        EXPECT_EQ(at(c.button).caption, "Refresh list");
    }
    // Stale lists: a skill behind a switch turned on after it was picked, or (where no switch can
    // leave a list stale) a combo index planted without its change.
    at("Skill_3").itemIndex = 11;
    at("OW_Skill2").itemIndex = 12;
    at("Z16_Skills4").itemIndex = 13;
    // Each of these two picks happens before its switch is turned on, so it is not yet counted in
    // its list.
    select("cbbSkills6", 14);
    click("led_AddSkills");
    select("CBAddSkill", 15);
    check("EnAdditSkill", true);
    // expected[i] is the row that button i should add, in the same order as cases.
    const int expected[] = {14, 15, 11, 12, 13};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].button);
        const V before = selectedRows(cases[i].list);
        EXPECT_EQ(std::count(before.begin(), before.end(), expected[i]), 0);
        // All lists are recorded just before each click, so earlier clicks in the loop do not
        // affect the comparison.
        V others[std::size(cases)];
        for (std::size_t j = 0; j < std::size(cases); ++j) others[j] = selectedRows(cases[j].list);
        click(cases[i].button);
        const V after = selectedRows(cases[i].list);
        // After the click the row must appear exactly once, and every other tab's list must be
        // unchanged.
        EXPECT_EQ(std::count(after.begin(), after.end(), expected[i]), 1);
        for (std::size_t j = 0; j < std::size(cases); ++j) {
            if (j != i) { EXPECT_EQ(selectedRows(cases[j].list), others[j]) << cases[j].list; }
        }
    }
}

}  // namespace
}  // namespace kw
