/*
 * Builds the window's model from data::LayoutControls() and checks it against expectations written
 * out by hand: each control's kind and tab page, the starting values, the number fields, the LED
 * groups, the constants of src/data/controls.h, the refilled button choices and the handler
 * bindings. Names expands the compact name plans that the tables use. The LayoutTest fixture gives
 * every test its own freshly built Model. The last test instead drives a Session over a
 * RecordingPlatform, to see when a check box's click handler runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/consoles.h"
#include "data/layout.h"
#include "platform/recording_platform.h"
#include "program/session.h"
#include "text/text.h"

namespace kw {
namespace {

// Splits "a b c..3" into names; "prefixN..M" stands for prefixN to prefixM.
std::vector<std::string> Names(const std::string& plan) {
    // Names come out in the order of the plan, with each range expanded in place.
    std::vector<std::string> out;
    std::istringstream in(plan);
    // Words are split on whitespace, so a name can never hold a space.
    for (std::string word; in >> word;) {
        std::size_t dots = word.find("..");
        // A word without ".." is kept exactly as written, including any digits at its end.
        if (dots == std::string::npos) {
            out.push_back(word);
            continue;
        }
        // Walks back over the digits just before "..". For "Z17_CtrInput9..14" the walk stops at
        // the 't', which gives prefix "Z17_CtrInput", first 9 and last 14. The "17" is kept in the
        // prefix because the '_' and letters after it stop the walk.
        std::size_t digits = dots;
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(word[digits - 1]))) --digits;
        const std::string prefix = word.substr(0, digits);
        // If no digit stands before "..", this gets an empty string and std::stoi throws
        // std::invalid_argument.
        const int first = std::stoi(word.substr(digits, dots - digits));
        // std::stoi reads only the leading digits after "..", so "cbbSkills0..6" gives last = 6.
        const int last = std::stoi(word.substr(dots + 2));
        // The range is inclusive: "LMDImg_1..4" gives four names. If first is greater than last,
        // the range gives no names at all.
        for (int n = first; n <= last; ++n) out.push_back(prefix + std::to_string(n));
    }
    return out;
}

// gtest creates a new fixture object for each TEST_F, so a change made in one test (such as
// setLedValue) never carries into another.
class LayoutTest : public ::testing::Test {
protected:
    // The model is built from the same layout data that the program uses, so these tests pin that
    // data and not a copy of it.
    Model model_{data::LayoutControls()};
};

// The window's controls by page and kind.
TEST_F(LayoutTest, EveryControlExistsWithItsKindAndPage) {
    // One row per page and kind, with the control names as a Names plan. Page -1 is expected for
    // the form-level controls that belong to no tab page.
    const struct {
        int page;
        Kind kind;
        const char* names;
    } rows[] = {
        {-1, Kind::Form, "FormZOTA"},
        {-1, Kind::PageControl, "PageControl10"},
        {-1, Kind::StatusBar, "StatusBar1"},
        {-1, Kind::PopupMenu, "PopupMenu1 pmColors"},
        {-1, Kind::MenuItem, "Copy1 CopyAll1 Blue1 Red1 Green1 Pink1 SkyBlue1 Yellow1 White1"},
        {-1, Kind::Led, "cyAdvLed1"},
        {-1, Kind::Image,
         "img2 LMDImg_XB360 LMDImg_XB1 LMDImg_PS4 LMDImg_PS3 imgOsnova "
         "LMDLImage14 imgUpdate LMDLImage15"},
        {-1, Kind::Panel,
         "Panel6 pan_Penalty pan_Shot pan_TimedFinish panTimedFinesse pan_LowDriven"},
        {-1, Kind::Label, "LMDLabel38 LMDLabel39 LMDLabel40 LMDLabel65 LMDLabel58"},
        {0, Kind::Page, "ts1"},
        {0, Kind::ListCombo, "cbbSkills0..6 Z17_CtrInput9..14"},
        {0, Kind::Led,
         "led_OneWaySkills led_AddSkills led_OneTap led_DoubleTap OW_Skill_OneTap "
         "OW_Skill_DblTap ledLeftBtn ledRightBtn led_Color_Z18"},
        {0, Kind::Label, "lb_hold lb_press"},
        {0, Kind::TextList, "lst1"},
        {0, Kind::HiddenList, "LBZOTA20"},
        {1, Kind::Page, "TabSheet1"},
        {1, Kind::Image,
         "LMDImg_Modifiers LMD_Img_1..3 LMDImg_Panel_Modifers LMDImg_ModifBtn "
         "LMD_BX_Device LMDImg_1..4 LMD_UseModifiers LMD_OnlyPaddles LMD_StoreBtns"},
        {1, Kind::ListCombo, "XBOXElite_1..6 AditionalSkillLeft AditionalSkillRight"},
        {1, Kind::Led, "led_AditionalBtns led_TapBtn"},
        {1, Kind::PaddleCombo, "LMDSkills_1..4"},
        {1, Kind::TextList, "LMDTextListBox3"},
        {1, Kind::HiddenList, "ListBox_SkillsRun"},
        {1, Kind::SkinButton, "cyAdvSpeedButton1"},
        {2, Kind::ListCombo, "Skill_1_L Skill_1_R Skill_2 Skill_3 Skill_4 Z17_CtrInput15..22"},
        {2, Kind::TextList, "SkillsList_ZOTA18"},
        {2, Kind::HiddenList, "LBoxZ18combos"},
        {2, Kind::SkinButton, "cySkinButton2 cySkinButton6"},
        {3, Kind::ListCombo,
         "RS_Skill1..6 Z17_CtrInput24 Z17_CtrInput36 Z17_CtrInput31 "
         "Z17_CtrInput25 Z17_CtrInput30"},
        {3, Kind::Led,
         "ledModifier ledOnOff ledAlwaysON ledOneTapLS led_DoubleTapLS led_OneTapRS "
         "led_DoubleTapRS ledDisableRStick ledDisableModifier led_DisableRSBtn "
         "ledDisableSkillBtn led_RSSkillsColor"},
        {3, Kind::Label, "LMDLabel127"},
        {3, Kind::ColorCombo, "RS_ON RS_OFF"},
        {3, Kind::Image, "Brixom10 Brixom11 LMDLImage19"},
        {3, Kind::CheckBox, "ChkBoxCombine ChckBoxAddInstantSkills"},
        {3, Kind::HiddenList, "lbRStickSkills"},
        {3, Kind::SkinButton, "btn_RightStick cySkinButton8"},
        {4, Kind::ListCombo,
         "OW_Skill1..4 Z17_CtrInput26..29 cmboxExitLeft cmboxExitRight "
         "cb_ExitSkill1 cb_ExitSkill2 ComboSkill3 ComboSkill4"},
        {4, Kind::Led,
         "OneTap1..4 DoublTap1..4 ledBtnDisable ledBtnDisableSkill1..3 "
         "ledCombine3 ledCombine4"},
        {4, Kind::TextList, "LBOneWaySkills"},
        {4, Kind::HiddenList, "LBOneWay LBoxCombine"},
        {4, Kind::SkinButton, "btnOneWayGenerate cySkinButton9"},
        {5, Kind::PageControl, "LMDPageControl1"},
        {5, Kind::Led,
         "ledFullPower ledChipShoot led_LeftStickSens ledSprintFaster "
         "led_UltimateFinishing led_UF_Default led_UF_FullPower ledGroundPass "
         "ledTroughPass ledLobPass led_DoubleTapTrough led_DynamicFinishing"},
        {5, Kind::ListCombo, "Z17_CtrInput32 Z17_CtrInput33 Z17_CtrInput35"},
        {5, Kind::Edit,
         "ShotPower ChipShoot edtLS_Sens edtShotPowerIB edtFShotOB CurvyEdit6 "
         "CurvyEdit8..12"},
        {5, Kind::Memo, "memoFullPower memoChipShoot SyMemoRead SyntaxMemo2"},
        {5, Kind::SpeedButton, "LMDSpeedButton5 LMDSpeedButton6"},
        {6, Kind::Led, "led_Penalty led_PenaltyColor"},
        {6, Kind::Label, "LMDLabel48"},
        {6, Kind::ColorCombo, "Penalty_ON Penalty_OFF"},
        {6, Kind::Image, "Brixom6 Brixom7 img_Penalty"},
        {6, Kind::HiddenList, "lboxPenalty"},
        {6, Kind::SkinButton, "cySkinButton3 cySkinButton10"},
        {7, Kind::Led, "led_AddFK led_FKColor"},
        {7, Kind::Label, "LMDLabel47"},
        {7, Kind::ColorCombo, "FK_ON FK_OFF PenaltyON2"},
        {7, Kind::Image, "Brixom5 Brixom8 Brixom9 FK_Img"},
        {7, Kind::Panel, "pnlPenaltyON"},
        {7, Kind::Edit, "CurvyEdit1..4"},
        {7, Kind::Memo, "lboxFreeKick"},
        {7, Kind::SkinButton, "cySkinButton4 cySkinButton11"},
        {8, Kind::ListCombo, "cb_BL_1..8 cb_ControllerInput12..19"},
        {8, Kind::Led,
         "led_BlockMapedBtns led_DrivenShot cyAdvLed10 cyAdvLed9 led_TwoScripts "
         "led_FirstScript led_SecondScript led_SkillsStick"},
        {8, Kind::Edit, "CurvyEditLowDriven LMDEditShotPower LMDEdit1"},
        {8, Kind::CheckBox, "LMDLongShotPower"},
        {8, Kind::Label, "lblFirstScript lblSecondScript"},
        {8, Kind::Image, "imgButtonLayout"},
        {8, Kind::SkinButton, "ButtonLayout"},
        {9, Kind::Edit,
         "ShotPower_1..4 LMDFinesseShotPower TimedFinishEdt edtSecShot TF_Ping "
         "CurvyEdit5 CurvyEdit7 PingEdt"},
        {9, Kind::ColorCombo, "ShotColor_1..4"},
        {9, Kind::Image, "Brixom1..4 btnTimedFinishing"},
        {9, Kind::ListCombo, "Z17_CtrInput7 Z17_CtrInput34"},
        {9, Kind::CheckBox, "ChBox_AddPowerShot"},
        {9, Kind::Led,
         "led_FinessePowRestr led_TimedFinish led_TFInstant TF_PressSensitive "
         "TF_Instant led_PingTF led_TimedFinesse led_TFF led_UseDefault "
         "ledUseCustomBtn led_VMSpeed led_AddSkill"},
        {9, Kind::RadioGroup, "RGrVMSpeed"},
        {9, Kind::Memo, "SyntaxMemo1"},
        {9, Kind::SkinButton, "cySkinButton1 cySkinButton5"},
        {10, Kind::Led,
         "ledDefense ledTeammateCont ledOpenUpMOD ledBridge ledBridgeSkillSprintBtn "
         "ledBridgeSkillBtn"},
        {10, Kind::Label, "lablCOntain"},
        {10, Kind::ListCombo, "Z17_CtrInput23"},
        {10, Kind::Memo, "ZoneFunction"},
        {10, Kind::HiddenList, "lboxStepOverBoost"},
        {10, Kind::SkinButton, "cySkinButton12"},
        {11, Kind::ListCombo, "Z17_CtrInput8 LMDCelebration1..4"},
        {11, Kind::Led, "led_AddCelebrations led_AddCel1..4"},
        {11, Kind::Memo, "smemoCelebrate smemoAddCelebration"},
        {11, Kind::TextList, "LMDTextListBox1"},
        {11, Kind::SkinButton, "led_Celebrations cySkinButton13"},
        {12, Kind::Combo, "Z17_skill1..5 CBOneDirSkill CBAddSkill"},
        {12, Kind::LmdCheckBox, "EnOneDirSkill EnAdditSkill LMDCheckBox5"},
        {12, Kind::ListCombo, "Z17_CtrInput1..6"},
        {12, Kind::RadioGroup, "RadGrLeft RadGrOneDir"},
        {12, Kind::Label, "LMDLabel11 LMDLabel13"},
        {12, Kind::ColorCombo, "Color_1..5"},
        {12, Kind::TextList, "LMDTextListBox4"},
        {12, Kind::Image, "img_btn img_Generate img_copy img_clear"},
        {12, Kind::Memo, "SyntaxMemo17"},
        {12, Kind::HiddenList, "ListBoxCombos"},
        {13, Kind::Combo, "Z16_Skills1..5 Z16_OneDirSkills Z16_AdditionalSkills"},
        {13, Kind::LmdCheckBox, "LMDCheckBoxOneDir LMDCheckBoxAdditionalSkills LMDCheckBox8"},
        {13, Kind::RadioGroup, "RadGroup_OneDirectionZ16 LMDRadioGroupLEFT LMDRadioGroupRight"},
        {13, Kind::ListCombo, "cb_ControllerInput1..6"},
        {13, Kind::Label, "LMDLabel17 LMDLabel26"},
        {13, Kind::Edit, "LMDEdit28"},
        {13, Kind::ColorCombo, "DefultColor DefultColor1..4"},
        {13, Kind::TextList, "LMDTextListBox2"},
        {13, Kind::SpeedButton,
         "LMDSpBtn_Z16_Copy LMDSpBtn_Z16_Generate LMDSpeedButton104 "
         "LMDSpeedButton14"},
        {13, Kind::Memo, "SyntaxMemo13"},
        {13, Kind::HiddenList, "ListBox3 ListBox2 ListBoxCONS_1..4 LBox_CurrentControler"},
    };
    // Counts the names that were checked. The lower bound below fails if the plans expand to far
    // fewer names than the table seems to hold, for example when a range stops expanding.
    std::size_t checked = 0;
    for (const auto& row : rows) {
        for (const std::string& name : Names(row.names)) {
            SCOPED_TRACE(name);
            // find returns nullptr for an unknown name. The ASSERT then ends the whole test at the
            // first missing control, with that name in the trace.
            const Control* c = model_.find(name);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->name, name);  // exact spelling, not only the case-free match
            // On a mismatch, the control's actual kind is printed by name.
            EXPECT_EQ(c->kind, row.kind) << KindName(c->kind);
            EXPECT_EQ(c->page, row.page);
            ++checked;
        }
    }
    EXPECT_GT(checked, 380u);

    // The tab sheets of PageControl10 in page order with their captions.
    const char* tabs[] = {"ts1",        "TabSheet1", "TabSheet6", "TabSheet8", "TabSheet10",
                          "TabSheet11", "TabSheet7", "TabSheet9", "TabSheet2", "TabSheet4",
                          "TabSheet12", "TabSheet5", "TabSheet3", "TabSheet38"};
    // The tab sheets are not in name order. The index into tabs is the page number that each sheet
    // must carry, from 0 to 13.
    for (int page = 0; page < 14; ++page) {
        const Control& tab = model_.at(tabs[page]);
        EXPECT_EQ(tab.page, page) << tabs[page];
        EXPECT_EQ(tab.parent, "PageControl10") << tabs[page];
    }
    // Captions are compared exactly, with the double space, the leading and trailing spaces and
    // the letter case as the layout holds them.
    EXPECT_EQ(model_.at("TabSheet11").caption, "SPECIAL MODS");
    EXPECT_EQ(model_.at("TabSheet7").caption, "ZOTA  22 - PENALTYS");
    EXPECT_EQ(model_.at("TabSheet38").caption, " ZOTA 16 ");
    EXPECT_EQ(model_.at("LMDSheet3").caption, "ULTIMATE PASSING ");
}

// The number fields: every edit of the window holds a whole number, and no other control does.
TEST_F(LayoutTest, EveryEditIsANumberField) {
    // Lists every number field of the window. CurvyEdit1..12 covers both the page-5 and the page-7
    // CurvyEdits.
    const std::vector<std::string> fields = Names(
        "ShotPower ChipShoot edtLS_Sens edtShotPowerIB edtFShotOB CurvyEdit1..12 "
        "CurvyEditLowDriven LMDEditShotPower LMDEdit1 LMDEdit28 ShotPower_1..4 "
        "LMDFinesseShotPower TimedFinishEdt edtSecShot TF_Ping PingEdt");
    // The names are kept in lower case, so the check over all controls below matches them the way
    // the model does, without regard to case.
    std::set<std::string> expected;
    for (const std::string& name : fields) {
        const Control& c = model_.at(name);
        EXPECT_TRUE(c.numberField) << name;
        // The starting text of each field must already be a whole number, so the field holds a
        // valid value before any user input.
        EXPECT_TRUE(text::WholeNumber(c.text)) << name << " starts with " << c.text;
        expected.insert(ToLower(name));
    }
    for (const auto& c : model_.controls()) {
        // numberField must be set for the listed names and for no other control.
        EXPECT_EQ(c->numberField, expected.count(ToLower(c->name)) == 1) << c->name;
        // Together with the check above, this fails for any Edit that is left out of the list.
        if (c->kind == Kind::Edit) { EXPECT_TRUE(c->numberField) << c->name; }
    }
}

// The LEDs of each group share a parent and a group index, and the group starts with only its
// first member lit.
TEST_F(LayoutTest, LedGroupsShareAParentAndLightTheirFirstMember) {
    const struct {
        // The group index the layout gives these LEDs. The same index may come back under a
        // different parent.
        int group;
        const char* members;  // lit member first
        // When false, the group starts with none of its members lit.
        bool firstLit;
    } groups[] = {
        {18, "TF_PressSensitive TF_Instant", true},
        {55, "led_OneTap led_DoubleTap", true},
        {63, "led_FirstScript led_SecondScript", true},
        {67, "OW_Skill_OneTap OW_Skill_DblTap", true},
        {71, "OneTap1 DoublTap1", true},
        {72, "OneTap2 DoublTap3", true},
        {73, "OneTap3 DoublTap2", true},
        {74, "OneTap4 DoublTap4", true},
        {81, "ledOneTapLS led_DoubleTapLS", true},
        {82, "led_OneTapRS led_DoubleTapRS", true},
        {83, "cyAdvLed10 cyAdvLed9", true},
        {84, "led_UseDefault ledUseCustomBtn", true},
        {97, "led_UF_Default led_UF_FullPower", true},
        {97, "led_DoubleTapTrough", false},
        {113, "ledModifier ledOnOff ledAlwaysON", true},
        {167, "ledBridgeSkillSprintBtn ledBridgeSkillBtn", true},
    };
    // Exact names of every LED in a group. Any LED not in this set must have group index 0.
    std::set<std::string> grouped;
    // The key is the pair of parent (lower case) and group index, so index 97 may appear twice
    // under two different parents. A repeated pair under the same parent fails.
    std::set<std::pair<std::string, int>> groupKeys;
    for (const auto& g : groups) {
        const std::vector<std::string> members = Names(g.members);
        // The first member's parent is the parent that every other member must share.
        const std::string parent = model_.at(members[0]).parent;
        // insert returns false in .second when the pair is already present, which means a group is
        // listed twice.
        EXPECT_TRUE(groupKeys.insert({ToLower(parent), g.group}).second) << members[0];
        for (std::size_t i = 0; i < members.size(); ++i) {
            SCOPED_TRACE(members[i]);
            const Control& led = model_.at(members[i]);
            EXPECT_EQ(led.kind, Kind::Led);
            EXPECT_EQ(led.groupIndex, g.group);
            EXPECT_EQ(led.parent, parent);
            // Only member 0 of a group with firstLit set starts lit. For the second group-97 row,
            // led_DoubleTapTrough starts unlit.
            EXPECT_EQ(led.ledValue, i == 0 && g.firstLit);
            // No group may be left with all of its LEDs off.
            EXPECT_FALSE(led.allowAllOff);
            grouped.insert(members[i]);
        }
    }
    // The two group-97 sets sit on different pages of the special-mods page control.
    EXPECT_NE(model_.at("led_UF_Default").parent, model_.at("led_DoubleTapTrough").parent);
    // Every other LED switches freely.
    for (const auto& c : model_.controls()) {
        // grouped holds exact spellings, which match c->name because the table uses the layout's
        // own names.
        if (c->kind == Kind::Led && !grouped.count(c->name)) {
            EXPECT_EQ(c->groupIndex, 0) << c->name;
        }
    }

    // Lighting one member of a set puts out only its own partner.
    model_.setLedValue("cyAdvLed9", true);
    EXPECT_FALSE(model_.ledValue("cyAdvLed10"));
    // led_DoubleTapTrough has group index 97 like led_UF_Default, but a different parent.
    // led_UF_Default staying lit shows that a group is formed by parent and index together.
    model_.setLedValue("led_DoubleTapTrough", true);
    EXPECT_TRUE(model_.ledValue("led_UF_Default"));
}

// Pins the starting state of a sample of controls across every kind.
TEST_F(LayoutTest, StartingValuesOfTheControls) {
    // Pickers: items by list label, index, tag.
    EXPECT_EQ(model_.at("cbbSkills3").items, model_.at("cbbSkills1").items);
    // shownText is the text in the picker's box, which here is the list label of the item it
    // shows.
    EXPECT_EQ(model_.at("cbbSkills3").shownText, "7. Drag Back Universal");
    EXPECT_EQ(model_.at("cbbSkills3").tag, 3);
    // cbbSkills0 and Skill_1_L hold different text at index 42, so they are filled from separate
    // item lists.
    EXPECT_EQ(model_.item("cbbSkills0", 42), "42. Boosted Dierctional Nutmeg");
    EXPECT_EQ(model_.item("Skill_1_L", 42), "42. Boosted Directional Nutmeg");
    // Items keep their trailing spaces, so comparisons must include them.
    EXPECT_EQ(model_.item("Skill_1_L", 4), "4. Rainbow ");
    EXPECT_EQ(model_.at("cbbSkills5").count(), 15);
    EXPECT_FALSE(model_.at("cbbSkills5").enabled);
    EXPECT_EQ(model_.at("cbbSkills6").count(), 29);
    EXPECT_EQ(model_.at("ComboSkill4").count(), 46);
    EXPECT_EQ(model_.at("Skill_4").tag, 6);
    EXPECT_EQ(model_.at("RS_Skill6").tag, 1);
    // Compares Z16_Skills2 to Z16_Skills5 with Z16_Skills3. At n = 3 the control is compared with
    // itself.
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(model_.lines("Z16_Skills3"), model_.lines("Z16_Skills" + std::to_string(n)));
    EXPECT_EQ(model_.at("Z16_Skills3").count(), 21);
    // An itemIndex of -1 means no item is selected.
    EXPECT_EQ(model_.at("Z16_Skills3").itemIndex, -1);
    EXPECT_EQ(model_.item("Z16_OneDirSkills", 0), "16. Fake Shot");
    EXPECT_EQ(model_.item("CBAddSkill", 30), "30. Ball Roll Speed Boost");
    // The shown text must equal the item at index 2 of the same list.
    EXPECT_EQ(model_.at("LMDCelebration3").shownText, model_.item("LMDCelebration3", 2));
    EXPECT_EQ(model_.item("LMDCelebration1", 0), "1. Thumb Suck      ");
    // selectedText gives the text of the current choice of a radio group or combo.
    EXPECT_EQ(model_.selectedText("RGrVMSpeed"), "Default.");
    EXPECT_EQ(model_.selectedText("LMDRadioGroupRight"), "Double Click");
    EXPECT_EQ(model_.selectedText("cmboxExitRight"), "RIGHT");

    // Button choices: the 21 or the 25 Xbox One buttons with the layout's index.
    EXPECT_EQ(model_.at("cb_BL_4").count(), 21);
    EXPECT_EQ(model_.selectedText("cb_BL_4"), "XB1_B");
    EXPECT_EQ(model_.selectedText("cb_BL_6"), "XB1_A");
    EXPECT_EQ(model_.at("Z17_CtrInput28").count(), 25);
    EXPECT_EQ(model_.selectedText("Z17_CtrInput28"), "XB1_LS");
    EXPECT_EQ(model_.selectedText("Z17_CtrInput23"), "XB1_XBOX");
    // XBOXElite_2 starts on item 6 with a white colour and a hint, while XBOXElite_4 starts hidden
    // with a silver colour.
    const Control& bank = model_.at("XBOXElite_2");
    EXPECT_EQ(bank.count(), 25);
    EXPECT_EQ(bank.itemIndex, 6);
    EXPECT_EQ(bank.color, colors::clWhite);
    EXPECT_EQ(bank.hint, "Modifier Button");
    EXPECT_FALSE(model_.visible("XBOXElite_4"));
    EXPECT_EQ(model_.at("XBOXElite_4").color, colors::clSilver);

    // Colour combos: the seven colours and no selection.
    EXPECT_EQ(model_.at("ShotColor_2").itemIndex, -1);
    EXPECT_EQ(model_.at("ShotColor_2").count(), 7);
    // Tags differ between the colour combos, so each combo carries its own number in the tag.
    EXPECT_EQ(model_.at("Color_1").tag, 5);
    EXPECT_EQ(model_.at("Color_4").tag, 3);
    EXPECT_FALSE(model_.visible("DefultColor2"));
    // A colour combo's item k names the colour that colour statement k lights (LED 1 blue,
    // LED 2 red, LED 3 green, LED 4 pink): the scripts print it beside the statement.
    const std::pair<const char*, const char*> named[] = {
        {"colorled(2,0,0,0);", "clBlue"},    {"colorled(0,2,0,0); ", "clRed"},
        {"colorled(0,0,2,0); ", "clLime"},   {"colorled(0,0,0,2); ", "clFuchsia"},
        {"colorled(2,0,2,0);", "clSkyBlue"}, {"colorled(0,2,2,0);", "clYellow"},
        {"colorled(2,2,2,2);", "clWhite"}};
    // Pairs item k of ListBox2 with item k of ShotColor_2. Some statements end in a space, and the
    // comparison keeps it.
    for (std::size_t k = 0; k < std::size(named); ++k) {
        EXPECT_EQ(model_.at("ListBox2").items[k], named[k].first) << k;
        EXPECT_EQ(model_.at("ShotColor_2").items[k], named[k].second) << k;
    }

    // Highlight lists: rows as the highlight rules count them, focus on row 0; all but the
    // celebrations mark the skills in use.
    const struct {
        const char* list;
        int rows;
        bool marks = true;
    } lists[] = {{"lst1", 50},
                 {"LMDTextListBox3", 50},
                 {"SkillsList_ZOTA18", 54},
                 {"LBOneWaySkills", 52},
                 {"LMDTextListBox4", 31},
                 {"LMDTextListBox2", 27},
                 {"LMDTextListBox1", 81, false}};
    for (const auto& l : lists) {
        const Control& c = model_.at(l.list);
        EXPECT_EQ(c.count(), l.rows) << l.list;
        EXPECT_EQ(c.marksInUse, l.marks) << l.list;
        EXPECT_EQ(c.itemIndex, 0) << l.list;
        // Focus sits on row 0, yet no row is selected: the count of true flags in selected is 0.
        EXPECT_EQ(std::count(c.selected.begin(), c.selected.end(), true), 0) << l.list;
    }
    // SkillsList_ZOTA18 counts 54 rows, and its last row, index 53, is empty.
    EXPECT_EQ(model_.item("SkillsList_ZOTA18", 53), "");

    // Hidden lists and memos carry the fixed data.
    EXPECT_EQ(model_.at("ListBoxCONS_3").count(), 30);
    EXPECT_EQ(model_.item("ListBoxCONS_2", 1), "XB360_BACK   ");
    EXPECT_EQ(model_.at("LBox_CurrentControler").count(), 0);
    // Memo lines keep their leading indentation exactly.
    EXPECT_EQ(model_.item("memoFullPower", 5), "    wait(160);");
    EXPECT_EQ(model_.at("memoFullPower").count(), 7);
    EXPECT_EQ(model_.at("lboxFreeKick").count(), 157);
    EXPECT_FALSE(model_.visible("SyMemoRead"));
    // A memo that looks empty still holds one line made of a single space.
    EXPECT_EQ(model_.lines("SyntaxMemo1"), LineList{" "});
    EXPECT_FALSE(model_.visible("SyntaxMemo1"));
    EXPECT_TRUE(model_.visible("SyntaxMemo17"));

    // Switches, edits, pictures, panels, labels.
    EXPECT_TRUE(model_.ledValue("led_TapBtn"));
    EXPECT_TRUE(model_.ledValue("ledBtnDisableSkill2"));
    EXPECT_TRUE(model_.ledValue("led_SkillsStick"));
    EXPECT_FALSE(model_.visible("led_SkillsStick"));
    EXPECT_FALSE(model_.at("led_TFInstant").enabled);
    // Edits start with their layout text, which is a whole number, as the number-field test
    // requires.
    EXPECT_EQ(model_.text("ShotPower_4"), "420");
    EXPECT_EQ(model_.text("CurvyEdit12"), "350");
    // listIndex is the index of the picture the image control shows from its image list.
    EXPECT_EQ(model_.at("LMDImg_Modifiers").listIndex, 27);
    EXPECT_EQ(model_.at("btnTimedFinishing").listIndex, 77);
    EXPECT_EQ(model_.at("LMDLImage19").listIndex, 79);
    EXPECT_FALSE(model_.visible("LMD_Img_2"));
    EXPECT_EQ(model_.at("pan_TimedFinish").color, colors::clRed);
    EXPECT_EQ(model_.at("pnlPenaltyON").color, colors::clWhite);
    EXPECT_FALSE(model_.visible("pnlPenaltyON"));
    EXPECT_EQ(model_.at("lablCOntain").caption, "Teammate contain OFF");
    EXPECT_FALSE(model_.visible("lblSecondScript"));
    EXPECT_EQ(model_.at("LMDLongShotPower").caption, "max shot power");
    EXPECT_FALSE(model_.at("LMDSpBtn_Z16_Copy").enabled);
    EXPECT_FALSE(model_.visible("cySkinButton5"));
    EXPECT_EQ(model_.at("cySkinButton12").hint, "Open default Browser and watch Tutorial");
    // left and top give the edit's position as the layout places it.
    EXPECT_EQ(model_.at("CurvyEdit3").left, 416);
    EXPECT_EQ(model_.at("CurvyEdit3").top, 221);

    // Menus: their items in order, and which controls open them.
    std::vector<std::string> colourItems;
    for (const auto& c : model_.controls())
        if (c->kind == Kind::MenuItem && c->parent == "pmColors") colourItems.push_back(c->caption);
    EXPECT_EQ(colourItems, (std::vector<std::string>{"Blue", "Red", "Green", "Pink", "SkyBlue",
                                                     "Yellow", "White"}));
    EXPECT_EQ(model_.at("CopyAll1").caption, "Copy All");
    // These pickers and highlight lists name the popup menu they open. Both plans are expanded
    // with Names.
    for (const std::string& name : Names("cbbSkills0..6 Skill_1_L Skill_2 RS_Skill1..6 OW_Skill4 "
                                         "ComboSkill3"))
        EXPECT_EQ(model_.at(name).popupMenu, "pmColors") << name;
    for (const std::string& name : Names("lst1 SkillsList_ZOTA18 LBOneWaySkills LMDTextListBox4 "
                                         "LMDTextListBox1"))
        EXPECT_EQ(model_.at(name).popupMenu, "PopupMenu1") << name;
}

// The named controls (data/controls.h) and the layout name the same controls: each constant is a
// control of the layout, with its exact name, and each control of the layout has one constant.
TEST_F(LayoutTest, EveryNamedControlIsAControlOfTheLayout) {
    // The header is read from the source tree next to the tests, so this checks the file as
    // written and not as compiled.
    std::ifstream header(std::string(KW_TEST_DIR) + "/../src/data/controls.h");
    ASSERT_TRUE(header) << "cannot read src/data/controls.h";
    // Only lines of exactly this form, from the start of the line, count as constants. A constant
    // written any other way is not seen by this test.
    const std::regex constant(R"re(^inline constexpr Name (\w+) = "([^"]*)";)re");
    // Keyed by exact window name, so a control whose constant spells it in a different case still
    // counts as having no constant.
    std::map<std::string, std::string> constantOf;  // window name -> the constant
    for (std::string line; std::getline(header, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, constant)) continue;
        const Control* c = model_.find(m[2].str());
        // find may match without regard to case, so the name is compared as well, to demand the
        // layout's exact spelling.
        EXPECT_TRUE(c != nullptr && c->name == m[2].str())
            << m[1] << " = \"" << m[2] << "\" is no control of the layout";
        // When the name is already present, emplace leaves the map unchanged and it->second holds
        // the constant found first.
        const auto [it, added] = constantOf.emplace(m[2].str(), m[1].str());
        EXPECT_TRUE(added) << m[2] << " is named twice: " << it->second << " and " << m[1];
    }
    for (const auto& c : model_.controls())
        EXPECT_TRUE(constantOf.count(c->name)) << c->name << " has no named constant";
}

// A console pick refills the button choices of data::RefilledButtonChoices(): every list combo
// that the layout fills with the Xbox One's identifiers, but the Elite tab's additional
// double-click buttons, which keep them.
TEST_F(LayoutTest, TheRefilledButtonChoicesAreTheLayoutsButtonChoices) {
    // Collects the canonical names through at, so the set compares with the names from controls()
    // even if the list spells a name differently.
    std::set<std::string> refilled;
    for (std::string_view name : data::RefilledButtonChoices()) {
        const Control& c = model_.at(name);
        EXPECT_EQ(c.kind, Kind::ListCombo) << name;
        refilled.insert(c.name);
    }
    std::set<std::string> buttonChoices;
    for (const auto& c : model_.controls())
        if (c->kind == Kind::ListCombo && !c->items.empty() && c->items[0] == "XB1_XBOX")
            buttonChoices.insert(c->name);
    // XBOXElite_5 and XBOXElite_6 keep the Xbox One identifiers, so they drop out of the expected
    // set.
    buttonChoices.erase("XBOXElite_5");
    buttonChoices.erase("XBOXElite_6");
    EXPECT_EQ(refilled, buttonChoices);
}

// Each binding must name a control of the layout whose handler for that event is the bound name,
// and the name must end in the event's suffix.
TEST(LayoutBindingsTest, EveryBindingNamesAControlAndAHandlerForItsEvent) {
    // Every handler name ends in its event's suffix. MouseLeave pairs with "MouseExit", not
    // "MouseLeave".
    const std::map<Event, std::string> suffix = {
        {Event::Click, "Click"},           {Event::Change, "Change"},
        {Event::Enter, "Enter"},           {Event::Exit, "Exit"},
        {Event::MouseDown, "MouseDown"},   {Event::MouseUp, "MouseUp"},
        {Event::MouseEnter, "MouseEnter"}, {Event::MouseLeave, "MouseExit"}};
    Model model(data::LayoutControls());
    // Keyed by lower-case control and event, so binding the same event twice under different
    // letter cases also fails.
    std::set<std::pair<std::string, Event>> seen;
    for (const data::Binding& b : data::HandlerBindings()) {
        SCOPED_TRACE(b.control + " -> " + b.handler);
        const Control* c = model.find(b.control);
        ASSERT_NE(c, nullptr);
        // handler(event) returns the handler name that the model holds for that event.
        EXPECT_EQ(c->handler(b.event), b.handler);
        EXPECT_TRUE(seen.insert({ToLower(b.control), b.event}).second) << "bound twice";
        const std::string& end = suffix.at(b.event);
        // The ASSERT keeps the substr below from starting at an offset past the end when the name
        // is too short.
        ASSERT_GT(b.handler.size(), end.size());
        EXPECT_EQ(b.handler.substr(b.handler.size() - end.size()), end);
        // Handler names may hold only letters, digits and '_'.
        for (char ch : b.handler)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_');
    }
    // Controls and handlers that the window binds in more than one place.
    EXPECT_EQ(model.at("XBOXElite_4").handler(Event::Change), "XBOXElite_3Change");
    EXPECT_EQ(model.at("XBOXElite_4").handler(Event::Exit), "XBOXElite_3Exit");
    EXPECT_EQ(model.at("led_AddCel3").handler(Event::Click), "TF_InstantClick");
    EXPECT_EQ(model.at("LMDLImage15").handler(Event::MouseUp), "imgUpdateMouseUp");
    EXPECT_EQ(model.at("img_Generate").handler(Event::Click), "LMDSpBtnZOTA17Click");
    EXPECT_EQ(model.at("edtFShotOB").handler(Event::Change), "ShotPowerChange");
    EXPECT_EQ(model.at("LMDLabel65").handler(Event::Click), "LMDLabel40Click");
    // Adds one for each control whose click handler is TF_InstantClick. There are 13 of them.
    int tfInstant = 0;
    for (const auto& c : model.controls())
        tfInstant += c->handler(Event::Click) == "TF_InstantClick";
    EXPECT_EQ(tfInstant, 13);
}

// Counts the runs of the probe handler. The test resets it before it clicks.
int probeRuns = 0;
// The probe handler, bound by name in the check box test. Each run adds one to probeRuns.
KW_HANDLER(LayoutTestProbeClick) { ++probeRuns; }

// The colour boxes of the older-edition tabs are LMD check boxes bound by their click event: a
// user's click runs it, a value set from code does not (that runs only a change handler).
TEST(LayoutCheckBoxTest, AnLmdCheckBoxRunsItsClickHandlerOnlyForTheUser) {
    // The recording platform writes into out, so the session runs without a real window.
    std::ostringstream out;
    RecordingPlatform platform(out);
    Session session(platform);
    // at returns a reference, so on, click and check act on the model's own control.
    Control& box = session.model().at("LMDCheckBox8");
    ASSERT_EQ(box.kind, Kind::LmdCheckBox);
    ASSERT_EQ(box.handler(Event::Click), "LMDCheckBox8Click");
    // Binds the click event to the probe, so the test can count each run. The ASSERT above has
    // already checked the original binding.
    box.on(Event::Click, "LayoutTestProbeClick");
    probeRuns = 0;
    // A user's click leaves the box checked and runs the probe once.
    session.click(box);
    EXPECT_TRUE(box.checked);
    EXPECT_EQ(probeRuns, 1);
    // A check through the session that changes the value runs the click handler again.
    session.check(box, false);
    EXPECT_EQ(probeRuns, 2);
    session.check(box, false);  // no change, no handler
    EXPECT_EQ(probeRuns, 2);
    // Setting the value directly on the model does not run the click handler.
    session.model().setChecked(box, true);
    EXPECT_EQ(probeRuns, 2);
}

}  // namespace
}  // namespace kw
