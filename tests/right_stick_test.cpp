// The right-stick tab's generate command, driven like a user: choices made on the model, a
// click on btn_RightStick, the script read back from the clipboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "blocks/writer.h"
#include "support/copy_sequence.h"
#include "support/generator_fixture.h"
#include "support/right_stick_lines.h"
#include "support/script_checker.h"
#include "support/script_compare.h"

namespace kw {
namespace {

using test::HasCombo;
using test::Join;
using test::Lines;
using test::SameLines;
using test::W;
using text::Blanks;
using text::Rule;

class RightStickTest : public test::GeneratorTest {
protected:
    // A pick from code: a list combo's handler runs when its shown text changes.
    void pick(std::string_view combo, int index) { model.setItemIndex(combo, index); }
    const std::string& stick(int id) { return model.item("lbRStickSkills", id); }

    Lines generate() { return GeneratorTest::generate("btn_RightStick"); }

    // The lines after the zone section up to the blank line of the extra-button section: the
    // right-stick block and the extra buttons, when no used skill has an extra-button line.
    static Lines StickPart(const Lines& script) {
        const std::string zoneEnd = W("    //" + Rule('-', 59), 66);
        auto begin = std::find(script.begin(), script.end(), zoneEnd);
        auto end = std::find(script.begin(), script.end(), W("    // all Skills mode", 38));
        if (begin == script.end() || end == script.end() || end - begin < 3) return {"<not found>"};
        EXPECT_EQ(Blanks(38), *(begin + 1));
        EXPECT_EQ(Blanks(48), *(end - 1));
        return Lines(begin + 2, end - 1);
    }

    static bool Has(const Lines& script, std::string_view line) { return test::Has(script, line); }
};

// With every direction at "0. None." each mode still writes its opening, the flag clearing and
// the two lines that hold the right stick at zero.
TEST_F(RightStickTest, EveryDirectionNone) {
    const Lines modifier =
        Join({{"   if(get_val(" + button("Z17_CtrInput31") + ")) { // all Skills mode" + Blanks(16),
               Blanks(53)},
              test::FlickClearing(),
              {Blanks(27), W("    }// end of modifier button", 32)}});
    EXPECT_TRUE(SameLines(modifier, StickPart(generate())));

    on("ledOnOff");
    const std::string& toggle = button("Z17_CtrInput25");
    const Lines onOff = Join(
        {{"      if(event_press(" + toggle + ") && !tap){" + Blanks(3),
          W("\t          combo_run(ONE_TAP);", 62), W("\t", 46),
          "      }else if( event_press(" + toggle + ") && tap){" + Blanks(16),
          W(" \t        OnOffMods = !OnOffMods;", 34), W("      }", 62),
          W("   if(OnOffMods && !get_val(PS4_R3) &&  !get_val(PaceCtrol) && !get_val(SprintBtn)){ "
            "// all Skills mode",
            119),
          Blanks(53)},
         test::FlickClearing(),
         {W("    }// end of modifier button", 32)}});
    EXPECT_TRUE(SameLines(onOff, StickPart(generate())));

    on("ledAlwaysON");
    const Lines alwaysOn = Join(
        {{W("   if(!get_val(PS4_R3) &&  !get_val(PaceCtrol) && !get_val(SprintBtn)){ // all Skills mode",
            106),
          Blanks(53)},
         test::FlickClearing(),
         {W("    }// end of ALWAYS ON", 26)}});
    EXPECT_TRUE(SameLines(alwaysOn, StickPart(generate())));
}

// The flick part: up, down, left, right, each with its own widths; right_on's width depends on
// the mode.
TEST_F(RightStickTest, FlickDirectionsInTheirOrder) {
    pick("RS_Skill1", 1);  // up
    pick("RS_Skill2", 2);  // right
    pick("RS_Skill3", 4);  // down
    pick("RS_Skill4", 8);  // left
    auto flicks = [&](bool modifier) {
        return Lines{
            W("\t      //  Right Stick -->  UP", 56),
            W("\t      if( get_val(PS4_RY) < -70  && !flick_up ) {", 53),
            W("\t      \t\tflick_up = TRUE;", 51),
            W("\t      \t\tright_on = FALSE;", modifier ? 35 : 36),
            "\t      \t\t" + stick(1),
            W("\t      }", 54),
            W("\t      //  Right Stick -->  DOWN", 63),
            W("\t      if( get_val(PS4_RY) >  70  && !flick_d ) {", 54),
            W("\t      \t\tflick_d = TRUE;", 52),
            W("\t      \t\tright_on = TRUE;", modifier ? 31 : 39),
            "\t      \t\t" + stick(4),
            W("\t      }", 55),
            Blanks(56),
            W("\t      //  Right Stick --> LEFT", 63),
            W("\t      if( get_val(PS4_RX) < -70  && !flick_l ) {", 54),
            W("\t      \t\tflick_l = TRUE;", 53),
            W("\t      \t\tright_on = FALSE;", modifier ? 38 : 41),
            "\t      \t\t" + stick(8),
            W("\t      }", 55),
            Blanks(56),
            W("\t      // Right Stick --> RIGHT", 66),
            W("\t      if( get_val(PS4_RX) >  70  && !flick_r ) {", 55),
            W("\t      \t\tflick_r = TRUE;", 53),
            W("\t      \t\tright_on = TRUE;", 37),
            "\t      \t\t" + stick(2),
            W("\t      }", 56),
            Blanks(57),
        };
    };
    const Lines modifier = StickPart(generate());
    ASSERT_GT(modifier.size(), 29u);
    EXPECT_TRUE(SameLines(flicks(true), Lines(modifier.begin() + 2, modifier.begin() + 29)));

    on("ledAlwaysON");
    const Lines alwaysOn = StickPart(generate());
    ASSERT_GT(alwaysOn.size(), 29u);
    EXPECT_TRUE(SameLines(flicks(false), Lines(alwaysOn.begin() + 2, alwaysOn.begin() + 29)));
}

// With no mode switch on there is no right-stick block, yet the extra buttons are written.
TEST_F(RightStickTest, NoModeSwitchStillWritesTheExtraButtons) {
    off("ledModifier");
    pick("RS_Skill5", 1);
    pick("RS_Skill6", 2);
    on("led_DisableRSBtn");
    const std::string& first = button("Z17_CtrInput24");
    const std::string& second = button("Z17_CtrInput36");
    const Lines expected = {
        "      if(event_press(" + first + ")){" + Blanks(4),
        W("\t      \t\tright_on = TRUE;", 31),
        "\t      \t\t" + stick(1),
        W("      }", 28),
        "      set_val(" + first + ",0); ",
        "      if(event_press(" + second + ")){" + Blanks(4),
        W("\t      \t\tright_on = TRUE;", 31),
        "\t      \t\t" + stick(2),
        W("      }", 28),
    };
    EXPECT_TRUE(SameLines(expected, StickPart(generate())));
}

// The double-tap form of the first extra button writes the skill on the line of right_on; the
// second button's double tap has its own form.
TEST_F(RightStickTest, DoubleTapExtraButtons) {
    off("ledModifier");
    pick("RS_Skill5", 4);
    pick("RS_Skill6", 12);
    on("led_DoubleTapRS");
    on("led_DoubleTapLS");
    on("ledDisableSkillBtn");
    const std::string& first = button("Z17_CtrInput24");
    const std::string& second = button("Z17_CtrInput36");
    const Lines expected = {
        "     if(event_press(" + first + ") && !tap){  ",
        W("\t          combo_run(ONE_TAP);", 44),
        "      }else if( event_press(" + first + ") && tap){ ",
        " \t          right_on = TRUE;" + stick(4),
        W(" \t    }", 37),
        W(" \t", 35),
        Blanks(34),
        "    if(event_press(" + second + ") && !tap){  ",
        W("        combo_run(ONE_TAP);", 41),
        W("\t", 21),
        "    }else if( event_press(" + second + ") &&  tap){ ",
        W("    \t", 38),
        "        right_on = TRUE;" + stick(12),
        W("    }", 32),
        "      set_val(" + second + ",0); ",
    };
    EXPECT_TRUE(SameLines(expected, StickPart(generate())));
}

// In the on/off mode the instant skills are marked and declared but no slot is written.
TEST_F(RightStickTest, InstantSkillsInTheOnOffMode) {
    on("ledOnOff");
    model.setChecked("ChckBoxAddInstantSkills", true);
    pick("Skill_1_L", 3);  // its extra-button line shows it is marked
    pick("Skill_4", 22);
    const Lines script = generate();
    EXPECT_TRUE(Has(script, W("int SKILL_1KS = TRUE;", 22)));
    EXPECT_TRUE(Has(script, W("int SKILL_4KS = TRUE;", 22)));
    EXPECT_FALSE(Has(script, W("int SKILL_2KS = TRUE;", 22)));
    EXPECT_FALSE(Has(script, W("         if(SKILL_1KS){", 73)));
    EXPECT_FALSE(Has(script, W("         if(SKILL_4KS){", 73)));
    EXPECT_TRUE(Has(
        script,
        "      if(ACTIVE == HEEL_FLICK_TURN_SKILL && combo_running(HEELtoHEEL)) set_val(FinesseShot,100);// + R1"));
    EXPECT_TRUE(Has(
        script,
        "      if(ACTIVE == TORNADO_SKILL && combo_running(TORNADO_SPIN)) set_val(PlayerRun,100);// + L1"));
    // The instant banner: thirteen lines after the tab's banner.
    const auto banner = std::find(script.begin(), script.end(), "/* ");
    ASSERT_NE(script.end(), banner);
    EXPECT_EQ("//" + Rule('=', 72), *(banner - 1));
    EXPECT_EQ(" */", *(banner + 10));
    EXPECT_EQ("//" + Rule('=', 72), *(banner + 11));
    for (auto it = banner + 1; it != banner + 10; ++it) EXPECT_EQ(73u, it->size());
    EXPECT_EQ(model.tables().usedSkills, Tables{}.usedSkills);  // emptied after the message
}

// In the modifier mode the slots stand inside the modifier block; in the always-on mode they
// have their own block opened by the instant modifier.
TEST_F(RightStickTest, InstantSlotsInTheModifierAndAlwaysOnModes) {
    model.setChecked("ChckBoxAddInstantSkills", true);
    pick("Skill_4", 5);
    on("ledDisableModifier");
    const std::string& oneWay = button("Z17_CtrInput22");
    const Lines slot = {W("         if(SKILL_4KS){", 73),
                        "                if(event_press(" + oneWay + ")){",
                        W("                        right_on = FALSE;", 53),
                        Blanks(24) + model.item("LBoxZ18combos", 5),
                        W("                }", 25),
                        "                set_val(" + oneWay + ",0); ",
                        W("         }", 25),
                        Blanks(25)};
    const std::string& modifier = button("Z17_CtrInput31");
    const Lines inModifier =
        Join({{"   if(get_val(" + modifier + ")) { // all Skills mode" + Blanks(16), Blanks(53)},
              test::FlickClearing(),
              {Blanks(27)},
              slot,
              {"        set_val(" + modifier + ",0);" + Blanks(19),
               W("    }// end of modifier button", 32)}});
    EXPECT_TRUE(SameLines(inModifier, StickPart(generate())));

    on("ledAlwaysON");
    const Lines alwaysOn = Join(
        {{W("   if(!get_val(PS4_R3) &&  !get_val(PaceCtrol) && !get_val(SprintBtn)){ // all Skills mode",
            106),
          Blanks(53)},
         test::FlickClearing(),
         {W("    }// end of ALWAYS ON", 26),
          "    if(get_val(" + button("Z17_CtrInput15") +
              ") && !get_val(SprintBtn) && !get_val(PaceCtrol) && !get_val(PS4_R3)) {// INSTANT SKILLS "},
         slot,
         {W("    } // END OF INSTANT SKILLS", 31)}});
    EXPECT_TRUE(SameLines(alwaysOn, StickPart(generate())));
}

// With ledDisableRStick on in the modifier mode, Temp is declared but the suspend button is
// not written; the other modes test it.
TEST_F(RightStickTest, DisableRStickInTheModifierMode) {
    on("ledDisableRStick");
    const Lines script = generate();
    EXPECT_TRUE(Has(script, W("int Temp;", 10)));
    const std::string& modifier = button("Z17_CtrInput31");
    EXPECT_TRUE(SameLines(
        Join({{"   if(get_val(" + modifier + ")) { // all Skills mode" + Blanks(16), Blanks(53)},
              test::FlickClearing(),
              {Blanks(27), W("    }// end of modifier button", 32)}}),
        StickPart(script)));

    on("ledAlwaysON");
    const Lines always = StickPart(generate());
    ASSERT_FALSE(always.empty());
    EXPECT_EQ(
        "   if( !get_val(" + button("Z17_CtrInput30") +
            ")&& !get_val(PS4_R3) &&  !get_val(PaceCtrol) && !get_val(SprintBtn)) { // all Skills mode ",
        always.front());
}

// Row D: the free-kick colours with the right-stick colour between them; RS_ON has no
// selection and reads as blue.
TEST_F(RightStickTest, LedColourRowD) {
    on("led_AddFK");
    on("led_FKColor");
    on("led_RSSkillsColor");
    pick("FK_ON", 2);
    pick("FK_OFF", 1);
    const Lines script = generate();
    const auto heading =
        std::find(script.begin(), script.end(), W("   // LED color indication", 37));
    ASSERT_NE(script.end(), heading);
    EXPECT_TRUE(
        SameLines({W("   " + Rule('/', 32), 37), W("   // LED color indication", 37),
                   "   if(onoff_FK)      colorled(0,0,2,0); ",
                   "   else if(get_val(" + button("Z17_CtrInput31") + ")) colorled(2,0,0,0);",
                   "   else              colorled(0,2,0,0); "},
                  Lines(heading - 1, heading + 4)));
}

// The other right-stick colour rows and the right-stick-only lines.
TEST_F(RightStickTest, LedColourRightStickOnly) {
    on("led_RSSkillsColor");
    on("ledOnOff");
    pick("RS_ON", 6);
    const Lines script = generate();
    const auto heading =
        std::find(script.begin(), script.end(), W("   // LED color indication", 37));
    ASSERT_NE(script.end(), heading);
    EXPECT_EQ("   if(OnOffMods)        colorled(2,2,2,2);", *(heading + 1));

    on("led_Penalty");
    on("led_PenaltyColor");
    pick("Penalty_ON", 3);
    const Lines rowE = generate();
    const auto e = std::find(rowE.begin(), rowE.end(), W("   // LED color indication", 37));
    ASSERT_NE(rowE.end(), e);
    const Lines rowELines = {
        "   if(onoff_penalty)   colorled(0,0,0,2); ", "   else if(OnOffMods)colorled(2,2,2,2);",
        "   else              " + model.item("ListBox2", std::max(0, model.itemIndex("FK_OFF")))};
    EXPECT_TRUE(SameLines(rowELines, Lines(e + 1, e + 4)));

    // The free-kick colour switch without the free-kick mod changes nothing.
    on("led_FKColor");
    const Lines still = generate();
    const auto e2 = std::find(still.begin(), still.end(), W("   // LED color indication", 37));
    ASSERT_NE(still.end(), e2);
    EXPECT_TRUE(SameLines(rowELines, Lines(e2 + 1, e2 + 4)));
}

// Both the free-kick and the penalty colours with the right-stick colour, and the right-stick-only
// line of the modifier mode; the always-on mode adds no right-stick colour line to them.
TEST_F(RightStickTest, LedColourOfBothModsAndModifierOnly) {
    const std::string heading = W("   // LED color indication", 37);
    auto after = [&](const Lines& script, std::size_t n) {
        const auto at = std::find(script.begin(), script.end(), heading);
        if (at == script.end() || script.end() - at <= static_cast<std::ptrdiff_t>(n))
            return Lines{"<not found>"};
        return Lines(at + 1, at + 1 + n);
    };
    auto colour = [&](std::string_view combo) {
        return model.item("ListBox2", std::max(0, model.itemIndex(combo)));
    };
    on("led_RSSkillsColor");
    pick("RS_ON", 4);
    const std::string& modifier = button("Z17_CtrInput31");
    EXPECT_TRUE(
        SameLines({"   if(get_val(" + modifier + ")) " + colour("RS_ON")}, after(generate(), 1)));

    on("led_AddFK");
    on("led_FKColor");
    on("led_Penalty");
    on("led_PenaltyColor");
    pick("FK_ON", 1);
    pick("FK_OFF", 2);
    pick("Penalty_ON", 3);
    const Lines rowF = {"   if(onoff_FK)        " + colour("FK_ON"),
                        "   else if(onoff_penalty)   " + colour("Penalty_ON"),
                        "   else if(get_val(" + modifier + ")) " + colour("RS_ON"),
                        "   else              " + colour("FK_OFF")};
    EXPECT_TRUE(SameLines(rowF, after(generate(), 4)));

    on("ledAlwaysON");
    // the penalty toggle's first blank line follows at once
    EXPECT_TRUE(SameLines({rowF[0], rowF[1], rowF[3], Blanks(50)}, after(generate(), 4)));
}

// The copy sequence: the clipboard gets the script, the buffer is emptied before the message,
// UsedSkills after it, then the application minimises.
TEST_F(RightStickTest, CopySequence) {
    pick("RS_Skill1", 46);
    transcript();
    const Lines script = generate();
    ASSERT_GT(script.size(), 200u);
    EXPECT_EQ(0u, script.front().rfind("// Script was generated with < Kickwright > ver. ", 0));
    EXPECT_EQ("//" + Rule('=', 100), script[1]);          // no rule line after the header
    EXPECT_TRUE(Has(script, W("      if(start){", 41)));  // start sensitivity for skill 46
    EXPECT_TRUE(model.at("SyntaxMemo1").items.empty());
    EXPECT_EQ(model.tables().usedSkills, Tables{}.usedSkills);
    EXPECT_TRUE(test::CopySequenceInOrder(
        transcript(),
        "Open Tellario and press Ctr+N, then click ones with mouse and Ctr+V to Paste Script."));

    // The tab's banner: eight lines of 101 characters between the comment marks.
    const auto open = std::find(script.begin() + 30, script.end(), "/*");
    ASSERT_NE(script.end(), open);
    ASSERT_EQ("*/", *(open + 9));
    for (auto it = open + 1; it != open + 9; ++it) EXPECT_EQ(101u, it->size()) << *it;
}

// A second generation carries only the combos of its own skills.
TEST_F(RightStickTest, SecondGenerationHasOnlyItsOwnSkills) {
    pick("RS_Skill1", 4);  // RAINBOW
    const Lines first = generate();
    pick("RS_Skill1", 17);  // ROULETTE
    const Lines second = generate();
    EXPECT_TRUE(HasCombo(first, "RAINBOW"));
    EXPECT_FALSE(HasCombo(first, "ROULETTE"));
    EXPECT_TRUE(HasCombo(second, "ROULETTE"));
    EXPECT_FALSE(HasCombo(second, "RAINBOW"));
}

// After a generation on the instant-skills tab the right-stick script carries only its own
// skills' combos, and the other way round.
TEST_F(RightStickTest, GenerationsOnTwoTabsKeepTheirOwnSkills) {
    pick("Skill_2", 17);   // ROULETTE on the instant tab
    pick("RS_Skill1", 4);  // RAINBOW on the stick
    const Lines instant = GeneratorTest::generate("cySkinButton2");
    const Lines stick = generate();
    const Lines instantAgain = GeneratorTest::generate("cySkinButton2");
    EXPECT_TRUE(HasCombo(instant, "ROULETTE"));
    EXPECT_FALSE(HasCombo(instant, "RAINBOW"));
    EXPECT_TRUE(HasCombo(stick, "RAINBOW"));
    EXPECT_FALSE(HasCombo(stick, "ROULETTE"));
    EXPECT_FALSE(HasCombo(instantAgain, "RAINBOW"));
}

// Choices whose scripts the adapter once refused, as a user makes them: skills 34 and 35 (their
// defines had the names of their combos), the shot-power switch with two scripts (two init
// blocks) and the timed finish with the ping (its declaration had no semicolon). Each script
// passes the checker and carries the mended line.
TEST_F(RightStickTest, OnceRefusedChoicesGiveScriptsTheCheckerAccepts) {
    struct Case {
        const char* what;
        std::function<void()> choose;
        std::string line;
    };
    const Case cases[] = {
        {"skills 34 and 35",
         [&] {
             session.select(model.at("RS_Skill1"), 34);
             session.select(model.at("RS_Skill2"), 35);
         },
         W("define ADVANCED_CROQUETA_SKILL         =35;// Advanced Croqueta", 81)},
        {"shot-power switch with two scripts",
         [&] {
             session.check(model.at("ChBox_AddPowerShot"), true);
             session.click(model.at("led_TwoScripts"));
         },
         W("init {//INICIALIZATION", 28)},
        {"timed finish with the ping",
         [&] {
             session.click(model.at("led_TimedFinish"));
             session.click(model.at("led_PingTF"));
         },
         "int tf_ping  = " + model.text("TF_Ping") + ";"},
    };
    for (const Case& c : cases) {  // each case keeps the choices of those before it
        c.choose();
        const Lines script = generate();
        EXPECT_EQ(test::Describe(test::CheckScript(script)), "") << c.what;
        EXPECT_TRUE(Has(script, c.line)) << c.what;
    }
}

// A button combo without a selection stops the command with the list-index error, which names the
// box by its label and tab: nothing is
// copied, no confirmation, no minimising.
TEST_F(RightStickTest, ButtonWithoutSelectionStopsTheCommand) {
    pick("Z17_CtrInput31", -1);
    expectButtonError("btn_RightStick",
                      "Pick a button for “Modifier held (modifier mode)” on the "
                      "ZOTA 22 RIGHT STICK tab.");
    EXPECT_FALSE(model.at("SyntaxMemo1").items.empty());  // the lines written so far stay
}

}  // namespace
}  // namespace kw
