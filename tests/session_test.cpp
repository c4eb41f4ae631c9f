// The session's dispatch of a user's row selection in a multi-select text list, and of an edit
// in a script editor.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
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

}  // namespace
}  // namespace kw
