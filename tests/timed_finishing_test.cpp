// The two timed-finishing scripts of the shot tab: a click on the tab's picture, and the tab's
// hidden skinned button.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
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

struct Choices {
    const char* name;
    std::vector<const char*> on = {};
};

enum class Form { Picture, Button };

class TimedFinishingTest : public GeneratorTest,
                           public ::testing::WithParamInterface<std::tuple<Form, Choices>> {
protected:
    // The script of the choices in the given form, step by step.
    Lines expected(Form form) {
        const Model& m = model;
        const bool picture = form == Form::Picture;
        const bool finesse = lit("led_TimedFinesse");
        Lines s;
        if (picture)
            s = TitleBlock("/" + Rule('*', 37), 39, "    ZOTA 22 PENALTY ONLINE v 2.0", 39,
                           "ZOTA 22", Rule('*', 38) + "/", 39);
        s = Join({s, SevenLayoutDefines(m)});
        // The picture's script writes the stick defines only for LA of the timed finesse.
        if (!picture || finesse) s = Join({s, StickDefines(true)});
        if (finesse) s.push_back(W("int right_on ;", 42));
        if (lit("led_TwoScripts")) s = Join({s, TwoScriptsSlot()});
        if (picture)
            s = Join({s, {Blanks(50), W("main {", 50), Blanks(50)}});
        else
            s = Join({s,
                      {Blanks(16), Blanks(47), RuleN(64), W("// MAIN BLOCK", 64), RuleN(64),
                       W("main {", 47), Blanks(48)}});
        if (lit("led_TwoScripts")) s = Join({s, TwoScriptsLines(m, lit("led_FirstScript"))});
        if (lit("led_TimedFinish"))
            s = Join({s, TimedFinishPress(m, picture)});
        else if (lit("led_TFInstant"))
            s = Join({s, TimedFinishInstant()});
        if (finesse)
            s = Join({s, lit("ledUseCustomBtn") ? TimedFinesseCustom(m) : TimedFinesseDefault()});
        if (picture)
            s = Join({s, {Blanks(52), Blanks(51), Blanks(51)}, MainEndAndComboBanner()});
        else
            s = Join({s,
                      {W("   " + RuleN(64), 67), W("} // end of main block", 48), Blanks(48),
                       Rule('/', 64), "// COMBO BLOCKS   " + Rule('/', 46), Rule('/', 64)}});
        s = Join({s, Emit([&](script::Writer& out) { blocks::EmitTimedFinishCombo(m, out); })});
        if (finesse)
            s = Join({s,
                      Emit([&](script::Writer& out) { blocks::EmitTimedFinesseFinish(m, out); }),
                      {W("function LA (x,y){", 19), "\tset_val(MOVE_X,x);", "\tset_val(MOVE_Y,y);",
                       W("}", 19)}});
        return s;
    }
};

TEST_P(TimedFinishingTest, ScriptOfTheChoices) {
    const auto& [form, choices] = GetParam();
    for (const char* led : choices.on) on(led);
    model.at("TimedFinishEdt").text = "245";

    const Lines script = generate(form == Form::Picture ? "btnTimedFinishing" : "cySkinButton5");
    EXPECT_TRUE(SameLines(expected(form), script));
    EXPECT_TRUE(model.at("SyntaxMemo1").items.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, TimedFinishingTest,
    ::testing::Combine(::testing::Values(Form::Picture, Form::Button),
                       ::testing::Values(
                           // An empty main block and the banner; the combo emitter adds nothing.
                           Choices{"AllOff"},
                           // Only the press-sensitive lines and combo.
                           Choices{"BothTimedFinishForms", {"led_TimedFinish", "led_TFInstant"}},
                           Choices{"InstantWithPing", {"led_TFInstant", "led_PingTF"}},
                           Choices{"FinesseOwnButton", {"led_TimedFinesse", "ledUseCustomBtn"}},
                           Choices{"FinesseAndShotWithPing",
                                   {"led_TimedFinesse", "led_UseDefault", "led_TFF"}},
                           Choices{"SecondOfTwoScripts", {"led_TwoScripts", "led_SecondScript"}},
                           Choices{"EverythingOn",
                                   {"led_TwoScripts", "led_TimedFinish", "led_TimedFinesse",
                                    "ledUseCustomBtn", "led_PingTF", "led_TFF"}})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Form::Picture ? "Picture" : "Button") +
               std::get<1>(info.param).name;
    });

using TimedFinishingCommandTest = GeneratorTest;

// The shot-power command leaves its script in the buffer; none of it reaches the timed-finishing
// script, whose buffer is empty again after the copy. The label of the script made visible stays.
TEST_F(TimedFinishingCommandTest, AFilledBufferDoesNotLeakIn) {
    on("led_TwoScripts");
    generate("cySkinButton1");
    ASSERT_FALSE(model.at("SyntaxMemo1").items.empty());
    const Lines script = generate("btnTimedFinishing");
    EXPECT_EQ(script.front(), W("/" + Rule('*', 37), 39));
    EXPECT_EQ(IndexOf(script, "//  combo block and functions"), -1);
    EXPECT_EQ(IndexOf(script, W("    //  combo block and functions", 54)), -1);
    EXPECT_TRUE(model.at("SyntaxMemo1").items.empty());
    EXPECT_TRUE(model.at("lblFirstScript").visible);
}

}  // namespace
}  // namespace kw::test
