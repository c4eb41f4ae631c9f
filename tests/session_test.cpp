// The session's dispatch of a user's row selection in a multi-select text list, and of an edit
// in a script editor.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/recording_platform.h"
#include "program/session.h"

namespace kw {
namespace {

// A session that counts the user actions it ends.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        session.afterAction = [this] { ++actions; };
    }
    std::ostringstream transcript;
    RecordingPlatform platform{transcript};
    Session session{platform};
    int actions = 0;
};

TEST_F(SessionTest, ARowSelectionInATextListIsOneUserAction) {
    Control& list = session.model().at("LMDTextListBox1");  // the 81 celebrations
    ASSERT_EQ(list.count(), 81);

    session.selectRows(list, {false, true, true}, 2);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(list.itemIndex, 2);
    ASSERT_EQ(list.selected.size(), 81u);  // one flag per item, the rest unselected
    EXPECT_TRUE(list.selected[1] && list.selected[2]);
    EXPECT_FALSE(list.selected[0] || list.selected[3] || list.selected[80]);

    // The focus outside the list is no focus at all.
    session.selectRows(list, {}, 81);
    EXPECT_EQ(list.itemIndex, -1);
    EXPECT_EQ(std::vector<bool>(81, false), list.selected);
}

TEST_F(SessionTest, AnEditInAScriptEditorGivesTheMemoItsLines) {
    Control& memo = session.model().at("SyntaxMemo17");
    const struct {
        std::string text;
        LineList lines;
    } cases[] = {
        {"int a;\n  a = 1; ", {"int a;", "  a = 1; "}},
        {"a\r\nb\rc\n", {"a", "b", "c", ""}},  // a last line break leaves an empty line
        {"\n", {"", ""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        session.editText(memo, c.text);
        EXPECT_EQ(memo.items, c.lines) << c.text;
    }
    EXPECT_EQ(actions, 4);
}

// An editor that keeps its text itself: the memo takes the text before the next user action's
// handler runs (here the copy command's), and asks the editor once however many edits came
// before.
TEST_F(SessionTest, AnEditorsTextReachesTheMemoBeforeTheNextActionsHandler) {
    Control& memo = session.model().at("SyntaxMemo17");
    session.editText(memo, "old");
    std::string editor;
    for (int i = 1; i <= 11; ++i) editor += "line " + std::to_string(i) + "\r\n";
    int asked = 0;
    auto source = [&] {
        ++asked;
        return std::string_view(editor);
    };
    const int before = actions;
    session.editTextLater(memo, source);
    editor += "x";
    session.editTextLater(memo, source);
    EXPECT_EQ(memo.items, LineList{"old"});
    EXPECT_EQ(actions, before);
    EXPECT_EQ(asked, 0);

    // The edit is an action of its own, just before the click: a view that mirrors the model
    // sees it as it sees any edit.
    session.click(session.model().at("img_copy"));
    EXPECT_EQ(actions, before + 2);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(memo.items.size(), 12u);
    EXPECT_EQ(memo.items[0], "line 1");
    EXPECT_EQ(memo.items.back(), "x");
    EXPECT_NE(platform.clipboard().find("line 11\r\nx"), std::string::npos);

    // Taken once: the next action asks no more; takeEditedTexts takes a text at once.
    session.guard([] {});
    EXPECT_EQ(asked, 1);
    editor = "y";
    session.editTextLater(memo, source);
    session.takeEditedTexts();
    EXPECT_EQ(memo.items, LineList{"y"});
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace kw
