// The program after start-up, driven like a user for the tests of a generate command: choices
// made on the model or through the session, a click on the generate control, the script read
// back from the clipboard; and helpers that cut the part of a script a test looks at.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/recording_platform.h"
#include "program/session.h"
#include "support/recorded_session.h"
#include "support/script_checker.h"
#include "support/script_compare.h"
#include "text/text.h"

namespace kw::test {

// `count` lines of the script from its first line equal to `first` (plus `before` lines in front
// of it); {"<not found: first>"} when there is no such line or the script ends too soon.
Lines From(const Lines& script, std::string_view first, std::size_t count, std::size_t before = 0);

// The lines from the first line equal to `first` up to and including the next line equal to
// `last`; {"<not found: ...>"} when either is missing.
Lines Between(const Lines& script, std::string_view first, std::string_view last);

// The `count` lines that follow the first line equal to `line`, and `before` lines, that line and
// `after` lines; {"<not found: line>"} as From gives it.
Lines After(const Lines& script, std::string_view line, std::size_t count);
Lines Around(const Lines& script, std::string_view line, std::size_t before, std::size_t after);

// An expected line with "B5" and "B6" standing for the additional skill's two buttons.
std::string FillButtons(std::string line, const std::string& b5, const std::string& b6);

// How many lines equal `line`.
int Count(const Lines& script, std::string_view line);

// The script holds the line / a line that starts with the text.
bool Has(const Lines& script, std::string_view line);
bool HasLineStartingWith(const Lines& script, std::string_view start);

// A "combo NAME" line opens a combo of that name.
bool HasCombo(const Lines& script, std::string_view name);

class GeneratorTest : public ::testing::Test, protected RecordedSession {
protected:
    GeneratorTest() { session.startUp(); }

    // An LED switched on through its group, or off from code.
    void on(std::string_view led) { model.setLedValue(led, true); }
    void off(std::string_view led) { model.at(led).ledValue = false; }
    bool lit(std::string_view led) const { return model.at(led).ledValue; }
    // The user picks an item (the control's change handler runs).
    void pick(std::string_view control, int index) { session.select(model.at(control), index); }
    const std::string& button(std::string_view combo) { return model.selectedText(combo); }

    // Clicks the generate control and returns what reached the clipboard, as lines.
    Lines generate(std::string_view control) {
        session.click(model.at(control));
        return SplitCrLf(platform.clipboard());
    }

    // Clicks the generate control of a tab whose script stays in its script view and returns
    // the view's lines, checking that no error box came up and that the script checker accepts
    // the script.
    Lines generateInView(std::string_view control, std::string_view view);

    // A click on the generate control stops with the list-index error of a button combo without
    // a selection: the error box alone, whose second line names the box (`pickLine`), nothing
    // copied, no minimising.
    void expectButtonError(std::string_view control, std::string_view pickLine) {
        transcript();
        session.click(model.at(control));
        EXPECT_EQ("@@ message error Kickwright\nList index out of bounds (-1)\n" +
                      std::string(pickLine) + "\n@@ end\n",
                  transcript());
        EXPECT_EQ("", platform.clipboard());
        EXPECT_EQ(0, platform.minimiseCount());
    }

    RecordingPlatform& platform = platform_;
    Session& session = session_;
    Model& model = session_.model();
};

}  // namespace kw::test
