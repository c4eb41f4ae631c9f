// The change tracker tells a view which controls changed between two looks, whichever way the
// values were written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/change_tracker.h"

namespace kw {
namespace {

std::vector<std::string> Names(const std::vector<Control*>& controls) {
    std::vector<std::string> out;
    for (const Control* c : controls) out.push_back(c->name);
    return out;
}

Model SmallModel() {
    std::vector<Control> controls(3);
    controls[0].name = "cbbSkills1";
    controls[0].kind = Kind::ListCombo;
    controls[0].items = {"0. None.", "1. Fake Shot"};
    controls[1].name = "led_Penalty";
    controls[1].kind = Kind::Led;
    controls[2].name = "SyntaxMemo1";
    controls[2].kind = Kind::Memo;
    return Model(std::move(controls));
}

TEST(ChangeTrackerTest, TheFirstLookReportsEveryControlThenOnlyWhatChanged) {
    Model model = SmallModel();
    ChangeTracker tracker(model);
    EXPECT_EQ(Names(tracker.changes()),
              (std::vector<std::string>{"cbbSkills1", "led_Penalty", "SyntaxMemo1"}));
    EXPECT_TRUE(tracker.changes().empty());

    // Written through the model's rules, directly by a handler, or a line changed in place.
    model.setItemIndex("cbbSkills1", 1);
    model.at("led_Penalty").visible = false;
    EXPECT_EQ(Names(tracker.changes()), (std::vector<std::string>{"cbbSkills1", "led_Penalty"}));
    model.at("SyntaxMemo1").items.push_back("main {");
    EXPECT_EQ(Names(tracker.changes()), std::vector<std::string>{"SyntaxMemo1"});
    model.at("SyntaxMemo1").items[0] = "main { }";
    EXPECT_EQ(Names(tracker.changes()), std::vector<std::string>{"SyntaxMemo1"});

    // A value changed and changed back between two looks is no change.
    model.at("led_Penalty").ledValue = true;
    model.at("led_Penalty").ledValue = false;
    EXPECT_TRUE(tracker.changes().empty());
}

}  // namespace
}  // namespace kw
