// The edition-16 tab's generate button, driven like a user: choices made through the session,
// a click on LMDSpBtn_Z16_Generate, the script read back from the tab's script view SyntaxMemo13.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "blocks/writer.h"
#include "platform/recording_platform.h"
#include "program/session.h"
#include "support/generator_fixture.h"
#include "support/script_checker.h"
#include "support/script_compare.h"

namespace kw {
namespace {

using test::After;
using test::Around;
using test::Between;
using test::Count;
using test::From;
using test::Has;
using test::Lines;
using test::SameLines;
using test::W;
using text::Blanks;
using text::Pad;
using text::Rule;

// Two slashes followed by Rule('-', 62). With one trailing blank it separates the head sections of
// the script. Indented by six blanks it frames the run-button headings.
const std::string kRule64 = "//" + Rule('-', 62);
// This line closes the ON / OFF mods branch. The run-button and shot-power checks end on it, so
// any change to what the generator writes after those blocks shows up there.
const std::string kMainEnd = W("     }// ON / OFF mods", 48);
// This line opens the all-skills branch of the main block. NotesBlockAndCombos searches from here
// so that it finds the main-block copy of the additional-skill heading rather than the notes copy
// at the head of the script.
const std::string kSkillsMode = W("   if(OnOffMods) { // all Skills mode", 48);

// Edition-16 helpers built on the base fixture's model and session. Every helper reads this tab's
// widget names.
class Edition16Test : public test::GeneratorTest {
protected:
    // Clicks the tab's generate button and returns the lines left in SyntaxMemo13. Tests call it
    // again after changing choices to get a fresh script.
    Lines generate() { return generateInView("LMDSpBtn_Z16_Generate", "SyntaxMemo13"); }
    // Ticks the box through the session, as a user's click would. Other tests instead set model
    // fields such as checked or itemIndex directly.
    void tick(std::string_view box) { session.check(model.at(box), true); }
    // Skill ids count from 1 and list rows from 0, so mark(16) reads row 15 of LMDTextListBox2.
    // AllFiveSlotsSet checks that this row reads "16.Fake Shot 3*".
    const std::string& mark(int id) { return model.item("LMDTextListBox2", id - 1); }
    // Uses the same id-minus-one offset into ListBox3, which holds the run statements. For
    // example, run(16) starts with the one-direction statement for FAKE_SHOT.
    const std::string& run(int id) { return model.item("ListBox3", id - 1); }
    // The combos section: after the direction combo, up to the zone function.
    Lines combos(const Lines& script) {
        // Between cuts out the lines from the end-of-directions marker up to the zone function
        // header.
        Lines section = Between(script, W("// end of DIRECTIONS", 64), "function get_Zone (X,Y) {");
        // Fewer than five lines cannot hold the three leading and two trailing lines dropped
        // below. In that case a sentinel line is returned, so comparisons fail visibly and no
        // iterator range is formed past the ends. Exactly five lines yields an empty list, which
        // is the no-skill case.
        if (section.size() < 5) return {"<not found>"};
        // The end of the direction combo (rule, 64 blanks), then a blank line before the zone
        // function.
        return Lines(section.begin() + 3, section.end() - 2);
    }
};

// The tab's skill combos start without a selection, so the first generation a user makes has no
// skill at all: every slot reads as none, the default skill is 0 with an empty comment, and the
// copy button comes on.
TEST_F(Edition16Test, FirstGenerationWithNoSkillPicked) {
    // Checks the premise first: ItemIndex -1 means the first slot combo starts without a
    // selection.
    ASSERT_EQ(-1, model.itemIndex("Z16_Skills1"));
    // The copy button stays off until a script has been generated.
    ASSERT_FALSE(model.at("LMDSpBtn_Z16_Copy").enabled);
    const Lines script = generate();
    EXPECT_TRUE(model.at("LMDSpBtn_Z16_Copy").enabled);
    // The summary line holds empty slot names between its separators.
    EXPECT_TRUE(Has(script, "///\\ //\\//\\//\\//\\"));
    EXPECT_TRUE(Has(script, "///\\ default Skill : "));
    // With no slot chosen, the default skill id is 0 and nothing follows the comment mark.
    EXPECT_TRUE(Has(script, "define defaultSkill  = 0;// "));
    // Takes the 11 lines after the slot-switch opening. Inputs 13, 16, 14 and 15 select DpadUP,
    // DpadR, DpadD and DpadL, and input 1 selects the default. These are followed by five lines
    // that clear the same inputs and the closing rule.
    EXPECT_TRUE(SameLines(
        {"         if(get_val(13))  { SKill=DpadUP;}// NONE",
         "         if(get_val(16))  { SKill=DpadR ;}// NONE",
         "         if(get_val(14))  { SKill=DpadD ;}// NONE",
         "         if(get_val(15))  { SKill=DpadL ;}// NONE",
         "         if(get_val( 1))  { SKill=defaultSkill ;} // set Skill to default1 Skill =>  NONE",
         W("           set_val(13,0);", 48), W("           set_val(16,0);", 48),
         W("           set_val(14,0);", 48), W("           set_val(15,0);", 48),
         W("           set_val( 1,0);", 48), "         }//" + Rule('-', 59)},
        After(script, "         {//" + Rule('-', 59), 11)));
    // No skill means no skill combos, so exactly the five cut lines remain and combos() returns an
    // empty list.
    EXPECT_TRUE(SameLines({}, combos(script)));
    // The default skill's name is missing, so only six blanks follow the arrow.
    EXPECT_TRUE(Has(script, "// hold button :" + button("cb_ControllerInput1") +
                                " + (PS4 SHARE / XB1 VIEW) => " + Blanks(6)));
}

// The opening sections that do not depend on the skills: unmapping, declarations and the
// button layout, written from the tab's buttons.
TEST_F(Edition16Test, UnmappingDeclarationsAndButtonLayout) {
    const Lines script = generate();
    // The LMDEdit28 text feeds both time_to_dblclick and timelimit.
    const std::string edit = model.text("LMDEdit28");
    // Builds a layout define from a combo's button text. The DOnotUSE literal shows that names
    // take 14 columns before the equals sign.
    auto define = [&](std::string_view name, std::string_view combo, std::string_view comment) {
        return "define " + Pad(name, 14) + "= " + button(combo) + std::string(comment);
    };
    // Takes the 35 lines after the first separator: unmaps, declarations and the layout. SPRINT
    // reuses cb_BL_5, the same combo as SprintBtn, and repeats DopBTN's comment.
    EXPECT_TRUE(
        SameLines({W("// UNMAPING", 60),
                   kRule64 + " ",
                   "unmap 24;  // Paddle Right 1",
                   "unmap 25;  // Paddle Right 2",
                   "unmap 26;  // Paddle Left  1",
                   "unmap 27;  // Paddle Left  2",
                   kRule64 + " ",
                   W("// DECLARATIONS", 65),
                   kRule64 + " ",
                   "define DOnotUSE      =   1;",
                   "define DelayNormal   =  80;",
                   "define DelayRnbwHOLD = 160;",
                   "define DelayRest     = 200;",
                   "define DelayLeft_move= 500;",
                   "define time_to_dblclick     = " + edit + "; // Time to Double click     ",
                   "define timelimit     = " + edit + "; // Time to Double click     ",
                   Rule('/', 66),
                   "// YOUR BUTTON LAYOUT ",
                   define("PaceCtrol", "cb_BL_2", "; // Pace Control"),
                   define("FinesseShot", "cb_BL_3", "; // Finesse Shot"),
                   define("PlayerRun", "cb_BL_1", "; // Player Run  "),
                   define("ShotBtn", "cb_BL_4", "; // Shot Btn  "),
                   define("SprintBtn", "cb_BL_5", "; // Sprint Btn "),
                   define("CrossBtn", "cb_BL_7", "; // Cross Btn "),
                   define("ThroughBall", "cb_BL_8", "; // Through Ball Btn "),
                   W("define MOVE_X        = PS4_LX;", 38),
                   W("define MOVE_Y        = PS4_LY;", 38),
                   W("define SKILL_STICK_X = PS4_RX;", 38),
                   W("define SKILL_STICK_Y = PS4_RY;", 38),
                   define("holdBtnA", "cb_ControllerInput1",
                          ";    //  hold btn for choice A SKill" + Blanks(10)),
                   define("Lbtn", "cb_ControllerInput2",
                          ";// Modifier Button to activate skill to the Left - Bank 1 "),
                   define("Rbtn", "cb_ControllerInput3",
                          ";// Modifier Button to activate skill to the Right- Bank 1 "),
                   define("OneDirectBtn", "cb_ControllerInput4",
                          ";// Modifier Button to activate Skill with One Direction   "),
                   define("DopBTN", "cb_ControllerInput5",
                          ";// Modifier Button to activate Aditional Skill "),
                   define("SPRINT", "cb_BL_5", ";// Modifier Button to activate Aditional Skill ")},
                  After(script, kRule64 + " ", 35)));
    // Skill-id defines 1, 7 and 27 with their widths, and the blank line after the 16th.
    EXPECT_TRUE(Has(script, W("define Best_SKILL               = 1;  // BestZOTAmove", 65)));
    // Id 7 has no description after its comment mark.
    EXPECT_TRUE(Has(script, W("define Turn_AND_Spin_SKILL      = 7;  //", 63)));
    // Two-digit ids sit directly after the equals sign ("=27"), while one-digit ids keep a blank
    // ("= 1").
    EXPECT_TRUE(
        Has(script, W("define Chest_Flick_Skill        =27;  // Juggling Ball + Chest Flick", 99)));
    // A line of 86 blanks separates the 16th skill-id define from the 17th.
    EXPECT_TRUE(
        SameLines({Blanks(86), W("define HeelFlickTurn_SKILL      =17;  // Heel Flick Turn", 85)},
                  After(script, W("define Fake_Shot_SKILL          =16;  // Fake Shot", 85), 2)));
}

// With all five slots set the variables hold the slots' ids, and each change line and run line
// names the same skill; a slot at "16. Fake Shot" gets a test of SKill in front of its bare run
// statement, a slot at "15. Marunde Flick" none.
TEST_F(Edition16Test, AllFiveSlotsSet) {
    // The comments give the ids: each id is the picked item index plus one.
    pick("Z16_Skills1", 0);   // id 1
    pick("Z16_Skills2", 15);  // id 16
    pick("Z16_Skills3", 14);  // id 15
    pick("Z16_Skills4", 1);   // id 2
    pick("Z16_Skills5", 20);  // id 21
    const Lines script = generate();
    // Reads a slot combo's selected text. Slot 1 is the default skill, and slots 2 to 5 are up,
    // right, down and left.
    auto text = [&](int slot) { return model.selectedText("Z16_Skills" + std::to_string(slot)); };
    // The variables carry the ids with no padding, so the single-digit id 2 reads "= 2;" with one
    // blank.
    EXPECT_TRUE(SameLines({"int DpadUP  = 16;// Skill for D-UP    " + text(2),
                           "int DpadR   = 15;// Skill for D-RIGHT " + text(3),
                           "int DpadD   = 2;// Skill for D-DOWN  " + text(4),
                           "int DpadL   = 21;// Skill for D-LEFT  " + text(5)},
                          From(script, "int DpadUP  = 16;// Skill for D-UP    " + text(2), 4)));
    // The default define carries mark(1), the list text, rather than the combo's selected text.
    EXPECT_TRUE(Has(script, "define defaultSkill  = 1;// " + mark(1)));
    // Change lines put the slot's text straight after "//", while the no-skill case writes "//
    // NONE".
    EXPECT_TRUE(Has(script, "         if(get_val(13))  { SKill=DpadUP;}//" + text(2)));
    EXPECT_TRUE(Has(script,
                    "         if(get_val( 1))  { SKill=defaultSkill ;} // set Skill to "
                    "default1 Skill =>  " +
                        text(1)));
    // Fixes the premise that the header comment's "16. Fake Shot" refers to this row.
    EXPECT_EQ(mark(16), "16.Fake Shot 3*");
    // Eight lines follow the run-block opening: a blank line, then the four direction slots in
    // order with ids 16, 15, 2 and 21. Only 16 and 21 get an "if( SKill==N)" prefix. After them
    // come the default comment, slot 1's run line and the closing rule.
    EXPECT_TRUE(
        SameLines({Blanks(15), Blanks(6) + "if( SKill==16)" + run(16) + " // " + mark(16),
                   Blanks(6) + run(15) + " // " + mark(15), Blanks(6) + run(2) + " // " + mark(2),
                   Blanks(6) + "if( SKill==21)" + run(21) + " // " + mark(21),
                   W("     // Default Skill ", 22), Blanks(6) + run(1) + " // " + mark(1),
                   W("    }//" + Rule('-', 48), 58)},
                  After(script, W("   {//" + Rule('-', 48), 65), 8)));
    // rfind with position 0 is a prefix test. It shows that run(16) itself starts with the bare
    // statement, so the SKill test at the run block is added by the generator.
    EXPECT_EQ(run(16).rfind(" {OneDirectSkill=16 ; combo_run(FAKE_SHOT); }", 0), 0u);
}

// The run buttons: one press on the left, a double tap on the right.
TEST_F(Edition16Test, LeftOnOnePressRightOnADoubleTap) {
    // Item 0 is a single press and item 1 a double tap, as the expected lines show.
    pick("LMDRadioGroupLEFT", 0);
    pick("LMDRadioGroupRight", 1);
    const Lines script = generate();
    // Thirteen lines from the LEFT heading. The right side uses time_to_DblClick_R: each pass
    // subtracts get_rtime, a first press arms it with timelimit, and a second press inside that
    // window runs the combo.
    EXPECT_TRUE(SameLines(
        {W("      // Bank 1 run to the LEFT", 48), "      " + kRule64,
         "      if (event_press(Lbtn)){RightON= 0;combo_run(DIRECTION_OF_L_ANALOG);}",
         W("      // Bank 1 run to the RIGHT", 48), "      " + kRule64,
         "      if (time_to_DblClick_R>0) time_to_DblClick_R=time_to_DblClick_R - get_rtime(); ",
         "      if (event_press(Rbtn) && time_to_DblClick_R<=0) {time_to_DblClick_R=timelimit;} ",
         "      else if (event_press(Rbtn)&& time_to_DblClick_R>0 ){RightON= "
         "1;combo_run(DIRECTION_OF_L_ANALOG);} ",
         Blanks(48), Blanks(48), Blanks(48), Blanks(46), kMainEnd},
        From(script, W("      // Bank 1 run to the LEFT", 48), 13)));
    // Swapping the choices moves the timer to the left side under time_to_DblClick_L. These timer
    // lines end without the trailing blank that the right side's lines carry.
    pick("LMDRadioGroupLEFT", 1);
    pick("LMDRadioGroupRight", 0);
    // After takes the lines following the first indented rule, which is the LEFT heading's rule,
    // so the timer lines come first.
    EXPECT_TRUE(SameLines(
        {"      if (time_to_DblClick_L>0) time_to_DblClick_L=time_to_DblClick_L - get_rtime();",
         "      if (event_press(Lbtn) && time_to_DblClick_L <= 0) {time_to_DblClick_L=timelimit;}",
         "      else if (event_press(Lbtn)&& time_to_DblClick_L>0 ){RightON= "
         "0;combo_run(DIRECTION_OF_L_ANALOG);}",
         "      " + kRule64 + " ", W("      // Bank 1 run to the RIGHT", 48), "      " + kRule64,
         "      if (event_press(Rbtn)){RightON= 1;combo_run(DIRECTION_OF_L_ANALOG);} "},
        After(generate(), "      " + kRule64, 7)));
}

// One parameter set for the one-direction block. The name becomes the test-name suffix through the
// instantiation's name lambda.
struct OneDirectionCase {
    const char* name;
    // The item picked in RadGroup_OneDirectionZ16: 0 for a single press, 1 for a double click.
    int clicks;
    int skill;     // ItemIndex of Z16_OneDirSkills, -1 none
    Lines starts;  // the start lines after the heading
};

class Edition16OneDirection : public Edition16Test,
                              public ::testing::WithParamInterface<OneDirectionCase> {};

// The block runs the statement of the chosen id; a ticked box without a choice runs id 15's.
TEST_P(Edition16OneDirection, Block) {
    const OneDirectionCase& c = GetParam();
    tick("LMDCheckBoxOneDir");
    pick("RadGroup_OneDirectionZ16", c.clicks);
    // Set on the model directly, not through the session, so that -1 can be given as well.
    model.at("Z16_OneDirSkills").itemIndex = c.skill;
    const Lines script = generate();
    // Item 0 is id 16, so item 4 gives id 20 and -1 gives 15. This matches the comment above,
    // where a ticked box without a choice runs id 15.
    const int id = c.skill + 16;
    // The three heading lines name the one-direction button. The case's start lines and the block
    // that runs run(id) follow them.
    Lines expected = {
        "   //" + Rule('-', 62),
        "   // Skills with one direction  press : " + button("cb_ControllerInput4") + Blanks(16),
        "   //" + Rule('-', 62)};
    expected.insert(expected.end(), c.starts.begin(), c.starts.end());
    Lines rest = {W("      {", 48), W("        //-------------------", 51), Blanks(8) + run(id),
                  W("      }//--------------------", 53)};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_TRUE(SameLines(expected, From(script, expected[0], expected.size())));
    // The summary names the combo's text through button(), or nothing when no skill is chosen.
    EXPECT_TRUE(Has(script, "///\\ Skill with one direction : " +
                                (c.skill < 0 ? std::string() : button("Z16_OneDirSkills"))));
    // Only the NoChoice case reaches id 15. The script must then also carry that skill's banner
    // and its combo.
    if (id == 15) {
        EXPECT_TRUE(Has(script, "// 15. Marunde Flick  " + Rule('/', 45)));
        EXPECT_TRUE(Has(script, "combo TURNandSPIN_ELASTICO {"));
    }
}

// Three starts: a single press with item 4, a double click with item 0, and no choice. The single
// press and no choice share the same release-and-hold start line.
INSTANTIATE_TEST_SUITE_P(
    Starts, Edition16OneDirection,
    ::testing::Values(
        OneDirectionCase{"OnePress",
                         0,
                         4,
                         {"      if(event_release(OneDirectBtn) && get_ptime(OneDirectBtn)>100)"}},
        // The double tap shares the right run button's timer.
        OneDirectionCase{
            "DoubleClick",
            1,
            0,
            {"      if (time_to_DblClick_R>0) time_to_DblClick_R=time_to_DblClick_R - get_rtime(); ",
             "      if (event_press(OneDirectBtn) && time_to_DblClick_R<=0) "
             "{time_to_DblClick_R=timelimit;} ",
             "      else if (event_press(OneDirectBtn)&& time_to_DblClick_R>0 ) "}},
        OneDirectionCase{"NoChoice",
                         0,
                         -1,
                         {"      if(event_release(OneDirectBtn) && get_ptime(OneDirectBtn)>100)"}}),
    [](const ::testing::TestParamInfo<OneDirectionCase>& info) { return info.param.name; });

// One parameter set for the additional skill: the head notes, the main-block lines, which optional
// sections appear, and the skill combos written.
struct AdditionalCase {
    const char* name;
    int skill;    // ItemIndex of Z16_AdditionalSkills, -1 none
    Lines notes;  // at the head, after the heading; B5 and B6 the two buttons
    Lines block;  // in the main block, after the heading
    // Juggling also brings Repeat and f_LS_RS. The chest flick brings its own section.
    bool juggling, chestFlick;
    Lines combos;  // the combos section
};

class Edition16Additional : public Edition16Test,
                            public ::testing::WithParamInterface<AdditionalCase> {};

TEST_P(Edition16Additional, NotesBlockAndCombos) {
    const AdditionalCase& c = GetParam();
    tick("LMDCheckBoxAdditionalSkills");
    model.at("Z16_AdditionalSkills").itemIndex = c.skill;
    const Lines script = generate();
    const std::string b5 = button("cb_ControllerInput5"), b6 = button("cb_ControllerInput6");
    // Replaces the B5 and B6 placeholders with the two buttons' texts.
    auto fill = [&](const Lines& lines) {
        Lines out;
        for (const std::string& l : lines) out.push_back(test::FillButtons(l, b5, b6));
        return out;
    };
    // These three heading lines appear twice in the script: once above the head notes and once in
    // the main block.
    const Lines heading = {"   //" + Rule('-', 62), W("   // Additional Skill", 39),
                           "   //" + Rule('-', 62)};
    Lines head = heading;
    for (const std::string& l : fill(c.notes)) head.push_back(l);
    head.push_back(kRule64 + " ");
    // From starts at the first hyphen line, which is the head copy. The notes end on the separator
    // with one trailing blank.
    EXPECT_TRUE(SameLines(head, From(script, heading[0], head.size())));
    auto main = std::find(script.begin(), script.end(), kSkillsMode);
    // Searching from the all-skills branch skips the head copy of the heading.
    auto block = std::find(main, script.end(), heading[1]);
    // ASSERT rather than EXPECT, because the lines below form a range from block.
    ASSERT_NE(block, script.end());
    Lines expected = fill(c.block);
    // block+2 skips the heading text and its lower hyphen line. For cases with an empty block, the
    // range is empty and only the flags and combo names tell them apart.
    EXPECT_TRUE(
        SameLines(expected, Lines(block + 2, block + 2 + static_cast<long>(expected.size()))));
    EXPECT_EQ(c.juggling, Has(script, W("      // JUGGLING BALL START", 48)));
    EXPECT_EQ(c.chestFlick, Has(script, W("      // CHEST FLICK", 48)));
    EXPECT_EQ(c.juggling, Has(script, W("int Repeat;", 50)));
    EXPECT_EQ(c.juggling, Has(script, "function f_LS_RS (a,b){"));
    // faceUP and the double-click counter are declared whatever skill is chosen.
    EXPECT_TRUE(Has(script, W("int faceUP;", 13)));
    EXPECT_TRUE(Has(script, W("int time_to_DblClick_1;", 23)));
    // Collects only lines that begin with "combo " inside the combos section, keeping their order.
    Lines names;
    for (const std::string& line : combos(script))
        if (line.rfind("combo ", 0) == 0) names.push_back(line);
    EXPECT_TRUE(SameLines(c.combos, names));
}

// Item indices 0 to 4 are InAirRainbow, InAirElastico, Sombrero, juggling and the chest flick. The
// chest flick writes both the JUGGLING and CHEST_FLICK combos.
INSTANTIATE_TEST_SUITE_P(
    Skills, Edition16Additional,
    ::testing::Values(
        AdditionalCase{
            "InAirRainbow",
            0,
            {"     // In Air Rainbow    \\/Double tap B5", "      " + kRule64},
            {"     // In Air Rainbow    \\/Double tap B5 \\/" + Blanks(14),
             "      if (time_to_DblClick_1>0) time_to_DblClick_1=time_to_DblClick_1 - get_rtime(); ",
             "      if (event_press(DopBTN) && time_to_DblClick_1<=0) {time_to_DblClick_1=timelimit;}  ",
             "      else if (event_press(DopBTN)&& time_to_DblClick_1>0 ){combo_run(InAirRainbow);} "},
            false,
            false,
            {"combo InAirRainbow {"}},
        AdditionalCase{"InAirElastico",
                       1,
                       {"      // In Air Elastico \\/hold B5 + press B6 \\/ ", "      " + kRule64},
                       {"      // In Air Elastico \\/hold B5 + press B6 \\/ ",
                        W("      if (get_val(DopBTN)){", 54),
                        "        if(  event_press(B6))combo_run(InAirElastico) ",
                        "        set_val(B6,0);     ", W("      }", 25)},
                       false,
                       false,
                       {"combo InAirElastico {"}},
        AdditionalCase{
            "Sombrero",
            2,
            {"      //   Sombrero   \\/hold B5 + press B6 \\/   ", "      " + kRule64},
            {"      //   Sombrero   \\/hold B5 + press B6 \\/   ", "      " + kRule64,
             W("       if(get_val(DopBTN) ){", 66),
             "          if( event_press(B6)){combo_run(Sombrero);}  ",
             "          set_val(B6,0);" + Blanks(29), W("       }", 52), "   " + kRule64},
            false,
            false,
            {"combo Sombrero {"}},
        AdditionalCase{"JugglingBall", 3, {}, {}, true, false, {"combo JUGGLING  {"}},
        AdditionalCase{
            "ChestFlick", 4, {}, {}, true, true, {"combo JUGGLING  {", "combo CHEST_FLICK {"}},
        // A ticked box without a choice marks id 21, the fake pass.
        AdditionalCase{"NoChoice", -1, {}, {}, false, false, {"combo FAKE_SHOT {"}}),
    [](const ::testing::TestParamInfo<AdditionalCase>& info) { return info.param.name; });

// The combos section: one combo per skill, shared combos once, one blank line between blocks, no
// blank line inside them and no trailing blanks.
TEST_F(Edition16Test, CombosOfTheChosenSkills) {
    // Index 0 is skill id 1.
    pick("Z16_Skills1", 0);  // 1
    Lines section = combos(generate());
    // Everything after the three banner lines up to the section's end is this combo.
    EXPECT_TRUE(SameLines(
        {"combo BestZOTAmove {", "    RA_CW(ZX,ZY);", "    wait(150);//", "    RA_CW(0,0);",
         "    wait(150);//", "    LA_CW(ZX,ZY);", "    wait(200);", "    OnOff=TRUE;", "}"},
        Lines(section.begin() + 3, section.end())));
    EXPECT_TRUE(SameLines({Rule('/', 62), "// 1. BEST ZOTA MOVE  " + Rule('/', 40), Rule('/', 62)},
                          Lines(section.begin(), section.begin() + 3)));

    // The picked indices give ids 2, 11, 5 and 15.
    pick("Z16_Skills2", 1);   // 2
    pick("Z16_Skills3", 10);  // 11
    pick("Z16_Skills4", 4);   // 5
    pick("Z16_Skills5", 14);  // 15
    section = combos(generate());
    // Each line must equal itself cut after its last non-blank. For an all-blank line,
    // find_last_not_of returns npos, npos+1 wraps to 0, and the line would have to be empty.
    for (const std::string& line : section)
        EXPECT_EQ(line, line.substr(0, line.find_last_not_of(' ') + 1));
    // Skills that share a combo still produce a single copy of it.
    EXPECT_EQ(1, Count(section, "combo MimicCircle {"));
    EXPECT_EQ(1, Count(section, "combo TURNandSPIN_ELASTICO {"));
    EXPECT_TRUE(Has(section, "// 5. Advanced Elastico"));
    EXPECT_TRUE(Has(section, "// 15. Marunde Flick  " + Rule('/', 45)));
    // The head of TURNandSPIN_ELASTICO: slashes and its title, then its comment lines.
    EXPECT_TRUE(SameLines(
        {"", Rule('/', 67), "/// Turn & Spin OR Elastico  " + Rule('/', 38),
         "//dob=97 /if Elastico=FALSE => Turn and Spin / if Elastico=TRUE => Elastico Chop",
         "// NEW SPIN  dob=100; Elastico=FALSE;", "// 97  98  99  100", "//  4, 12,  6, 10   //",
         "combo TURNandSPIN_ELASTICO {"},
        Around(section, "/// Turn & Spin OR Elastico  " + Rule('/', 38), 2, 5)));
    // MimicCircle follows ROULETTE and walks five points.
    EXPECT_TRUE(SameLines(
        {"", Rule('/', 67), "// MIMIC CIRCLE  " + Rule('/', 50), Rule('/', 67),
         "combo MimicCircle {"},
        From(section, "    combo_run(MimicCircle);", 8).size() == 8
            ? Lines(std::find(section.begin(), section.end(), "// MIMIC CIRCLE  " + Rule('/', 50)) -
                        2,
                    std::find(section.begin(), section.end(), "// MIMIC CIRCLE  " + Rule('/', 50)) +
                        3)
            : Lines{}));
    // Two of MimicCircle's five point stages.
    for (const char* point : {"   if(Points>=2){", "   if(Points>=4){"})
        EXPECT_TRUE(Has(section, point)) << point;
    // Counts empty lines and checks that none is followed by another. Each empty line is then
    // exactly one gap between combo blocks.
    int blocks = 0;
    for (std::size_t i = 0; i < section.size(); ++i)
        if (section[i].empty()) {
            ++blocks;
            EXPECT_FALSE(i + 1 < section.size() && section[i + 1].empty()) << "line " << i;
        }
    // Seven blocks leave six gaps.
    EXPECT_EQ(6, blocks);  // between 1, 2, 5, 11, MimicCircle, 15 and TURNandSPIN_ELASTICO
    EXPECT_TRUE(Has(generate(), "function f_RB_LT_RT (a,b,c){"));
}

// Ids 16, 20 and 21 share FAKE_SHOT. Ids 12 and 13, picked here as well, share BalRollFlick.
TEST_F(Edition16Test, FakeShotOnceForItsThreeSkills) {
    pick("Z16_Skills2", 15);  // 16
    pick("Z16_Skills3", 19);  // 20
    pick("Z16_Skills4", 20);  // 21
    pick("Z16_Skills5", 11);  // 12
    pick("Z16_Skills1", 12);  // 13
    const Lines section = combos(generate());
    EXPECT_EQ(1, Count(section, "combo FAKE_SHOT {"));
    EXPECT_EQ(1, Count(section, "combo BalRollFlick {"));
    // The Fake Pass branch appears in two spacings. Both are counted together, and four copies are
    // expected.
    EXPECT_EQ(4,
              Count(section, "    else if(OneDirectSkill==21)f_RB_LT_RT(0,0,1);// Fake Pass") +
                  Count(section, "    else if(OneDirectSkill==21)f_RB_LT_RT(0,0,1); // Fake Pass"));
}

// The shot-power switch of the shot tab: ShootPower from ShotPower_1, the one-line init with the
// start colour, the limit in the main block and colorled without the LED box.
TEST_F(Edition16Test, ShotPowerFromTheShotTab) {
    // Set on the model directly, so no click handler runs.
    model.at("ChBox_AddPowerShot").checked = true;
    model.at("ShotColor_1").itemIndex = -1;
    const Lines script = generate();
    // Five lines after w_delay2: ShootPower from ShotPower_1, a blank line, a one-line init with
    // the first ListBox2 item and the first colour name, another blank line and the separator.
    EXPECT_TRUE(SameLines(
        {"int ShootPower    = " + model.text("ShotPower_1") + "; // Shot Power   ", Blanks(47),
         "init { " + model.item("ListBox2", 0) + "}   //  " + model.item("ShotColor_1", 0),
         Blanks(47), kRule64},
        After(script, W("int w_delay2;", 52), 5)));
    // The first colour is used for the text, but the combo keeps -1.
    EXPECT_EQ(-1, model.itemIndex("ShotColor_1"));  // read as its first colour, left as it is
    EXPECT_TRUE(SameLines(
        {W("      if(!get_val(FinesseShot) && get_val(ShotBtn) && get_ptime(ShotBtn)>= ShootPower) "
           "{  // Shot Power",
           106),
         W("              set_val(ShotBtn,  0);", 39), W("      }", 13), Blanks(11), Blanks(11),
         W("       if(get_val(ShotBtn)) set_val(SprintBtn,0);", 59), Blanks(11), Blanks(48),
         Blanks(46), kMainEnd},
        After(script, W("      //////////////// SHOT POWER /////////////////////////////", 64),
              10)));
    // No LED indication is written, yet colorled is still defined.
    EXPECT_FALSE(Has(script, "         if(SKill == DpadUP) " + model.item("ListBox2", 0)));
    EXPECT_TRUE(Has(script, "function colorled(a,b,c,d) {"));
}

TEST_F(Edition16Test, LedColoursNeverPicked) {
    tick("LMDCheckBox8");
    for (const char* c :
         {"DefultColor", "DefultColor1", "DefultColor2", "DefultColor3", "DefultColor4"})
        model.at(c).itemIndex = -1;
    const Lines script = generate();
    const std::string first = model.item("ListBox2", 0);
    // Each indication line falls back to ListBox2's first item, and all are plain ifs.
    EXPECT_TRUE(SameLines(
        {"         if(SKill == DpadUP) " + first, "         if(SKill == DpadR ) " + first,
         "         if(SKill == DpadD ) " + first, "         if(SKill == DpadL ) " + first,
         "         if(SKill == defaultSkill)" + first, W("       }", 52), "     " + kRule64},
        After(script,
              "       if (get_controller() == PIO_PS4 ||get_controller() == "
              "PIO_XB360 ||get_controller() == PIO_PS3) {",
              7)));
    // Unlike ShotColor_1, generation sets these combos to index 0.
    for (const char* c :
         {"DefultColor", "DefultColor1", "DefultColor2", "DefultColor3", "DefultColor4"})
        EXPECT_EQ(0, model.itemIndex(c)) << c;
    EXPECT_TRUE(Has(script, "function colorled(a,b,c,d) {"));
    // The LED box alone writes no init block.
    EXPECT_FALSE(Has(script, "init { "));
}

TEST_F(Edition16Test, GeneratingTwiceGivesTheSameText) {
    pick("Z16_Skills3", 6);
    const Lines first = generate();
    // Generating again with the same choices gives identical text, so state left from a click does
    // not change the next script.
    EXPECT_TRUE(SameLines(first, generate()));
}

// A button combo without a selection stops the command with the list-index error, which names
// the box; the editor is left empty and the copy button disabled.
TEST_F(Edition16Test, ButtonWithoutSelection) {
    // The layout combo for the button held with the D-pad loses its selection.
    model.at("cb_ControllerInput1").itemIndex = -1;
    // Clicks directly, since no view lines are expected to read back.
    session.click(model.at("LMDSpBtn_Z16_Generate"));
    // The transcript records the list-index error, followed by a hint that names the box's label
    // and the tab.
    EXPECT_NE(std::string::npos,
              transcript().find("List index out of bounds (-1)\nPick a button for \u201CButton "
                                "held with the D-pad\u201D on the ZOTA 16 tab.\n"));
    // Nothing is written, so copy stays off.
    EXPECT_TRUE(model.at("SyntaxMemo13").items.empty());
    EXPECT_FALSE(model.at("LMDSpBtn_Z16_Copy").enabled);
}

}  // namespace
}  // namespace kw
