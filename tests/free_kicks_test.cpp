// The free-kicks script (its button stays hidden; the command runs from its click all the same).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/timed_finish.h"
#include "support/generator_fixture.h"
#include "support/single_script_lines.h"
#include "support/tail_script.h"
#include "text/text.h"

namespace kw::test {
namespace {

using text::Blanks;
using text::Rule;

// One parameter row: the test name, the switches to light, whether led_SkillsStick stays on, the
// text typed into the low-driven field, and the number the script must contain. For example, "
// +0405" is written as "405".
struct Choices {
    const char* name;
    std::vector<const char*> on = {};  // switches lit before the click
    bool sticksNormal = true;
    std::string lowDriven = "390";         // CurvyEditLowDriven
    std::string lowDrivenWritten = "390";  // its number as the script writes it
};

// Builds the expected script from the model's current switches, step by step in the generator's
// order; the test compares it with what the command produces.
class FreeKicksTest : public GeneratorTest, public ::testing::WithParamInterface<Choices> {
protected:
    // Returns the ListBox2 entry at the combo's item index; the test gives the four colour combos
    // indexes 1 to 4, so each colour line differs.
    std::string colour(const char* combo) { return model.item("ListBox2", model.itemIndex(combo)); }

    // The script of the choices, step by step.
    Lines expected() {
        const Model& m = model;
        const bool penalty = lit("led_Penalty");
        // Penalty colours count only when the penalty mod is lit, so led_PenaltyColor alone adds
        // no LED lines.
        const bool penaltyColours = penalty && lit("led_PenaltyColor");
        const bool fkColours = lit("led_FKColor");
        const bool ledLines = fkColours || penaltyColours;

        // The title block and its width differ with and without the penalty mod: 53 against 38.
        Lines s = Join({
            penalty
                ? TitleBlock("/*", 4, "    ZOTA 22 FREE KICKS MOD v 1.0 & PENALTY MOD v 1.0", 53,
                             "ZOTA 22", " */", 3)
                : TitleBlock("/*", 4, "    ZOTA 22 FREE KICKS MOD v 1.0", 38, "ZOTA 22", " */", 3),
            SevenLayoutDefines(m),
            {"int LX,LY;"},
            StickDefines(lit("led_SkillsStick")),
        });
        if (lit("led_DrivenShot"))
            s.push_back(lit("cyAdvLed9") ? "int Finesse  = TRUE;" : "int Finesse  = FALSE;");
        if (lit("led_TimedFinesse")) s.push_back(W("int right_on ;", 42));
        if (lit("led_TwoScripts")) s = Join({s, TwoScriptsSlot()});
        s = Join({s, {Blanks(47), W("main {", 47), Blanks(47)}});
        if (lit("led_TwoScripts")) s = Join({s, TwoScriptsLines(m, lit("led_FirstScript"))});

        // LED colours: the penalty colours count only with the penalty mod in the script.
        if (ledLines) {
            s = Join({s, LedColourHeading()});
            // Three forms: free-kick colours only, penalty colours only, or both, where an else-if
            // chain falls back to the FK_OFF colour.
            if (fkColours && !penaltyColours)
                s = Join({s,
                          {"   if(onoff_FK) " + colour("FK_ON"),
                           "   else         " + colour("FK_OFF")}});
            else if (!fkColours)
                s = Join({s,
                          {"   if(onoff_penalty)   " + colour("Penalty_ON"),
                           "   else        " + colour("Penalty_OFF")}});
            else
                s = Join({s,
                          {"   if(onoff_FK)        " + colour("FK_ON"),
                           "   else if(onoff_penalty)   " + colour("Penalty_ON"),
                           "   else        " + colour("FK_OFF")}});
        }
        // When both timed-finish switches are lit, the press form wins and the instant form is
        // left out, which the TimedFinishBothForms row checks.
        if (lit("led_TimedFinish"))
            s = Join({s, TimedFinishPress(m, true)});
        else if (lit("led_TFInstant"))
            s = Join({s, TimedFinishInstant()});
        if (lit("led_TimedFinesse"))
            s = Join({s, lit("ledUseCustomBtn") ? TimedFinesseCustom(m) : TimedFinesseDefault()});
        if (lit("led_DrivenShot")) {
            // The same selected button text is used both for the press test and for zeroing the
            // button.
            const std::string& button = m.selectedText("cb_ControllerInput12");
            s = Join({s,
                      {"    " + Rule('/', 69), W("    //   Low Driven Shot", 72),
                       "    if(event_press(" + button + ")) combo_run(DRIVEN_SHOT); ",
                       "    set_val(" + button + ",0);  ", Blanks(71), Blanks(71)}});
        }
        if (penalty)
            s = Join({s,
                      PenaltySwitch(),
                      {Blanks(52), RuleN(73), W("   " + RuleN(64), 69), Blanks(52)}});
        // The free-kick toggle, the end of main, the lboxFreeKick lines and the timed-finish combo
        // are present whatever the switches.
        s = Join(
            {s,
             {W("\t" + RuleN(43), 46), W("\t// ON / OFF FREE KICK MODE", 46),
              W("\t// hold L1/LB and press SHARE/VIEW", 46), W("\tif(get_val(PS4_L1)){", 47),
              W("        if(event_press(PS4_SHARE)){", 48),
              W("            onoff_FK = !onoff_FK;", 48), W("        }", 48),
              W("       set_val(PS4_SHARE,0);", 48), W("    }", 48),
              W("     if(onoff_FK){ f_FREE_KICK (); }", 49), W("    " + RuleN(43), 48), Blanks(51)},
             MainEndAndComboBanner(),
             m.lines("lboxFreeKick"),
             Emit([&](script::Writer& out) { blocks::EmitTimedFinishCombo(m, out); })});
        if (lit("led_TimedFinesse"))
            s = Join({s,
                      Emit([&](script::Writer& out) { blocks::EmitTimedFinesseFinish(m, out); }),
                      {W("function LA (x,y){", 19), "\tset_val(MOVE_X,x);", "\tset_val(MOVE_Y,y);",
                       W("}", 19)}});
        if (lit("led_DrivenShot"))
            s = Join({s, SingleDrivenShot(lit("cyAdvLed9"), GetParam().lowDrivenWritten)});
        if (penalty) s = Join({s, m.lines("lboxPenalty")});
        if (ledLines) s = Join({s, LedIndicationFunction()});
        return s;
    }
};

// Lights the row's switches, sets the low-driven text and the colour indexes, then compares the
// generated script line by line.
TEST_P(FreeKicksTest, ScriptOfTheChoices) {
    const Choices& c = GetParam();
    for (const char* led : c.on) on(led);
    if (!c.sticksNormal) off("led_SkillsStick");
    model.at("CurvyEditLowDriven").text = c.lowDriven;
    model.at("FK_ON").itemIndex = 1;
    model.at("FK_OFF").itemIndex = 2;
    model.at("Penalty_ON").itemIndex = 3;
    model.at("Penalty_OFF").itemIndex = 4;

    EXPECT_TRUE(SameLines(expected(), generate("cySkinButton4")));
    // After the command, the SyntaxMemo1 buffer is left empty.
    EXPECT_TRUE(model.at("SyntaxMemo1").items.empty());
}

// Each instance is named after its row's name field.
INSTANTIATE_TEST_SUITE_P(
    Choices, FreeKicksTest,
    ::testing::Values(
        Choices{"NothingAdded"}, Choices{"PenaltyMod", {"led_Penalty"}},
        Choices{"FreeKickColours", {"led_FKColor"}},
        Choices{"PenaltyColours", {"led_Penalty", "led_PenaltyColor"}},
        Choices{"BothColours", {"led_Penalty", "led_PenaltyColor", "led_FKColor"}},
        // Row A, not C: without the penalty mod the script has no onoff_penalty.
        Choices{"BothColoursWithoutPenaltyMod", {"led_PenaltyColor", "led_FKColor"}},
        Choices{"PenaltyColourWithoutPenaltyMod", {"led_PenaltyColor"}},
        Choices{"TimedFinishBothForms", {"led_TimedFinish", "led_TFInstant", "led_PingTF"}},
        Choices{"TimedFinishInstant", {"led_TFInstant"}},
        Choices{"TimedFinesseOwnButton", {"led_TimedFinesse", "ledUseCustomBtn", "led_TFF"}},
        Choices{"TimedFinesseFinesseAndShot", {"led_TimedFinesse", "led_UseDefault"}},
        Choices{"LowDrivenFinesseShot", {"led_DrivenShot", "cyAdvLed9"}},
        Choices{
            "LowDrivenShotInAnotherForm", {"led_DrivenShot", "cyAdvLed10"}, true, " +0405", "405"},
        Choices{"SecondScriptSticksSwapped", {"led_TwoScripts", "led_SecondScript"}, false},
        Choices{"EverythingOn",
                {"led_Penalty", "led_PenaltyColor", "led_FKColor", "led_TimedFinish",
                 "led_TimedFinesse", "ledUseCustomBtn", "led_DrivenShot", "cyAdvLed9",
                 "led_TwoScripts"}}),
    [](const auto& info) { return std::string(info.param.name); });

using FreeKicksCommandTest = GeneratorTest;

// The mods of the script's main block stand before the free-kick switch, and the names it runs
// are declared by the combo part: with the penalty mod the penalty template follows the
// timed-finishing and low-driven-shot combos.
TEST_F(FreeKicksCommandTest, PenaltyTemplateAfterTheCombosAndColoursAtTheEnd) {
    on("led_Penalty");
    on("led_PenaltyColor");
    on("led_DrivenShot");
    on("led_TimedFinish");
    const Lines script = generate("cySkinButton4");
    // Returns a line's position in the script, so the checks below compare the order of lines.
    const auto at = [&](std::string_view line) { return IndexOf(script, line); };
    const Lines penalty = model.lines("lboxPenalty");
    ASSERT_FALSE(penalty.empty());
    EXPECT_LT(at(W("    if(onoff_penalty){ fPenalties ();  }", 42)),
              at(W("     if(onoff_FK){ f_FREE_KICK (); }", 49)));
    EXPECT_LT(at(W("combo TimedFinish {", 40)), at(W("combo DRIVEN_SHOT  {", 29)));
    EXPECT_LT(at(W("combo DRIVEN_SHOT  {", 29)), at(penalty[1]));  // the penalty template's title
    // With penalty colours lit, the LED indication function comes last, so the script ends with
    // its closing line.
    EXPECT_EQ(script.back(), W("}// func end", 41));
}

}  // namespace
}  // namespace kw::test
