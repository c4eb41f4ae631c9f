// The one-way skills tab's generate command (btnOneWayGenerate), driven like a user.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/generator_fixture.h"
#include "support/script_compare.h"

namespace kw::test {
namespace {

using text::Blanks;
using text::Rule;

class OneWayTest : public GeneratorTest {
protected:
    OneWayTest() {
        for (int n = 1; n <= 4; ++n) pick("OW_Skill" + std::to_string(n), 0);
    }
    Lines generate() { return GeneratorTest::generate("btnOneWayGenerate"); }
    const std::string& run(int id) { return model.item("LBOneWay", id); }
    // The start buttons of skills 1 to 4.
    const std::string& start(int n) { return button("Z17_CtrInput" + std::to_string(25 + n)); }

    // Skill N's block: from its description line to the "//" line that ends every block.
    static Lines Block(const Lines& script, int n) {
        const std::string prefix = "// Skill " + std::to_string(n) + "  : ";
        for (auto at = script.begin(); at != script.end(); ++at) {
            if (at->rfind(prefix, 0) != 0) continue;
            // The title block describes the skills too; the skill block follows the main block.
            if (std::find(script.begin(), at, "main {" + Blanks(41)) == at) continue;
            return Lines(at, std::find(at, script.end(), W("//", 58)) + 1);
        }
        return {"<not found: " + prefix + ">"};
    }
};

// No skill and no combine: four "0. None." names, no description and no skill block (their "//"
// lines stand), the extra buttons' three blank lines, no skill combo; the double-click time is
// declared all the same.
TEST_F(OneWayTest, NoSkillChosen) {
    const Lines script = generate();
    const Lines title = {
        Blanks(73),
        "///////////////       ONE WAY SKILLS       " + Rule('\\', 32),
        "//" + Rule('-', 71),
        Blanks(73),
        "///\\ 0. None.//\\0. None.//\\0. None.//\\0. None.//\\",
        Rule('/', 58),
        W("//       DESCRIPTIONS - INSTRUCTION", 57),
        W("//", 57),
        W("//", 58),
        W("//", 58),
        W("//", 58),
        W("//", 58),
        W("//", 13),
        W("//", 13),
        W("//", 13),
        W("//", 13),
        Rule('/', 66),  // the layout defines follow
    };
    EXPECT_TRUE(SameLines(title, From(script, title[1], title.size(), 1)));
    EXPECT_EQ("*/", From(script, title[1], 1, 2)[0]);
    EXPECT_TRUE(Has(script, "int time_to_dblclick = 300;"));

    const std::string opening = W("   if(OnOffMods) { // all Skills mode", 48);
    EXPECT_TRUE(SameLines({opening, Blanks(48), Blanks(48), Blanks(48), W("//", 58), W("//", 58),
                           W("//", 58), W("//", 58), Blanks(48), Blanks(48), Blanks(48),
                           "   }//" + Rule('-', 62), W("} // end of main block", 48)},
                          From(script, opening, 13)));
    for (const char* combo : {"FAKE_SHOT", "HEELtoHEEL", "DRAG_BACK", "ROULETTE"})
        EXPECT_FALSE(HasCombo(script, combo)) << combo;
}

// The four skill blocks in their tap forms, with their side, combine and disable lines.
TEST_F(OneWayTest, SkillBlocks) {
    pick("OW_Skill1", 4);
    pick("OW_Skill2", 12);
    pick("OW_Skill3", 7);
    pick("OW_Skill4", 22);
    pick("cb_ExitSkill1", 1);
    pick("ComboSkill3", 9);
    pick("ComboSkill4", 2);
    on("ledCombine3");
    on("ledCombine4");
    off("ledBtnDisableSkill2");
    const std::string rightOn = "right_on = TRUE;", leftOn = "right_on = FALSE;";

    // One tap for every skill.
    Lines script = generate();
    EXPECT_TRUE(SameLines({"// Skill 1  : 4. Rainbow  => one tap : " + start(1),
                           "      if (event_press(" + start(1) + ")) {" + Blanks(6),
                           Blanks(13) + rightOn + Blanks(24), Blanks(12) + run(4), "      }",
                           "      set_val(" + start(1) + " , 0); ", W("//", 58)},
                          Block(script, 1)));
    EXPECT_TRUE(SameLines({"// Skill 2  : 12. Elastico => one tap : " + start(2),
                           "      if (event_press(" + start(2) + ")){" + Blanks(7),
                           Blanks(13) + rightOn, Blanks(12) + run(12), "      }", W("//", 58)},
                          Block(script, 2)));
    EXPECT_TRUE(SameLines({"// Skill 3  : 7. Drag Back Universal => one tap : " + start(3),
                           "      if (event_press(" + start(3) + ")) {" + Blanks(6),
                           Blanks(12) + "combine  = 9; ", Blanks(12) + leftOn + run(7), "      }",
                           "      set_val(" + start(3) + ",0);" + Blanks(7), W("//", 58)},
                          Block(script, 3)));
    EXPECT_TRUE(SameLines({"// Skill 4  : 22. Tornado => one tap : " + start(4),
                           "      if (event_press(" + start(4) + ")){" + Blanks(7),
                           Blanks(13) + "combine  = 2; ", Blanks(12) + rightOn + run(22), "      }",
                           "      set_val(" + start(4) + ",0);" + Blanks(7), W("//", 58)},
                          Block(script, 4)));

    // Double tap for every skill.
    for (const char* led : {"DoublTap1", "DoublTap2", "DoublTap3", "DoublTap4"}) on(led);
    script = generate();
    auto doubleTap = [&](int n, const std::string& name, const Lines& branch,
                         const Lines& disable) {
        const std::string& b = start(n);
        return Join(
            {{"// Skill " + std::to_string(n) + "  : " + name + " => double tap : " + b,
              "       if (event_press(" + b + ") && !tap) {" + Blanks(6),
              W("                   combo_run(ONE_TAP);", 56), W("       // Second tap", 56),
              "       }else if (event_press(" + b + ") && tap ){ "},
             branch,
             {W("       }", 55), "   //" + Rule('-', 62)},
             disable,
             {W("//", 58)}});
    };
    EXPECT_TRUE(SameLines(
        doubleTap(1, "4. Rainbow ", {Blanks(18) + rightOn + Blanks(24), Blanks(18) + run(4)},
                  {"      set_val(" + start(1) + " , 0); "}),
        Block(script, 1)));
    EXPECT_TRUE(
        SameLines(doubleTap(2, "12. Elastico", {Blanks(18) + rightOn, Blanks(18) + run(12)}, {}),
                  Block(script, 2)));
    EXPECT_TRUE(SameLines(doubleTap(3, "7. Drag Back Universal",
                                    {Blanks(18) + leftOn + Blanks(24),
                                     Blanks(18) + "combine  = 9; ", Blanks(18) + run(7)},
                                    {"      set_val(" + start(3) + ",0);" + Blanks(7)}),
                          Block(script, 3)));
    EXPECT_TRUE(SameLines(doubleTap(4, "22. Tornado",
                                    {Blanks(18) + rightOn + Blanks(25),
                                     Blanks(18) + "combine  = 2; ", Blanks(18) + run(22)},
                                    {"      set_val(" + start(4) + ",0);" + Blanks(7)}),
                          Block(script, 4)));
    // The descriptions of the title block say the same.
    EXPECT_TRUE(Has(script, "// Skill 2  : 12. Elastico => double tap : " + start(2)));
}

// The exit sides: cb_ExitSkill1 and cb_ExitSkill2 belong to skills 1 and 2, cmboxExitLeft and
// cmboxExitRight to skills 3 and 4; the combo's index decides, not its name.
TEST_F(OneWayTest, ExitSides) {
    for (int n = 1; n <= 4; ++n) pick("OW_Skill" + std::to_string(n), 4);
    pick("cb_ExitSkill1", 1);
    pick("cb_ExitSkill2", 0);
    pick("cmboxExitLeft", 1);
    pick("cmboxExitRight", 0);
    const Lines script = generate();
    EXPECT_EQ(Blanks(13) + "right_on = TRUE;" + Blanks(24), Block(script, 1)[2]);
    EXPECT_EQ(Blanks(13) + "right_on = FALSE;", Block(script, 2)[2]);
    EXPECT_EQ(Blanks(12) + "right_on = TRUE;" + run(4), Block(script, 3)[2]);
    EXPECT_EQ(Blanks(12) + "right_on = FALSE;" + run(4), Block(script, 4)[2]);
}

// Skill 3 on a double tap combined with skill 5: the combine value 5 in its block, the combine
// start line in the main block, MENU_COMBINE running line 5 of the combine menu, and the combo
// of skill 5 written. Skill 1's block carries no combine line.
TEST_F(OneWayTest, CombineWithSkillThree) {
    pick("OW_Skill1", 1);
    pick("OW_Skill3", 14);
    on("DoublTap2");  // skill 3's double-tap partner
    on("ledCombine3");
    pick("ComboSkill3", 5);
    const Lines script = generate();
    EXPECT_EQ(5, model.tables().combineIdx3);
    EXPECT_TRUE(Has(Block(script, 3), Blanks(18) + "combine  = 5; "));
    EXPECT_FALSE(HasLineStartingWith(Block(script, 1), Blanks(12) + "combine"));
    EXPECT_TRUE(
        SameLines({W("//", 58), W("      if(RUN_MENU) combo_run(MENU_COMBINE);", 44), Blanks(48)},
                  From(script, W("      if(RUN_MENU) combo_run(MENU_COMBINE);", 44), 3, 1)));
    EXPECT_TRUE(Has(script, " " + model.item("LBoxCombine", 5)));
    EXPECT_TRUE(HasCombo(script, "DRAG_BACK"));
    EXPECT_TRUE(HasCombo(script, "MENU_COMBINE"));

    // With the switch off, the stored index stays and nothing of the combine is written.
    off("ledCombine3");
    pick("ComboSkill3", 9);
    const Lines again = generate();
    EXPECT_EQ(5, model.tables().combineIdx3);
    EXPECT_FALSE(HasCombo(again, "MENU_COMBINE"));
    EXPECT_FALSE(HasLineStartingWith(again, "      if(RUN_MENU)"));
}

// Timed finish: either variant, inside the penalty guard while the penalty mode may be active.
TEST_F(OneWayTest, TimedFinishGuard) {
    on("led_Penalty");
    on("led_TimedFinish");
    const std::string guard = W("    if( !onoff_penalty ) {", 36);
    const Lines expected = {
        guard,
        Blanks(53),
        W("    // Timed Finish", 53),
        W("    if(!get_val(FinesseShot) ){", 53),
        "    \tif(get_val(ShotBtn) && get_ptime(ShotBtn)> " + model.text("TimedFinishEdt") + " ){",
        W("    \t\tset_val(ShotBtn,0);", 52),
        W("    \t\tcombo_run(TimedFinish);", 52),
        W("    \t}", 52),
        W("    }", 11),
        Blanks(9),
        W("    }", 11)};
    EXPECT_TRUE(SameLines(expected, From(generate(), guard, expected.size())));

    // The instant variant without the penalty mode: no guard.
    off("led_TimedFinish");
    on("led_TFInstant");
    off("led_Penalty");
    const Lines script = generate();
    EXPECT_TRUE(SameLines(
        {W("    if(!get_val(FinesseShot) ){", 53), "    \tif(get_val(ShotBtn)  ){",
         W("    \t\tset_val(ShotBtn,0);", 52), W("    \t\tcombo_run(TimedFinishFullPOwer);", 61)},
        From(script, W("    if(!get_val(FinesseShot) ){", 53), 4)));
    EXPECT_FALSE(HasLineStartingWith(script, "    if( !onoff"));
}

// The maximum shot-power restriction follows the shot-power switch, or stands alone; the
// switch in this script's form.
TEST_F(OneWayTest, ShotPowerForms) {
    model.at("LMDLongShotPower").checked = true;
    model.at("LMDEditShotPower").text = "400";
    const Lines restriction = {
        W("      //////////////// MAX SHOT POWER RESTRICTION /////////////////////////////", 80),
        W("      if(get_val(ShotBtn) && get_ptime(ShotBtn)>= ShootPower) {  // Shot Power", 81),
        W("              set_val(ShotBtn,  0);", 39),
        W("      }", 13),
        W("      if(get_val(ShotBtn)) set_val(SprintBtn,0);", 58),
        Blanks(11)};
    Lines script = generate();
    EXPECT_TRUE(Has(script, "int ShootPower    = 400; // Shot Power   "));
    EXPECT_TRUE(SameLines(restriction, From(script, restriction[0], restriction.size())));
    EXPECT_FALSE(HasLineStartingWith(script, "    //   Shot Power Switch"));

    model.at("ChBox_AddPowerShot").checked = true;
    script = generate();
    const std::string release = W("          set_val(13,0);", 77);
    EXPECT_TRUE(SameLines(
        Join({{release, W("          set_val(14,0);", 77), W("          set_val(15,0);", 77),
               W("          set_val(16,0);", 77), Blanks(63), W("    }", 87), Blanks(89),
               W("    " + Rule('/', 48), 86), W("    //", 85),
               W("    if(!get_val(FinesseShot) && get_val(ShotBtn) && get_ptime(ShotBtn)>= "
                 "ShootPower) {  // Shot Power",
                 109),
               W("              set_val(ShotBtn,  0);", 82), W("      }", 80),
               W("    if(get_val(ShotBtn)) set_val(SprintBtn,0);", 55)},
              restriction}),
        From(script, release, 13 + restriction.size())));

    model.at("LMDLongShotPower").checked = false;
    EXPECT_FALSE(Has(generate(), restriction[0]));
}

// The sections in this script's form: the bridge's blank line of 36, the low driven shot's
// press line without a trailing blank, the free-kick toggle indented with blanks, the zone's
// widths, the all-skills switch before the zone.
TEST_F(OneWayTest, SectionsInTheOneWayForm) {
    on("ledBridge");
    on("ledBridgeSkillSprintBtn");
    on("led_DrivenShot");
    on("led_AddFK");
    const Lines script = generate();
    EXPECT_EQ(Blanks(36),
              From(script, W("       }else if (event_press(SprintBtn) && tap ){", 50), 2)[1]);
    const std::string& driven = button("cb_ControllerInput12");
    EXPECT_TRUE(Has(script, "    if(event_press(" + driven + ")) combo_run(DRIVEN_SHOT);"));
    EXPECT_TRUE(SameLines(
        {W("    //" + Rule('-', 41), 49), W("    // ON / OFF FREE KICK MODE", 49),
         W("    // hold L1/LB and press SHARE/VIEW", 49), W("    if(get_val(PS4_L1)){", 50)},
        From(script, W("    // ON / OFF FREE KICK MODE", 49), 4, 1)));
    EXPECT_TRUE(Has(script, W("    if(onoff_FK){ f_FREE_KICK ();}", 49)));
    const Lines switchAndZone = {
        W("    // ON / OFF All Skills", 36),
        W("    if(get_val(PS4_SHARE)){", 44),
        W("         if(event_press(PS4_CROSS))OnOffMods = !OnOffMods;", 59),
        W("         set_val(PS4_CROSS,0);", 54),
        W("    }", 45),
        Blanks(48),
        Blanks(48),
        W("    " + Rule('/', 61), 66),
        W("    //", 65),
        W("    if(abs(get_val(MOVE_X))> 60 || abs(get_val(MOVE_Y))> 60){", 65),
        W("\t    LX = get_val(MOVE_X);", 64),
        W("\t    LY = get_val(MOVE_Y);", 64),
        W("     calc_zone ();", 64),
        W("    }", 64),
        "    //" + Rule('-', 59),
        Blanks(38),
        W("   if(OnOffMods) { // all Skills mode", 48),
    };
    EXPECT_TRUE(SameLines(switchAndZone, From(script, switchAndZone[0], switchAndZone.size())));
}

// The extra-button lines of the drag backs stand in their own places.
TEST_F(OneWayTest, ExtraButtonsOfTheDragBacks) {
    pick("OW_Skill1", 5);
    pick("OW_Skill2", 7);
    pick("OW_Skill3", 3);
    pick("OW_Skill4", 16);
    const Lines script = generate();
    const Lines expected = {
        Blanks(48),
        "      if(ACTIVE == HEEL_FLICK_TURN_SKILL && combo_running(HEELtoHEEL)) "
        "set_val(FinesseShot,100);// + R1",
        Blanks(48),
        "      if(ACTIVE == DRAG_BACK_SOMBRERO_SKILL && combo_running(DRAG_BACK)){ "
        "set_val(FinesseShot,100); set_val(PlayerRun,100);}// L1 + R1",
        Blanks(48),
        "      if(ACTIVE == DRAG_BACK_UNIVERSAL_SKILL && combo_running(DRAG_BACK)){ "
        "set_val(FinesseShot,100); set_val(PlayerRun,100);}// L1 + R1",
        "      if(ACTIVE == TAVENTO_CHOP_SKILL && combo_running(FAKE_SHOT)) "
        "set_val(PaceCtrol,100);// + L2",
        "   }//" + Rule('-', 62),
    };
    EXPECT_TRUE(SameLines(expected, From(script, expected[1], expected.size(), 1)));
}

// A second generation carries only the combos of its own skills.
TEST_F(OneWayTest, SecondGenerationHasOnlyItsOwnSkills) {
    pick("OW_Skill2", 4);
    EXPECT_TRUE(HasCombo(generate(), "RAINBOW"));
    pick("OW_Skill2", 17);
    const Lines second = generate();
    EXPECT_TRUE(HasCombo(second, "ROULETTE"));
    EXPECT_FALSE(HasCombo(second, "RAINBOW"));
    EXPECT_EQ(Tables{}.usedSkills, model.tables().usedSkills);
}

// A start button without a selection stops the command with the list-index error, whose
// second line names the box by its label and tab.
TEST_F(OneWayTest, ButtonWithoutSelectionStopsTheCommand) {
    pick("OW_Skill2", 4);
    model.at("Z17_CtrInput27").itemIndex = -1;
    expectButtonError("btnOneWayGenerate",
                      "Pick a button for “Start button of skill 2” on the One Way Skills tab.");
}

}  // namespace
}  // namespace kw::test
