// The penalties script (its button stays hidden; the command runs from its click all the same).
#include <gtest/gtest.h>

#include "support/generator_fixture.h"
#include "support/single_script_lines.h"
#include "text/text.h"

namespace kw::test {
namespace {

using text::Blanks;
using text::Rule;

// The function fPenalties and the lines that follow it.
Lines PenaltyFunction() {
    // Two heading lines come before the function body, so the body's first line lands at index 2
    // and its first `if` line at index 4.
    Lines lines = {W("//" + Rule('=', 59) + " ", 62), W("// --- PENALTIES", 54)};
    // The body is the expected script text. In the diagonal branch, dir is LeftRight times UpDown
    // plus 5. Right+Down gives 1*3+5 = 8, Right+Up gives 1*4+5 = 9, Left+Down gives 2*3+5 = 11 and
    // Left+Up gives 2*4+5 = 13, which are the four values the branch tests.
    const Lines body = {
        "function fPenalties () {",
        "",
        "      if(event_press(PS4_RIGHT) )LeftRight = 1;// Right",
        "",
        "      if(event_press(PS4_LEFT) ) LeftRight = 2;// Left",
        "",
        "      if(event_press(PS4_DOWN))  UpDown    = 3;// Down",
        "",
        "      if(event_press(PS4_UP))    UpDown    = 4;// Up",
        "",
        "      if(LeftRight && !UpDown){",
        "        if(LeftRight == 1) dir = 1; // Right",
        "        else   dir = 2;             // Left",
        "",
        "        if(dir == 1 ){",
        "           set_val(PS4_LX,87);  //  RIGHT",
        "           set_val(PS4_LY, 0);",
        "        }",
        "",
        "        if(dir == 2 ){",
        "           set_val(PS4_LX,-86);  //  LEFT",
        "           set_val(PS4_LY,  0);",
        "        }",
        "      }",
        "      else if(!LeftRight && UpDown){",
        "        if(UpDown == 3) dir = 3; // Down",
        "        else   dir = 4;          // Up",
        "        if(dir == 3 ){",
        "           set_val(PS4_LX,  0);  //  DOWN",
        "           set_val(PS4_LY,100);",
        "        }",
        "",
        "        if(dir == 4 ){",
        "           set_val(PS4_LX,  0);  //  UP",
        "           set_val(PS4_LY,-70);",
        "        }",
        "",
        "      }",
        "      else if(LeftRight && UpDown){",
        "      //" + Rule('-', 39),
        "          dir = (LeftRight * UpDown) + 5 ;",
        "          // Right Down",
        "          if(dir == 8 ){",
        "              set_val(PS4_LX,56);",
        "              set_val(PS4_LY,90);",
        "          }",
        "          //Right Up",
        "          if(dir == 9 ){",
        "              set_val(PS4_LX, 78);",
        "              set_val(PS4_LY,-38);",
        "          }",
        "          // Left Up",
        "          if(dir == 13 ){",
        "              set_val(PS4_LX,-78);",
        "              set_val(PS4_LY,-38);",
        "          }",
        "          // Left Down",
        "          if(dir == 11 ){",
        "              set_val(PS4_LX,-56);",
        "              set_val(PS4_LY, 90);",
        "          }",
        "      }",
    };
    // Every body line goes through W with the same width of 54, whatever its own length.
    for (const std::string& line : body) lines.push_back(W(line, 54));
    // The first `if` line is the one of 55 characters.
    EXPECT_EQ(lines[4].size(), 55u);
    // After the function body come the reset lines and the closing brace, each with its own width,
    // and a trailing blank run.
    return Join({lines,
                 {Blanks(43), W("      set_val(13,0);", 43), W("      set_val(14,0);", 43),
                  W("      set_val(15,0);", 42), W("      set_val(16,0);", 42),
                  W("      //----  reset the aiming direction", 42),
                  W("      if(event_press(XB1_RS)){", 41), W("      \tLeftRight = 0;", 40),
                  W("      \tUpDown    = 0;", 39), W("      \tdir       = 0;", 38),
                  W("      }", 37), W("      set_val(XB1_RS,0);", 35), W("}", 33), Blanks(29)}});
}

using PenaltiesCommandTest = GeneratorTest;

// Choices is built by position, so each instance names only the fields up to its last non-default
// one. For example, Choices{"Colours", false, true, true} sets colour while keeping one script and
// the normal sticks.
struct Choices {
    const char* name;
    bool twoScripts = false;
    bool firstScript = true;
    bool colour = false;
    bool sticksNormal = true;
};

// Each Choices value runs the same test body on a fresh GeneratorTest model.
class PenaltiesTest : public GeneratorTest, public ::testing::WithParamInterface<Choices> {
protected:
    // The script of the choices, in the order of its steps.
    Lines expected(const Choices& c) {
        // expected() is called only after generate(), so m already carries the switches and the
        // Penalty_ON/OFF indices that the test body set.
        const Model& m = model;
        Lines lines = Join({
            TitleBlock("/" + Rule('*', 37), 39, "    ZOTA 21 PENALTIES  v 1.0", 41, "ZOTA 21",
                       Rule('*', 38) + "/", 39),
            SevenLayoutDefines(m),
            StickDefines(c.sticksNormal),
            {RuleN(31), Blanks(21), Blanks(22), W("// VARIABLES", 24), W("int onoff_penalty;", 53),
             W("int dir;", 46), W("int LeftRight,UpDown;", 44), W(RuleN(29), 52)},
        });
        // The slot declaration sits before main, and only when two scripts are chosen.
        if (c.twoScripts) lines = Join({lines, TwoScriptsSlot()});
        lines = Join({lines, {Blanks(50), W("main {", 50), Blanks(50)}});
        // The two-script lines go inside main, right after its opening, and c.firstScript picks
        // which of the two scripts they describe.
        if (c.twoScripts) lines = Join({lines, TwoScriptsLines(m, c.firstScript)});
        // The colour lines read ListBox2 at the Penalty_ON and Penalty_OFF indices, which are 3
        // and 6 in this test.
        if (c.colour)
            lines =
                Join({lines,
                      LedColourHeading(),
                      {"   if(onoff_penalty)   " + m.item("ListBox2", m.itemIndex("Penalty_ON")),
                       "   else        " + m.item("ListBox2", m.itemIndex("Penalty_OFF"))}});
        // Every choice ends main with the penalty switch and the same closing rules, then appends
        // the fPenalties function.
        lines =
            Join({lines,
                  PenaltySwitch(),
                  {W("}//end of main block", 44), RuleN(73), W("   " + RuleN(64), 69), Blanks(52)},
                  PenaltyFunction()});
        // The LED indication function follows fPenalties, and only when colours are on.
        if (c.colour) lines = Join({lines, LedIndicationFunction()});
        return lines;
    }
};

TEST_P(PenaltiesTest, ScriptOfTheChoices) {
    const Choices& c = GetParam();
    // The switches are set before generation, and each choice maps to one switch. led_SkillsStick
    // is turned off only for the swapped sticks, matching StickDefines(false).
    if (c.twoScripts) on("led_TwoScripts");
    if (!c.firstScript) on("led_SecondScript");
    if (c.colour) on("led_PenaltyColor");
    if (!c.sticksNormal) off("led_SkillsStick");
    // Switches of other mods change nothing here.
    on("led_AddFK");
    on("led_FKColor");
    on("led_TimedFinish");
    // Penalty_ON and Penalty_OFF get different indices so that the two colour lines read different
    // ListBox2 items.
    model.at("Penalty_ON").itemIndex = 3;
    model.at("Penalty_OFF").itemIndex = 6;

    const Lines script = generate("cySkinButton3");
    EXPECT_TRUE(SameLines(expected(c), script));
    // The buffer is empty again once the command has copied the script.
    EXPECT_TRUE(model.at("SyntaxMemo1").items.empty());
    // At most one slot label shows. In the one-script instances both labels stay hidden whatever
    // firstScript holds.
    EXPECT_EQ(model.at("lblFirstScript").visible, c.twoScripts && c.firstScript);
    EXPECT_EQ(model.at("lblSecondScript").visible, c.twoScripts && !c.firstScript);
}

// The lambda uses each Choices name as the test-name suffix, for example "Colours".
INSTANTIATE_TEST_SUITE_P(Choices, PenaltiesTest,
                         ::testing::Values(Choices{"NoSlotsNoColours"},
                                           Choices{"FirstOfTwoScripts", true, true},
                                           Choices{"SecondOfTwoScripts", true, false},
                                           Choices{"Colours", false, true, true},
                                           Choices{"SticksSwapped", false, true, false, false},
                                           Choices{"EverythingOn", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without two scripts and colours: no CurrentSlot, no init block, no LED lines and no colorled;
// the command copies, empties its buffer, announces with the long line and minimises, and leaves
// the edition-17 view alone.
TEST_F(PenaltiesCommandTest, WithoutOptionsAndItsCopy) {
    // This marker lets the test see whether the command touched the edition-17 view.
    model.at("SyntaxMemo17").items = {"edition 17 text"};
    const Lines script = generate("cySkinButton3");
    // This is a substring search, so any line containing one of the three names fails, including a
    // longer word that holds "init".
    for (const char* name : {"CurrentSlot", "init", "colorled"})
        for (const std::string& line : script)
            EXPECT_EQ(line.find(name), std::string::npos) << name << " in " << Visible(line);
    // The transcript is read once, and every position check below refers to this one string.
    const std::string recorded = transcript();
    // The whole confirmation block, from header to end marker, must match exactly.
    const std::size_t message = recorded.find(
        "@@ message confirmation Confirm\nScript was copied to the Clipboard memory.\nOpen "
        "Tellario and press Ctr+N, then click ones with mouse and Ctr+V to Paste Script.\n@@ end\n");
    ASSERT_NE(message, std::string::npos) << recorded;
    // The clipboard record must come before the message. A missing record gives npos, which is not
    // less than message, so the check fails.
    EXPECT_LT(recorded.find("@@ clipboard"), message);
    // The minimise record is expected after the message.
    EXPECT_GT(recorded.find("@@ minimise"), message);
    EXPECT_TRUE(model.at("SyntaxMemo1").items.empty());
    EXPECT_EQ(model.at("SyntaxMemo17").items, Lines{"edition 17 text"});
}

}  // namespace
}  // namespace kw::test
