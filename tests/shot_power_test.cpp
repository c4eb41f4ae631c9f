// The shot-power script of the shot-restriction tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/recording_platform.h"
#include "support/generator_fixture.h"
#include "support/single_script_lines.h"
#include "text/text.h"

namespace kw::test {
namespace {

using text::Blanks;
using text::Rule;

// One parameter set: `name` becomes the test's name, `on` lists LEDs lit before generating, and
// `colours` are the item indices given to ShotColor_1 to ShotColor_4, where -1 means no selection.
struct Choices {
    const char* name;
    std::vector<const char*> on = {};
    std::array<int, 4> colours = {1, 2, 3, 4};  // ItemIndex of ShotColor_1 to ShotColor_4
};

// expectedAfterBox derives the expected lines from the same model state the test set up, so one
// expectation serves every Choices entry.
class ShotPowerTest : public GeneratorTest, public ::testing::WithParamInterface<Choices> {
protected:
    // The lines after the notice box, step by step.
    Lines expectedAfterBox() {
        const Model& m = model;
        // The four powers as the script writes them (see kTypedPowers).
        const auto power = [](int n) {
            // Maps n = 1..4 to index n - 1. " +0395" and "0350" as typed are expected here as 395
            // and 350.
            return std::array<std::string, 4>{"220", "-270", "395", "350"}[n - 1];
        };
        const auto statement = [&](int n) {
            // The ListBox2 item at the colour's index. The test builds the expectation only after
            // generating, so a colour left at -1 has become 0 and yields item 0.
            return m.item("ListBox2", m.itemIndex("ShotColor_" + std::to_string(n)));
        };
        const auto name = [&](int n) { return m.selectedText("ShotColor_" + std::to_string(n)); };

        Lines s = Join({SevenLayoutDefines(m), {Rule('/', 66), "// variables "}});
        // Finesse is declared only with the driven shot, and its value follows cyAdvLed9.
        if (lit("led_DrivenShot"))
            s.push_back(lit("cyAdvLed9") ? "int Finesse  = TRUE;" : "int Finesse  = FALSE;");
        // power(1) appears twice, once in the declaration and once in the init block, besides the
        // up direction below.
        s = Join(
            {s,
             {"int ShootPower    = " + power(1) + "; // Shot Power  ", Blanks(43), "init {",
              "     ShootPower = " + power(1) + ";  ", "    " + statement(1) + "  //  " + name(1),
              "}", W("main {// main block start", 90), Blanks(90)}});
        // The driven shot's main-block lines depend only on led_DrivenShot, whichever combo
        // variant is chosen; the button comes from cb_ControllerInput12.
        if (lit("led_DrivenShot")) {
            const std::string& button = m.selectedText("cb_ControllerInput12");
            s = Join({s,
                      {"    " + Rule('/', 69), W("    //   Low Driven Shot", 72),
                       "    if(event_press(" + button + ")) combo_run(DRIVEN_SHOT); ",
                       "    set_val(" + button + ",0);  ", Blanks(71), Blanks(71)}});
        }
        // Up, right, down and left take powers 1 to 4 in that order.
        const std::array<std::string, 4> prefixes = {
            "          if(event_press(XB1_UP))    {ShootPower = ",
            "          if(event_press(XB1_RIGHT)) {ShootPower = ",
            "          if(event_press(XB1_DOWN))  {ShootPower = ",
            "          if(event_press(XB1_LEFT))  {ShootPower = "};
        // The switch block opens while Z17_CtrInput7's button is held.
        s = Join({s,
                  {"    " + Rule('/', 69), W("    //   Shot Power Switch", 86),
                   "    if ( get_val(" + m.selectedText("Z17_CtrInput7") + ")) {" + Blanks(63)}});
        // For n = 3 this gives the XB1_DOWN prefix, then "395;  ", then ListBox2's statement for
        // ShotColor_3 and its selected name.
        for (int n = 1; n <= 4; ++n)
            s.push_back(prefixes[n - 1] + power(n) + ";  " + statement(n) + "}   //  " + name(n));
        s = Join({s,
                  {W("          set_val(13,0);", 42), W("          set_val(14,0);", 41),
                   W("          set_val(15,0);", 40), W("          set_val(16,0);", 41), Blanks(41),
                   Blanks(63), W("     }", 9),
                   // the shot hold limit
                   W("    if(get_val(ShotBtn)) set_val(SprintBtn,0);", 56),
                   W("    //" + Rule('-', 77) + " ", 84), W("    //", 85),
                   W("    if(!get_val(FinesseShot) && get_val(ShotBtn) && get_ptime(ShotBtn)>= "
                     "ShootPower) {  // Shot Power",
                     109),
                   W("              set_val(ShotBtn,  0);", 82), W("    }", 78), Blanks(78)}});
        // The finesse limit is the text of LMDFinesseShotPower as it stands, with no conversion.
        if (lit("led_FinessePowRestr"))
            s = Join({s,
                      {Blanks(53), W("   //" + Rule('-', 77) + " ", 83),
                       W("    //  Finesse Power Restriction", 87),
                       W("\tif (get_val(FinesseShot) ) {", 82),
                       "    \t  if(get_val(ShotBtn) && get_ptime(ShotBtn) > " +
                           m.text("LMDFinesseShotPower") + " )",
                       W("    \t\tset_val(ShotBtn,0);", 52), W("    }", 88)}});
        s = Join({s,
                  {W("}// main block end", 77), "    " + Rule('/', 48) + "  ",
                   W("    //  combo block and functions", 54)}});
        // Both combo variants use this time. The first writes wait(time - 140) because its earlier
        // waits of 100 and 40 add up to 140.
        const std::string& time = m.text("CurvyEditLowDriven");
        // cyAdvLed9 wins when both are lit. With the driven shot lit but neither variant, no combo
        // is expected.
        if (lit("led_DrivenShot") && lit("cyAdvLed9"))
            s = Join({s,
                      {"combo DRIVEN_SHOT  {     ", "   if( Finesse ) set_val(FinesseShot,100); ",
                       "   set_val(ShotBtn,100); ", "   wait(100);", "   set_val(ShotBtn,100); ",
                       "   if( Finesse ){ set_val(PlayerRun,100); set_val(FinesseShot,100); }",
                       "   wait(40);", "   set_val(ShotBtn,100); ",
                       "   if( Finesse ) set_val(FinesseShot,100); ",
                       "   wait(" + time + "- 140);            ",
                       "   if( Finesse ) set_val(FinesseShot,100); ", "   set_val(ShotBtn,  0); ",
                       "   wait(60);             ", "   if( Finesse ) set_val(FinesseShot,100); ",
                       "   set_val(ShotBtn,100); ", "   wait(100);            ",
                       "   }                     "}});
        else if (lit("led_DrivenShot") && lit("cyAdvLed10"))
            s = Join({s,
                      {"combo DRIVEN_SHOT  {         ", "   set_val(FinesseShot,100); ",
                       "   set_val(PlayerRun,100);   ", "   set_val(ShotBtn,100);     ",
                       "   wait(" + time + ");", "}                           "}});
        // The colorled function closes the script in every case.
        for (const char* line :
             {" function colorled(a,b,c,d) {", " set_led(LED_1,a);", " set_led(LED_2,b);",
              " set_led(LED_3,c);", " set_led(LED_4,d);", " }// func end"})
            s.push_back(W(line, 54));
        return s;
    }
};

TEST_P(ShotPowerTest, ScriptOfTheChoices) {
    const Choices& c = GetParam();
    // LEDs go through their group, while colours and powers are set directly, so no change handler
    // runs for them.
    for (const char* led : c.on) on(led);
    for (int n = 1; n <= 4; ++n)
        model.at("ShotColor_" + std::to_string(n)).itemIndex = c.colours[n - 1];
    // Whole numbers in any form reach the script in plain decimal form.
    const std::array<const char*, 4> kTypedPowers = {"220", "-270", " +0395", "0350"};
    for (int n = 1; n <= 4; ++n)
        model.at("ShotPower_" + std::to_string(n)).text = kTypedPowers[n - 1];

    // The script is read back from the clipboard.
    const Lines script = generate("cySkinButton1");
    for (int n = 1; n <= 4; ++n)  // a colour without a selection took the first colour
        EXPECT_EQ(model.itemIndex("ShotColor_" + std::to_string(n)), std::max(0, c.colours[n - 1]));
    ASSERT_GT(script.size(), 17u);
    EXPECT_EQ(
        script[0],
        "// Script was generated with < Kickwright > ver. 16.0 Date :01/02/26 Time: 03:04:05");
    EXPECT_EQ(script[1], RuleN(74));
    // Called after generate, so statement() and name() see the indices the command left.
    EXPECT_TRUE(SameLines(expectedAfterBox(), Lines(script.begin() + 17, script.end())));
    // The script stays in the buffer after the copy.
    EXPECT_EQ(model.at("SyntaxMemo1").items, script);
}

// Each test takes its name from Choices::name. "OneColourForSeveralPowers" repeats one statement
// across three directions.
INSTANTIATE_TEST_SUITE_P(
    Choices, ShotPowerTest,
    ::testing::Values(
        Choices{"NoOptions"},
        // The low driven shot: its main lines always, its combo in the chosen variant.
        Choices{"LowDrivenFinesseShot", {"led_DrivenShot", "cyAdvLed9"}},
        Choices{"LowDrivenShot", {"led_DrivenShot", "cyAdvLed10"}},
        Choices{"FinessePowerRestriction", {"led_FinessePowRestr"}},
        Choices{"OneColourForSeveralPowers", {}, {5, 5, 0, 5}},
        Choices{"ColoursWithoutSelection", {}, {-1, 2, -1, -1}},
        Choices{"EverythingOn", {"led_DrivenShot", "cyAdvLed9", "led_FinessePowRestr"}}),
    [](const auto& info) { return std::string(info.param.name); });

using ShotPowerCommandTest = GeneratorTest;

// The notice box is the celebrations script's; ShotPower_1 is the start value of the variable
// and of the init block and the up direction's power; the check box of the skill scripts plays
// no part; the clipboard gets the buffer's text and the long confirmation.
TEST_F(ShotPowerCommandTest, BoxStartPowerAndCopy) {
    // Generated first so that its notice box can be compared line by line with the shot-power
    // script's.
    const Lines celebrations = generate("led_Celebrations");
    model.at("ShotPower_1").text = "233";
    model.at("ChBox_AddPowerShot").checked = false;
    // Discards the transcript so far, leaving only the shot-power command's output for the read
    // below.
    transcript();
    const Lines script = generate("cySkinButton1");
    EXPECT_TRUE(SameLines(Lines(celebrations.begin() + 2, celebrations.begin() + 17),
                          Lines(script.begin() + 2, script.begin() + 17)));
    EXPECT_EQ(std::count_if(
                  script.begin(), script.end(),
                  [](const std::string& line) { return line.find("233") != std::string::npos; }),
              3);
    // The clipboard holds the buffer's lines joined with CR LF.
    EXPECT_EQ(text::JoinCrLf(model.at("SyntaxMemo1").items), platform.clipboard());
    const std::string recorded = transcript();
    EXPECT_NE(recorded.find("then click ones with mouse and Ctr+V to Paste Script.\n@@ end\n"
                            "@@ minimise"),
              std::string::npos)
        << recorded;
}

}  // namespace
}  // namespace kw::test
