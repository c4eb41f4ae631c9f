// The edition-17 tab's generate picture, driven like a user: choices made through the session,
// a click on img_Generate, the script read back from the tab's script view SyntaxMemo17.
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

// The names of the combos and functions the script defines, in order.
Lines Definitions(const Lines& script) {
    Lines names;
    for (const std::string& line : script)
        for (std::string_view word : {"combo ", "function "})
            if (line.rfind(word, 0) == 0) {
                std::string name = line.substr(word.size());
                name = name.substr(name.find_first_not_of(' '));
                names.push_back(name.substr(0, name.find_first_of(" ({")));
            }
    return names;
}

class Edition17Test : public test::GeneratorTest {
protected:
    Lines generate() { return generateInView("img_Generate", "SyntaxMemo17"); }
    void tick(std::string_view box) { session.check(model.at(box), true); }
    const std::string& name(int id) { return model.item("LMDTextListBox4", id); }
    const std::string& run(int id) { return model.item("ListBoxCombos", id); }
    // The run statement of a skill that its own button starts: rows 1 to 15 go without their own
    // test of the active slot's skill ("if( SKill== 8)", "if( SKill==12)", "if( SKill== 15)"),
    // the rest of the line unchanged; the other rows as they stand.
    std::string ownRun(int id) {
        if (id < 1 || id > 15) return run(id);
        const std::string test =
            "if( SKill==" + std::string(id < 10 || id == 15 ? " " : "") + std::to_string(id) + ")";
        EXPECT_EQ(run(id).rfind(test, 0), 0u) << run(id);
        return run(id).substr(test.size());
    }
};

const std::string kStartRule = "   {//" + Rule('-', 48);

// All five slots at "0.   None": "none" variables and bank lines, default skill 0, "0. None."
// four times in the summary, a direction combo without run lines, and of the skill combos and
// functions only what every script has (ONE_TAP for the layout's double click).
TEST_F(Edition17Test, AllSlotsNone) {
    const Lines script = generate();
    EXPECT_TRUE(Has(script, "///\\ 0. None.//\\0. None.//\\0. None.//\\0. None.//\\"));
    EXPECT_TRUE(Has(script, "///\\ default Skill : 0. None."));
    EXPECT_TRUE(SameLines(
        {"//" + Rule('-', 62) + Blanks(3), "int DpadUP  = 0;// Skill for D-UP NONE ",
         "int DpadR   = 0;// Skill for D-RIGHT NONE", "int DpadD   = 0;// Skill for D-DOWN  NONE",
         "int DpadL   = 0;// Skill for D-LEFT NONE "},
        After(script, W("// VARIABLES", 67), 5)));
    EXPECT_TRUE(Has(script, "define defaultSkill  = 0;// 0. None."));
    EXPECT_TRUE(SameLines(
        {"         if(get_val(13))  { SKill=DpadUP;}// NONE",
         "         if(get_val(16))  { SKill=DpadR ;}// NONE",
         "         if(get_val(14))  { SKill=DpadD ;}// NONE",
         "         if(get_val(15))  { SKill=DpadL ;}// NONE",
         "         if(get_val( 1))  { SKill=defaultSkill ;} // set Skill to default1 Skill =>   "
         "NONE",
         W("           Null_Directional_btns ();", 60), W("           set_val( 1,0);", 48)},
        After(script, "         {//" + Rule('-', 59), 7)));
    EXPECT_TRUE(SameLines({Blanks(15), W("     // Default Skill ", 22)},
                          After(script, W(kStartRule, 65), 2)));
    EXPECT_TRUE(SameLines({"ONE_TAP", "DIRECTION_OF_L_ANALOG", "get_Zone", "f_get_Dir", "RA_CW",
                           "RA_CCW", "LA_CW", "Null_Directional_btns"},
                          Definitions(script)));
}

// Item 22 in a slot runs skill 27: its numbers, names and run statement are 27's, while the
// used-skill table holds both, so both combos stand in the script.
TEST_F(Edition17Test, InAirRainbowSlotRunsTheVDragBack) {
    pick("Z17_skill2", 22);
    const Lines script = generate();
    EXPECT_EQ(name(27), "27. V Drag Back");
    EXPECT_TRUE(Has(script, "///\\ " + name(27) + "//\\0. None.//\\0. None.//\\0. None.//\\"));
    EXPECT_TRUE(Has(script, "//  D-pad UP    => 27" + Blanks(15)));
    EXPECT_TRUE(Has(script, "int DpadUP  = 27;// Skill for D-UP    " + name(27)));
    EXPECT_TRUE(Has(script, "         if(get_val(13))  { SKill=DpadUP;}//" + name(27)));
    EXPECT_TRUE(SameLines({Blanks(15), Blanks(6) + "if( SKill==27)" + run(27)},
                          After(script, W(kStartRule, 65), 2)));
    EXPECT_TRUE(Has(script, "combo InAirRainbow {"));  // skill 22, marked by the item
    EXPECT_TRUE(Has(script, "combo FAKE_SHOT {"));     // skill 27, which the slot runs
    EXPECT_TRUE(Has(script, "function f_RB_LT_RT (a,b,c){"));

    // The default slot: its define names skill 27, the description the item itself.
    pick("Z17_skill1", 22);
    const Lines withDefault = generate();
    EXPECT_TRUE(Has(withDefault, "define defaultSkill  = 27;// " + name(27)));
    EXPECT_TRUE(Has(withDefault, "// hold button :" + button("Z17_CtrInput1") +
                                     " + (PS4 SHARE / XB1 VIEW) => 22. In-Air Rainbow" +
                                     Blanks(6)));
}

// A slot from item 15 on gets a test of SKill in front of its run statement, even where the
// statement tests it itself (item 15); the same skill in several slots gives one combo.
TEST_F(Edition17Test, RunLinesAndCombosOfTheSlots) {
    pick("Z17_skill1", 14);
    pick("Z17_skill2", 15);
    pick("Z17_skill3", 16);
    pick("Z17_skill4", 16);
    pick("Z17_skill5", 2);
    const Lines script = generate();
    EXPECT_TRUE(
        SameLines({Blanks(15), Blanks(6) + "if( SKill==15)" + run(15),
                   Blanks(6) + "if( SKill==16)" + run(16), Blanks(6) + "if( SKill==16)" + run(16),
                   Blanks(6) + run(2), W("     // Default Skill ", 22), Blanks(6) + run(14)},
                  After(script, W(kStartRule, 65), 7)));
    EXPECT_EQ(run(15).rfind("if( SKill== 15)", 0), 0u);
    EXPECT_EQ(1, Count(script, "combo FAKE_SHOT {"));
    EXPECT_EQ(1, Count(script, "combo MimicCircle {"));
    EXPECT_TRUE(Has(script, "// 15. Marunde Flick  " + Rule('/', 45)));
    EXPECT_EQ(1, Count(script, "combo TURNandSPIN_ELASTICO {"));
}

struct ComboCase {
    const char* name;
    std::vector<int> skills;  // put on the slots up, right, down, left in turn
    Lines combos;             // the combos the script defines, in order
    bool buttonFunction;
};

class Edition17Combos : public Edition17Test, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(Edition17Combos, CombosOfTheUsedSkills) {
    const ComboCase& c = GetParam();
    for (std::size_t i = 0; i < c.skills.size(); ++i)
        pick("Z17_skill" + std::to_string(i + 2), c.skills[i]);
    const Lines script = generate();
    Lines combos;
    for (const std::string& d : Definitions(script))
        if (d != "ONE_TAP" && d != "DIRECTION_OF_L_ANALOG" && d.find('_') != 0 &&
            Has(script, "combo " + d + " {") + Has(script, "combo " + d + "  {") +
                Has(script, "combo  " + d + " {"))
            combos.push_back(d);
    EXPECT_TRUE(SameLines(c.combos, combos));
    EXPECT_EQ(c.buttonFunction, Has(script, "function f_RB_LT_RT (a,b,c){"));
}

INSTANTIATE_TEST_SUITE_P(
    Skills, Edition17Combos,
    ::testing::Values(
        ComboCase{"StepOver", {2}, {"STEPOVER_DIRECTION", "MimicCircle"}, false},
        ComboCase{"StepOverAndFeint",
                  {2, 10},
                  {"STEPOVER_DIRECTION", "FEINT_SKILL", "MimicCircle"},
                  false},
        ComboCase{"NewSpin", {9}, {"TURNandSPIN_ELASTICO"}, true},
        ComboCase{"TaventoAndVDragBack", {20, 27}, {"FAKE_SHOT"}, true},
        ComboCase{"BallRollFlickAndOpSkill", {12, 13}, {"BalRollFlick"}, false},
        ComboCase{"HeelFlickAndHeelToHeel", {17, 18}, {"HEELtoHEEL"}, true},
        ComboCase{"BodyFeintAndBallRoll", {28, 29, 30}, {"BodyFeint", "BallRollSpeed"}, false},
        ComboCase{"JugglingOnASlot", {25}, {"JUGGLING"}, false},
        ComboCase{"ChestFlickOnASlot", {26}, {"CHEST_FLICK"}, false}),
    [](const ::testing::TestParamInfo<ComboCase>& info) { return info.param.name; });

// Skill 9 has only its banner here; its run statement starts TURNandSPIN_ELASTICO, whose head
// is a line of slashes and its title, with its comment lines right below.
TEST_F(Edition17Test, NewSpinWritesItsBannerOnly) {
    pick("Z17_skill3", 9);
    const Lines script = generate();
    const std::string title = "// 9. New SPIN   " + Rule('/', 45);
    EXPECT_TRUE(SameLines(
        {Rule('/', 62), title, Rule('/', 62), Rule('/', 67),
         "/// Turn & Spin OR Elastico  " + Rule('/', 38),
         "//dob=97 /if Elastico=FALSE => Turn and Spin / if Elastico=TRUE => Elastico Chop",
         "// NEW SPIN  dob=100; Elastico=FALSE;", "// 97  98  99  100", "//  4, 12,  6, 10   //",
         "", "combo TURNandSPIN_ELASTICO {"},
        Around(script, title, 1, 9)));
}

// Each rate item writes the line of the rate it names, with this script's trailing blank.
TEST_F(Edition17Test, VmSpeedLineOfEachItem) {
    on("led_VMSpeed");
    const std::string rates[6] = {
        " vm_tctrl(0); // Run the VM every 10 ms - Default ",
        " vm_tctrl(-2); // Run the VM every 8 ms - VBOX ONE ",
        " vm_tctrl(-4); // Run the VM every 6 ms ",
        " vm_tctrl(-6); // Run the VM every 4 ms - PS4/PS5 ",
        " vm_tctrl(-8); // Run the VM every 2 ms - XBOX X/S ",
        " vm_tctrl(-9); // Run the VM every 1 ms - PC ",
    };
    for (int item = 0; item < 6; ++item) {
        pick("RGrVMSpeed", item);
        EXPECT_TRUE(SameLines({Blanks(48), rates[item]}, After(generate(), W("main {", 47), 2)))
            << "item " << item;
    }
    model.at("led_VMSpeed").ledValue = false;
    EXPECT_TRUE(SameLines({Blanks(48), Blanks(48)}, After(generate(), W("main {", 47), 2)));
}

// The description block: 22 lines of one piece, the slot ids in lines 7 to 10, the default
// slot's item in line 12, "Double tap" for the run buttons whatever RadGrLeft holds, and line 21
// even while the one-direction skill is off.
TEST_F(Edition17Test, DescriptionBlock) {
    pick("Z17_skill1", 3);
    pick("Z17_skill2", 22);
    pick("Z17_skill5", 30);
    pick("RadGrLeft", 0);
    pick("RadGrOneDir", 1);
    pick("CBOneDirSkill", 19);
    const Lines script = generate();
    const std::string b1 = button("Z17_CtrInput1");
    EXPECT_TRUE(SameLines(
        {Blanks(32),
         W("//       DESCRIPTIONS - INSTRUCTION", 57),
         W("//  Switch Skills", 57),
         W("//", 57),
         "// hold button : " + b1 + "   and then press : ",
         W("//  button :         will switch to Skill :", 79),
         "//  D-pad UP    => 27" + Blanks(15),
         "//  D-pad RIGHT => 0" + Blanks(15),
         "//  D-pad DOWN  => 0" + Blanks(15),
         "//  D-pad LEFT  => 30" + Blanks(15),
         W("//                   will switch to default Skill :", 68),
         "// hold button :" + b1 + " + (PS4 SHARE / XB1 VIEW) => 3.   Revers Step Over" + Blanks(6),
         W("//", 74),
         W("//   ACTIVATE SKILLS", 74),
         W("//  Skills with Left and Right exit ( direction )", 74),
         "//  Double tap : " + button("Z17_CtrInput2") +
             " Modifier Button to activate skill to the Left ",
         "//  Double tap : " + button("Z17_CtrInput3") +
             " Modifier Button to activate skill to the Right",
         W("//", 73),
         W("//   Skills with one direction ( no exit )", 73),
         W("//", 73),
         "//  Double tap : " + button("Z17_CtrInput4") + "  = 19. Rainbow",
         "//" + Rule('-', 71)},
        After(script, "///\\ default Skill : " + name(3), 22)));
}

struct AdditionalCase {
    const char* name;
    int skill;
    bool secondButtonShown;
    // The notes at the head of the script, after the three heading lines; "B5"/"B6" stand for
    // the two buttons.
    Lines notes;
    // The block of the main block, after its three heading lines; "RUN" stands for the skill's
    // run statement as its own button starts it.
    Lines block;
};

class Edition17Additional : public Edition17Test,
                            public ::testing::WithParamInterface<AdditionalCase> {};

TEST_P(Edition17Additional, NotesAndBlock) {
    const AdditionalCase& c = GetParam();
    tick("EnAdditSkill");
    pick("CBAddSkill", c.skill);
    model.at("Z17_CtrInput6").visible = c.secondButtonShown;
    model.at("LMDLabel13").visible = c.secondButtonShown;
    const Lines script = generate();
    const std::string b5 = button("Z17_CtrInput5"), b6 = button("Z17_CtrInput6");
    auto fill = [&](const Lines& lines) {
        Lines out;
        for (const std::string& l : lines) {
            std::string line = test::FillButtons(l, b5, b6);
            if (line.find("RUN") != std::string::npos)
                line.replace(line.find("RUN"), 3, ownRun(c.skill));
            out.push_back(line);
        }
        return out;
    };
    const std::string hyphens = "   //" + Rule('-', 62);
    const std::string heading = W("   // Additional Skill", 39);
    // The notes stand between the description's last line and the declarations.
    Lines head = Between(script, W("//   Skills with one direction ( no exit )", 73),
                         W("//" + Rule('-', 62), 65));
    ASSERT_GE(head.size(), 8u);
    head.erase(head.begin(), head.begin() + 4);  // the description block's last lines
    head.pop_back();                             // to the declarations
    EXPECT_TRUE(
        SameLines(fill(Lines{hyphens, heading, hyphens}), Lines(head.begin(), head.begin() + 3)));
    EXPECT_TRUE(SameLines(fill(c.notes), Lines(head.begin() + 3, head.end())));

    auto at = std::find(script.begin(), script.end(), W("} // end of main block", 48));
    auto block = std::find(std::find(script.begin(), at, W("main {", 47)), at, heading);
    ASSERT_NE(block, at);
    const Lines rest(block + 2, at - 6);
    EXPECT_TRUE(SameLines(fill(c.block), rest));
    // The generic form shows the second button and its label.
    if (c.skill < 21 || c.skill > 28) {
        EXPECT_TRUE(model.visible("Z17_CtrInput6"));
        EXPECT_TRUE(model.visible("LMDLabel13"));
    }
    EXPECT_TRUE(Has(script, "///\\ Additional Skill : " + model.selectedText("CBAddSkill")));
}

const std::string kNoteRule = "      //" + Rule('-', 62);

INSTANTIATE_TEST_SUITE_P(
    Skills, Edition17Additional,
    ::testing::Values(
        AdditionalCase{
            "FakePass",
            21,
            true,
            {"     // Fake Pass    \\/Press button B5", kNoteRule},
            {"     // Fake pass    \\/press button : B5 \\/" + Blanks(14),
             "        if(  event_press(B5)) {OneDirectSkill=21; combo_run(FAKE_SHOT); }" +
                 Blanks(4)}},
        AdditionalCase{"InAirRainbow",
                       22,
                       true,
                       {"     // In Air Rainbow    \\/Double tap B5", kNoteRule},
                       {"     // In Air Rainbow    \\/press B5 \\/" + Blanks(14), Blanks(83),
                        "      if (event_press(B5)){combo_run(InAirRainbow);} "}},
        AdditionalCase{"InAirElastico",
                       23,
                       true,
                       {"      // In Air Elastico \\/hold B5 + press B6 \\/ ", kNoteRule},
                       {"      // In Air Elastico \\/hold B5 + press B6 \\/ ",
                        "      if (get_val(B5)){" + Blanks(27),
                        "        if(  event_press(B6))combo_run(InAirElastico) ",
                        "        set_val(B6,0);     ", W("      }", 25)}},
        AdditionalCase{
            "Sombrero",
            24,
            true,
            {"      //   Sombrero   \\/hold B5 + press B6 \\/   ", kNoteRule},
            {"      //   Sombrero   \\/hold B5 + press B6 \\/   ", kNoteRule,
             "       if(get_val(B5) ){" + Blanks(38),
             "          if( event_press(B6)){combo_run(Sombrero);}  ",
             "          set_val(B6,0);" + Blanks(29), W("       }", 52), "   //" + Rule('-', 62)}},
        AdditionalCase{"BodyFeintOnOnePress",
                       28,
                       false,
                       {},
                       {"     // Body Feint Universal   \\/press button : B5 \\/" + Blanks(14),
                        "        if(  event_press(B5)) combo_run(BodyFeint);" + Blanks(5)}},
        AdditionalCase{"BodyFeintHoldAndPress",
                       28,
                       true,
                       {},
                       {"     // Body Feint Universal   \\/hold button : B5 and press :B6",
                        "       if(get_val(B5) ){" + Blanks(38),
                        "          if( event_press(B6)){combo_run(BodyFeint);}  ",
                        "          set_val(B6,0);" + Blanks(29), W("       }", 52)}},
        AdditionalCase{"OtherSkill",
                       8,
                       false,
                       {},
                       {"     //     \\/hold button : B5 \\/ B6",
                        "        if( get_val(B5) && event_press(B6)) ", Blanks(18) + "RUN"}},
        AdditionalCase{"OtherSkillTwoDigits",
                       12,
                       false,
                       {},
                       {"     //     \\/hold button : B5 \\/ B6",
                        "        if( get_val(B5) && event_press(B6)) ", Blanks(18) + "RUN"}},
        // "0. None" has no run statement: no start line that would take the next statement.
        AdditionalCase{"None", 0, false, {}, {"     //     \\/hold button : B5 \\/ B6"}}),
    [](const ::testing::TestParamInfo<AdditionalCase>& info) { return info.param.name; });

TEST(Edition17AdditionalShown, BodyFeintOnOnePressLeavesTheSecondButtonHidden) {
    std::ostringstream transcript;
    RecordingPlatform platform(transcript);
    Session session(platform);
    session.startUp();
    Model& model = session.model();
    session.check(model.at("EnAdditSkill"), true);
    session.select(model.at("CBAddSkill"), 28);  // its handler hides the second button
    ASSERT_FALSE(model.visible("Z17_CtrInput6"));
    session.click(model.at("img_Generate"));
    EXPECT_FALSE(model.visible("Z17_CtrInput6"));
    EXPECT_TRUE(Has(model.at("SyntaxMemo17").items, "        if(  event_press(" +
                                                        model.selectedText("Z17_CtrInput5") +
                                                        ")) combo_run(BodyFeint);" + Blanks(5)));
}

struct OneDirectionCase {
    const char* name;
    int clicks;  // RadGrOneDir
    int skill;
    Lines lines;  // after the heading; "RUN" stands for the skill's run statement as its own
                  // button starts it, "B4" for the button
};

class Edition17OneDirection : public Edition17Test,
                              public ::testing::WithParamInterface<OneDirectionCase> {};

TEST_P(Edition17OneDirection, StartOfTheSkill) {
    const OneDirectionCase& c = GetParam();
    tick("EnOneDirSkill");
    pick("RadGrOneDir", c.clicks);
    pick("CBOneDirSkill", c.skill);
    const Lines script = generate();
    const std::string b4 = button("Z17_CtrInput4");
    Lines expected;
    for (std::string line : c.lines) {
        if (line.find("RUN") != std::string::npos)
            line.replace(line.find("RUN"), 3, ownRun(c.skill));
        if (line.find("B4") != std::string::npos) line.replace(line.find("B4"), 2, b4);
        expected.push_back(line);
    }
    const std::string title = "   // Skills with one direction  press : " + b4 + Blanks(16);
    EXPECT_TRUE(SameLines(expected, After(script, title, expected.size())));
    EXPECT_TRUE(
        Has(script, "///\\ Skill with one direction : " + model.selectedText("CBOneDirSkill")));
}

const std::string kHyphens = "   //" + Rule('-', 62);
const Lines kEndOfMain = {Blanks(48), Blanks(46)};
const Lines kOnePress = {kHyphens,
                         "      if(event_release(OneDirectBtn) && get_ptime(OneDirectBtn)>100)",
                         Blanks(18) + "RUN", Blanks(48)};
const Lines kDoubleClick = {kHyphens,
                            Blanks(6) + Rule('/', 51) + " ",
                            "      // double click :B4",
                            "       if (event_press(OneDirectBtn) && !tap) {      ",
                            "                   combo_run(ONE_TAP);                  ",
                            "       // Second tap                                    ",
                            "       }else if (event_press(OneDirectBtn) && tap ){ ",
                            Blanks(41),
                            Blanks(18) + "RUN",
                            W("       }", 55),
                            kHyphens,
                            Blanks(48)};

// Skills 3 and 15 are also slot skills, whose rows test the active slot's skill first.
INSTANTIATE_TEST_SUITE_P(
    Starts, Edition17OneDirection,
    ::testing::Values(OneDirectionCase{"OnePress", 0, 19, kOnePress},
                      OneDirectionCase{"DoubleClick", 1, 16, kDoubleClick},
                      OneDirectionCase{"OnePressSlotSkill", 0, 3, kOnePress},
                      OneDirectionCase{"DoubleClickSlotSkill", 1, 15, kDoubleClick},
                      // "0. None" has no run statement; a start line without one would take the
                      // next statement of the main block for its own.
                      OneDirectionCase{"OnePressNone", 0, 0, {kHyphens, Blanks(48), Blanks(46)}}),
    [](const ::testing::TestParamInfo<OneDirectionCase>& info) { return info.param.name; });

// Which pieces a script carries, by the choices that use them: the double-tap window, the
// bridge's names, juggling and the chest flick with Repeat and f_LS_RS, and one
// Null_Directional_btns whether or not the celebration template brings its own.
struct PiecesCase {
    const char* name;
    std::function<void(Edition17Test&, Model&, Session&)> choose;
    bool tap, rightOn, bridge, juggling, chestFlick, jugglingSection, chestSection, repeat,
        stickClicks;
};

class Edition17Pieces : public Edition17Test, public ::testing::WithParamInterface<PiecesCase> {
public:
    void choose(const PiecesCase& c) { c.choose(*this, model, session); }
};

TEST_P(Edition17Pieces, WrittenWhereUsed) {
    const PiecesCase& c = GetParam();
    choose(c);
    const Lines script = generate();
    EXPECT_EQ(c.tap, Has(script, "int tap;"));
    EXPECT_EQ(c.tap, Has(script, W("combo ONE_TAP {", 51)));
    EXPECT_EQ(c.rightOn, Has(script, "int right_on;"));
    EXPECT_EQ(c.bridge, Has(script, "combo BRIDGE_DRIBBLE {"));
    EXPECT_EQ(c.juggling, Has(script, "combo JUGGLING  {"));
    EXPECT_EQ(c.chestFlick, Has(script, "combo CHEST_FLICK {"));
    EXPECT_EQ(c.jugglingSection, Has(script, W("      // JUGGLING BALL START", 48)));
    EXPECT_EQ(c.chestSection, Has(script, W("      // CHEST FLICK", 48)));
    EXPECT_EQ(c.repeat, Has(script, W("int Repeat;", 50)));
    EXPECT_EQ(c.stickClicks, Has(script, "function f_LS_RS (a,b){"));
    const int nullFunctions = Count(script, "function Null_Directional_btns(){") +
                              Count(script, "function Null_Directional_btns() {");
    EXPECT_EQ(1, nullFunctions);
}

void Additional(Model& model, Session& session, int skill) {
    session.check(model.at("EnAdditSkill"), true);
    session.select(model.at("CBAddSkill"), skill);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, Edition17Pieces,
    ::testing::Values(
        // The layout: run buttons on a double click.
        PiecesCase{"Layout", [](Edition17Test&, Model&, Session&) {}, true, false, false, false,
                   false, false, false, false, false},
        PiecesCase{"RunButtonsOnOnePress",
                   [](Edition17Test&, Model& m, Session& s) { s.select(m.at("RadGrLeft"), 0); },
                   false, false, false, false, false, false, false, false, false},
        PiecesCase{"OneDirectionDoubleClick",
                   [](Edition17Test&, Model& m, Session& s) {
                       s.select(m.at("RadGrLeft"), 0);
                       s.select(m.at("RadGrOneDir"), 1);
                   },
                   true, false, false, false, false, false, false, false, false},
        PiecesCase{"BridgeOnADoubleTapOfSprint",
                   [](Edition17Test&, Model& m, Session& s) {
                       s.select(m.at("RadGrLeft"), 0);
                       m.setLedValue("ledBridge", true);
                       m.setLedValue("ledBridgeSkillSprintBtn", true);
                   },
                   true, true, true, false, false, false, false, false, false},
        PiecesCase{"BridgeOnItsOwnButton",
                   [](Edition17Test&, Model& m, Session& s) {
                       s.select(m.at("RadGrLeft"), 0);
                       m.setLedValue("ledBridge", true);
                       m.setLedValue("ledBridgeSkillBtn", true);
                   },
                   false, false, true, false, false, false, false, false, false},
        PiecesCase{"AdditionalJuggling",
                   [](Edition17Test&, Model& m, Session& s) { Additional(m, s, 25); }, true, false,
                   false, true, false, true, false, true, true},
        PiecesCase{"AdditionalChestFlick",
                   [](Edition17Test&, Model& m, Session& s) { Additional(m, s, 26); }, true, false,
                   false, true, true, true, true, true, true},
        // Items 4 and 5 are the double touch exit and the advanced elastico: no juggling.
        PiecesCase{"AdditionalDoubleTouchExit",
                   [](Edition17Test&, Model& m, Session& s) { Additional(m, s, 4); }, true, false,
                   false, false, false, false, false, false, true},
        PiecesCase{"AdditionalFakePass",
                   [](Edition17Test&, Model& m, Session& s) { Additional(m, s, 21); }, true, false,
                   false, false, false, false, false, true, true},
        PiecesCase{"ChestFlickOnASlot",
                   [](Edition17Test&, Model& m, Session& s) { s.select(m.at("Z17_skill4"), 26); },
                   true, false, false, false, true, false, false, true, true},
        PiecesCase{"JugglingOnASlot",
                   [](Edition17Test&, Model& m, Session& s) { s.select(m.at("Z17_skill4"), 25); },
                   true, false, false, true, false, false, false, false, false},
        PiecesCase{
            "Celebrations",
            [](Edition17Test&, Model& m, Session&) { m.setLedValue("led_AddCelebrations", true); },
            true, false, false, false, false, false, false, false, false}),
    [](const ::testing::TestParamInfo<PiecesCase>& info) { return info.param.name; });

// Both shot-power boxes: the fixed power wins, no init block, and both the switch and the limit.
TEST_F(Edition17Test, BothShotPowerBoxes) {
    // The boxes' click handlers keep one of them ticked; a loaded choice can tick both.
    model.at("LMDLongShotPower").checked = true;
    model.at("ChBox_AddPowerShot").checked = true;
    const Lines script = generate();
    EXPECT_TRUE(Has(
        script, "int ShootPower    = " + model.text("LMDEditShotPower") + "; // Shot Power   "));
    EXPECT_FALSE(Has(script, "init {  "));
    EXPECT_TRUE(Has(script, W("    //   Shot Power Switch", 86)));
    EXPECT_TRUE(
        Has(script, Blanks(20) + "set_val(13,0); set_val(14,0); set_val(15,0);set_val(16,0); "));
    EXPECT_TRUE(SameLines({W("              set_val(ShotBtn,  0);", 39), W("      }", 13),
                           "      if(get_val(ShotBtn)) set_val(SprintBtn,0);", Blanks(48)},
                          After(script,
                                W("      if(!get_val(FinesseShot) && get_val(ShotBtn) && "
                                  "get_ptime(ShotBtn)>= ShootPower) {  // Shot Power",
                                  106),
                                4)));
    EXPECT_TRUE(Has(script, "function colorled(a,b,c,d) {"));
}

// Only the shot-power switch: the switch's start colour in an init block, a colour combo
// without a selection reading (and set to) its first colour.
TEST_F(Edition17Test, ShotPowerSwitchWithItsStartColour) {
    session.check(model.at("ChBox_AddPowerShot"), true);
    model.at("ShotColor_1").itemIndex = -1;
    const Lines script = generate();
    EXPECT_EQ(0, model.itemIndex("ShotColor_1"));
    EXPECT_TRUE(SameLines(
        {"int ShootPower    = " + model.text("ShotPower_1") + "; // Shot Power   ", "init {  ",
         "    " + model.item("ListBox2", 0) + "   //  " + model.item("ShotColor_1", 0), "}",
         Blanks(47), Blanks(47)},
        After(script, W("int w_delay2;", 52), 6)));
}

TEST_F(Edition17Test, ColourIndicationWithColoursNeverPicked) {
    tick("LMDCheckBox5");
    for (const char* combo : {"Color_1", "Color_2", "Color_3", "Color_4", "Color_5"})
        model.at(combo).itemIndex = -1;
    const Lines script = generate();
    const std::string first = model.item("ListBox2", 0);
    EXPECT_TRUE(SameLines(
        {"         if(SKill == DpadUP) " + first, "         else if(SKill == DpadR ) " + first,
         "         else if(SKill == DpadD ) " + first, "         else if(SKill == DpadL ) " + first,
         "         else if(SKill == defaultSkill)" + first, "       //" + Rule('-', 56) + Blanks(3),
         "     //" + Rule('-', 62)},
        After(script, "       //  COLOR INDICATION  " + Rule('-', 37), 7)));
    for (const char* combo : {"Color_1", "Color_2", "Color_3", "Color_4", "Color_5"})
        EXPECT_EQ(0, model.itemIndex(combo)) << combo;
}

// Celebrations: the celebration lines run sub1 for the double tap (5) too, the template follows
// its rule line, and the template's Null_Directional_btns is the only one.
TEST_F(Edition17Test, Celebrations) {
    on("led_AddCelebrations");
    on("led_AddCel2");
    const Lines script = generate();
    EXPECT_TRUE(
        Has(script, W("             if( sub_cmd > 0 && sub_cmd < 6 ) combo_run( sub1  );", 87)));
    const LineList& templ = model.lines("smemoAddCelebration");
    auto at = std::search(script.begin(), script.end(), templ.begin(), templ.end());
    ASSERT_NE(at, script.end());
    EXPECT_EQ("//" + Rule('-', 62) + Blanks(3), *(at - 1));
    EXPECT_FALSE(Has(script, "function Null_Directional_btns(){"));
    const std::string row = std::to_string(model.itemIndex("LMDCelebration2") + 1);
    EXPECT_TRUE(Has(script, "define D_R       = " + row + ";      // Celebration2 for D-RIGHT  " +
                                model.selectedText("LMDCelebration2")));
}

TEST_F(Edition17Test, GeneratingTwiceGivesTheSameText) {
    pick("Z17_skill2", 5);
    const Lines first = generate();
    EXPECT_TRUE(SameLines(first, generate()));
}

// A skill combo without a selection stops the command with the list-index error; what was
// written stays, nothing is copied.
TEST_F(Edition17Test, SkillComboWithoutSelection) {
    model.at("Z17_skill3").itemIndex = -1;
    session.click(model.at("img_Generate"));
    const std::string shown = transcript();
    EXPECT_NE(std::string::npos, shown.find("List index out of bounds (-1)"));
    EXPECT_EQ(std::string::npos, shown.find("@@ clipboard"));
    // The lines written before the summary are not left for the copy command.
    EXPECT_TRUE(model.at("SyntaxMemo17").items.empty());
}

}  // namespace
}  // namespace kw
