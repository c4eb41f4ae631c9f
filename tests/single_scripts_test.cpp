// What the single-purpose commands (shot power, penalties, free kicks, both timed-finishing
// scripts) share: a button-layout combo without a selection stops them with the list-index error.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "support/generator_fixture.h"

namespace kw::test {
namespace {

struct Command {
    const char* name;
    const char* control;
    std::size_t linesBeforeTheLayout;  // title block, or header and notice box
};

class SingleScriptsTest : public GeneratorTest, public ::testing::WithParamInterface<Command> {};

// Nothing is copied and the window stays; the lines written before the first define (that of
// PaceCtrol, from cb_BL_2) stay in the buffer.
TEST_P(SingleScriptsTest, LayoutComboWithoutSelectionStopsTheCommand) {
    const Command& c = GetParam();
    model.at("cb_BL_2").itemIndex = -1;
    expectButtonError(c.control,
                      "Pick a button for “Pace control (PaceCtrol)” on the Button "
                      "Layout / Settings / Low Driven Shot tab.");
    const Lines& buffer = model.at("SyntaxMemo1").items;
    ASSERT_EQ(buffer.size(), c.linesBeforeTheLayout + 2);
    EXPECT_EQ(buffer.back(), "// YOUR BUTTON LAYOUT ");
}

INSTANTIATE_TEST_SUITE_P(Commands, SingleScriptsTest,
                         ::testing::Values(Command{"ShotPower", "cySkinButton1", 2 + 15},
                                           Command{"PenaltiesOnly", "cySkinButton3", 12},
                                           Command{"FreeKicksOnly", "cySkinButton4", 12},
                                           Command{"TimedFinishingPicture", "btnTimedFinishing",
                                                   12},
                                           Command{"TimedFinishingButton", "cySkinButton5", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kw::test
