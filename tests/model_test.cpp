/*
 * Checks the control model's rules on a small window of pickers, LEDs and check boxes: finding
 * controls by name regardless of case, when setting an item index, an LED value or a check state
 * runs a control's handler, the errors for a missing list item, and the table of used ids. Each
 * ModelTest builds a fresh Model from Controls() and installs an event sink that records every
 * fired event as "name.Event" in fired_. The tests then compare fired_ with the handlers they
 * expect to have run. Tables is tested on its own, without a model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"

namespace kw {
namespace {

// Sets only name, kind and parent; the default parent "Page" is what lets the LED test tell
// "other83" apart from the group-83 LEDs.
Control Make(std::string name, Kind kind, std::string parent = "Page") {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.parent = std::move(parent);
    return c;
}

// A small window: pickers and LEDs enough to show every rule of the model.
class ModelTest : public ::testing::Test {
protected:
    ModelTest() : model_(Controls()) {
        // The sink is installed only after model_ is built, so fired_ holds only events raised by
        // the tests' own calls.
        model_.setEventSink(
            [this](Control& c, Event e) { fired_.push_back(c.name + "." + EventName(e)); });
    }

    static std::vector<Control> Controls() {
        std::vector<Control> out;
        Control list = Make("cbbSkills3", Kind::ListCombo);
        // The two "Same" items let an index change leave the shown text unchanged; itemIndex 1
        // starts the selection at "1. Fake Shot".
        list.items = {"0. None.", "1. Fake Shot", "Same", "Same"};
        list.itemIndex = 1;
        list.on(Event::Change, "cbbSkills3Change");
        out.push_back(list);
        Control combo = Make("Z17_skill1", Kind::Combo);
        // Twenty-one items, so index 4 is in range and index 25 is past the end.
        for (int i = 0; i < 21; ++i) combo.items.push_back("item " + std::to_string(i));
        combo.on(Event::Change, "Z17_skill1Change");
        out.push_back(combo);
        Control colour = Make("RS_ON", Kind::ColorCombo);
        colour.items.assign(kColorComboNames.begin(), kColorComboNames.end());
        colour.on(Event::Change, "RS_ONChange");
        out.push_back(colour);
        // cyAdvLed10 and cyAdvLed9 share group 83 and parent "Page". other83 has the same group
        // number under another parent, and free has group 0, so the tests expect lighting one LED
        // to put out only a partner with the same group and parent.
        for (auto [name, lit, group, parent] : {std::tuple{"cyAdvLed10", true, 83, "Page"},
                                                std::tuple{"cyAdvLed9", false, 83, "Page"},
                                                std::tuple{"other83", true, 83, "OtherPanel"},
                                                std::tuple{"free", false, 0, "Page"}}) {
            Control led = Make(name, Kind::Led, parent);
            led.ledValue = lit;
            led.groupIndex = group;
            led.on(Event::Click, std::string(name) + "Click");
            out.push_back(led);
        }
        Control check = Make("ChBox", Kind::CheckBox);
        check.on(Event::Click, "ChBoxClick");
        out.push_back(check);
        Control lmdCheck = Make("LmdBox", Kind::LmdCheckBox);
        lmdCheck.on(Event::Change, "LmdBoxChange");
        out.push_back(lmdCheck);
        return out;
    }

    Model model_;
    std::vector<std::string> fired_;
};

TEST_F(ModelTest, FindsByNameWithoutRegardToCase) {
    EXPECT_EQ(model_.find("CBBSKILLS3"), &model_.at("cbbSkills3"));
    EXPECT_THROW(model_.at("nothing"), LayoutError);
}

TEST_F(ModelTest, ListComboRunsItsHandlerOnlyWhenTheShownTextChanges) {
    Control& c = model_.at("cbbSkills3");
    model_.setItemIndex(c, 1);  // same index: silent
    EXPECT_TRUE(fired_.empty());
    model_.setItemIndex(c, 2);
    model_.setItemIndex(c, 3);  // another index with the same text ("Same"): silent
    EXPECT_EQ(fired_, std::vector<std::string>{"cbbSkills3.Change"});
    EXPECT_EQ(c.shownText, "Same");
    fired_.clear();
    model_.setItemIndex(c, -1);  // a shown text becomes "": handler
    EXPECT_EQ(fired_.size(), 1u);
    EXPECT_EQ(c.shownText, "");
    model_.setItemIndex(c, -1);  // "" stays "": silent
    // A past-the-end index is stored as -1, so the shown text stays "" and no handler runs.
    model_.setItemIndex(c, 25);  // past the end: no selection, still ""
    EXPECT_EQ(fired_.size(), 1u);
    EXPECT_EQ(c.itemIndex, -1);
}

TEST_F(ModelTest, CombosNeverRunHandlersAndOutOfRangeClearsTheSelection) {
    Control& combo = model_.at("Z17_skill1");
    model_.setItemIndex(combo, 25);
    EXPECT_EQ(combo.itemIndex, -1);
    model_.setItemIndex(combo, 4);
    EXPECT_EQ(combo.itemIndex, 4);
    model_.setItemIndex(model_.at("RS_ON"), 3);
    EXPECT_TRUE(fired_.empty());
}

TEST_F(ModelTest, ReadingAMissingSelectionRaisesTheListIndexError) {
    Control& colour = model_.at("RS_ON");
    try {
        model_.selectedText(colour);
        FAIL() << "expected an error";
    } catch (const ListIndexError& e) { EXPECT_STREQ(e.what(), "List index out of bounds (-1)"); }
    try {
        model_.item("cbbSkills3", 4);
        FAIL() << "expected an error";
    } catch (const ListIndexError& e) { EXPECT_STREQ(e.what(), "List index out of bounds (4)"); }
    EXPECT_EQ(model_.selectedText("cbbSkills3"), "1. Fake Shot");
}

TEST_F(ModelTest, LedGroupsFollowTheirRules) {
    Control& lit = model_.at("cyAdvLed10");
    Control& unlit = model_.at("cyAdvLed9");
    // A lit LED in a group cannot be put out directly; only lighting a partner clears it.
    model_.setLedValue(lit, false);  // refused without a word
    EXPECT_TRUE(lit.ledValue);
    model_.setLedValue(unlit, true);  // puts out its partner, no handlers
    EXPECT_TRUE(unlit.ledValue);
    EXPECT_FALSE(lit.ledValue);
    EXPECT_TRUE(model_.at("other83").ledValue) << "same group number, other parent";
    Control& free = model_.at("free");
    model_.setLedValue(free, true);
    model_.setLedValue(free, false);
    EXPECT_FALSE(free.ledValue);
    EXPECT_TRUE(fired_.empty());
}

TEST_F(ModelTest, CheckBoxesRunTheirHandlerWhenTheStateChanges) {
    model_.setChecked("ChBox", false);
    model_.setChecked("ChBox", true);
    model_.setChecked("ChBox", true);
    model_.setChecked("LmdBox", true);
    EXPECT_EQ(fired_, (std::vector<std::string>{"ChBox.Click", "LmdBox.Change"}));
}

TEST(TablesTest, MarkingUsesIdsOneToSixtyOnly) {
    Tables t;
    // 0, -1 and 61 fall outside 1 to 60 and are ignored, so of the six ids only 1, 60 and 36 are
    // marked, giving a count of 3.
    for (int id : {0, -1, 61, 1, 60, 36}) t.markUsed(id);
    int marked = 0;
    for (int id = 1; id <= 60; ++id) marked += t.isUsed(id);
    EXPECT_EQ(marked, 3);
    // A marked id is stored at its own index, so slot 36 holds 36.
    EXPECT_EQ(t.usedSkills[36], 36);
    EXPECT_FALSE(t.isUsed(0));
    t.resetUsedSkills();
    EXPECT_FALSE(t.isUsed(36));
}

}  // namespace
}  // namespace kw
