// The session's dispatch of a user's row selection in a multi-select text list, of an edit in a
// script editor, and of typing into a strength field until the edit ends.
#include <gtest/gtest.h>

#include <functional>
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

// A list that marks the skills in use keeps the marks that its tab's choices give: the user's
// keys and clicks move its current row only, which Copy copies.
TEST_F(SessionTest, AListThatMarksSkillsInUseKeepsItsMarks) {
    session.startUp();
    Control& list = session.model().at("lst1");
    ASSERT_TRUE(list.marksInUse);
    session.select(session.model().at("cbbSkills0"), 12);  // "12. Elastico" is in use
    const std::vector<bool> marks = list.selected;
    ASSERT_TRUE(marks.at(12));

    actions = 0;
    session.selectRows(list, {false, true}, 1);  // a click on row 1, which selects it alone
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(list.itemIndex, 1);
    EXPECT_EQ(list.selected, marks);
    session.selectRows(list, {}, 49);
    EXPECT_EQ(list.itemIndex, 49);
    EXPECT_EQ(list.selected, marks);
    session.rightClick(list);
    session.menu(session.model().at("Copy1"));
    EXPECT_EQ(platform.clipboard(), list.items[49]);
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

// The user types into a strength field key by key: each character is one key over the field's
// selected text.
class StrengthEditTest : public SessionTest {
protected:
    Control& at(const char* name) { return session.model().at(name); }
    void keys(const char* field, std::string_view text) {
        if (text.empty()) session.typing(at(field), "");
        for (std::size_t n = 1; n <= text.size(); ++n)
            session.typing(at(field), std::string(text.substr(0, n)));
    }
    std::string line(const char* memo, std::size_t i) { return session.model().item(memo, i); }
    // The transcript written since the last call.
    std::string written() {
        std::string s = transcript.str();
        transcript.str("");
        return s;
    }
    static std::string ErrorBox(const std::string& text) {
        return "@@ message error Kickwright\n" + text + "\n@@ end\n";
    }
};

// A text whose first keys make a number (the template follows them) and whose last key does not:
// nothing is said while the user types; however the edit ends, the field shows the number it had
// before, the template follows it and one box names the field and that number. A generate that
// ends the edit writes the number kept.
TEST_F(StrengthEditTest, ATextThatIsNoNumberGivesTheFieldItsNumberBackOnce) {
    const struct {
        const char* field;
        const char* memo;
        std::size_t line;
        const char* typed;
        const char* report;
        const char* keptLine;
        const char* prefixLine;
    } fields[] = {
        {"ShotPower", "memoFullPower", 5, "99999999999999999999",
         "Full-power strength: '99999999999999999999' is not a valid integer value. Kept 240.",
         "    wait(160);", "    wait(999999919);"},
        {"ChipShoot", "memoChipShoot", 7, "2147483648",
         "Chip-shot strength: '2147483648' is not a valid integer value. Kept 180.",
         "    wait(100);", "    wait(214748284);"},
    };
    const struct {
        const char* name;
        std::function<void(Session&, Control&)> end;
    } endings[] = {
        {"Enter", [](Session& s, Control& field) { s.finishEdit(field); }},
        {"Tab", [](Session& s, Control&) { s.focus(s.model().at("edtLS_Sens")); }},
        {"a pick", [](Session& s, Control&) { s.select(s.model().at("cb_BL_1"), 3); }},
        {"a generate", [](Session& s, Control&) { s.click(s.model().at("btn2")); }},
    };
    session.click(at("ledFullPower"));
    session.click(at("ledChipShoot"));
    for (const auto& f : fields)
        for (const auto& e : endings) {
            SCOPED_TRACE(std::string(f.field) + " ended by " + e.name);
            keys(f.field, f.typed);
            EXPECT_EQ(written(), "");
            EXPECT_EQ(line(f.memo, f.line), f.prefixLine);

            e.end(session, at(f.field));
            const std::string out = written();
            EXPECT_EQ(out.substr(0, ErrorBox(f.report).size()), ErrorBox(f.report));
            EXPECT_EQ(at(f.field).text, f.field == std::string("ShotPower") ? "240" : "180");
            EXPECT_EQ(line(f.memo, f.line), f.keptLine);
            if (std::string(e.name) == "a generate") {
                EXPECT_NE(out.find("@@ clipboard"), std::string::npos);
                EXPECT_NE(platform.clipboard().find(std::string(f.keptLine) + "\r\n"),
                          std::string::npos);
                EXPECT_EQ(platform.clipboard().find(f.prefixLine), std::string::npos);
            } else {
                EXPECT_EQ(out, ErrorBox(f.report));
            }
            session.finishEdit(at(f.field));  // the window's own word that the user left
            EXPECT_EQ(written(), "");
        }
}

// The number kept is the last one an edit of that field ended with, whatever ended it; the mouse
// passing over a control ends no edit; an empty field is no number. An edit none of whose texts
// was a number leaves the template line as it was, blanks and all.
TEST_F(StrengthEditTest, EachFieldKeepsTheLastNumberItsOwnEditEndedWith) {
    keys("ChipShoot", "x");
    session.finishEdit(at("ChipShoot"));
    EXPECT_EQ(written(),
              ErrorBox("Chip-shot strength: 'x' is not a valid integer value. Kept 180."));
    EXPECT_EQ(line("memoChipShoot", 7), "    wait(100);    ");

    keys("ShotPower", "300");
    session.finishEdit(at("ShotPower"));
    keys("ChipShoot", "150");
    session.click(at("ledFullPower"));
    EXPECT_EQ(written(), "");
    EXPECT_EQ(line("memoChipShoot", 7), "    wait(70);");

    keys("ShotPower", "3x");
    session.mouse(at("img_Generate"), Event::MouseEnter);
    EXPECT_EQ(written(), "");
    session.focus(at("ChipShoot"));
    EXPECT_EQ(written(),
              ErrorBox("Full-power strength: '3x' is not a valid integer value. Kept 300."));
    EXPECT_EQ(at("ShotPower").text, "300");
    EXPECT_EQ(line("memoFullPower", 5), "    wait(220);");

    keys("ChipShoot", "");
    session.finishEdit(at("ChipShoot"));
    EXPECT_EQ(written(),
              ErrorBox("Chip-shot strength: '' is not a valid integer value. Kept 150."));
    EXPECT_EQ(at("ChipShoot").text, "150");
    EXPECT_EQ(line("memoChipShoot", 7), "    wait(70);");
}

}  // namespace
}  // namespace kw
