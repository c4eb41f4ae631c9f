/*
 * Helpers that locate test lines by exact equality with the first matching line and return a
 * one-line "<not found: ...>" placeholder on a miss, so a later comparison fails and shows which
 * line was missing. From is the base that After and Around build on. GeneratorTest::generateInView
 * clicks a control, then checks the transcript for an error box and runs the script checker before
 * it returns a copy of the view's lines.
 */
#include "support/generator_fixture.h"

#include <algorithm>

namespace kw::test {

Lines From(const Lines& script, std::string_view first, std::size_t count, std::size_t before) {
    const auto at = std::find(script.begin(), script.end(), first);
    // Needs `before` lines ahead of the match and, counting from the match, `count - before`
    // lines. For example, a match at index 3 of 10 lines with before 2 and count 9 passes (7 + 2 =
    // 9) and yields indices 1 to 9.
    if (at == script.end() || static_cast<std::size_t>(at - script.begin()) < before ||
        static_cast<std::size_t>(script.end() - at) + before < count)
        return {"<not found: " + std::string(first) + ">"};
    const auto begin = at - static_cast<std::ptrdiff_t>(before);
    return Lines(begin, begin + static_cast<std::ptrdiff_t>(count));
}

Lines After(const Lines& script, std::string_view line, std::size_t count) {
    // Asks for one extra line and drops the matched line only when the full range came back, so
    // the placeholder survives a miss.
    Lines lines = From(script, line, count + 1);
    if (lines.size() == count + 1) lines.erase(lines.begin());
    return lines;
}

Lines Around(const Lines& script, std::string_view line, std::size_t before, std::size_t after) {
    // The matched line lands at position `before` of the result.
    return From(script, line, before + 1 + after, before);
}

std::string FillButtons(std::string line, const std::string& b5, const std::string& b6) {
    // Every "B5" is replaced before any "B6", so "B6" inside the b5 text would be replaced in the
    // second pass.
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"B5", b5}, {"B6", b6}})
        for (std::size_t at; (at = line.find(key)) != std::string::npos;)
            line.replace(at, 2, value);
    return line;
}

int Count(const Lines& script, std::string_view line) {
    return static_cast<int>(std::count(script.begin(), script.end(), line));
}

Lines Between(const Lines& script, std::string_view first, std::string_view last) {
    const auto begin = std::find(script.begin(), script.end(), first);
    if (begin == script.end()) return {"<not found: " + std::string(first) + ">"};
    // The search for `last` starts at the match for `first`, so one line can be both, and the
    // range includes `last`.
    const auto end = std::find(begin, script.end(), last);
    if (end == script.end()) return {"<not found: " + std::string(last) + ">"};
    return Lines(begin, end + 1);
}

bool Has(const Lines& script, std::string_view line) {
    return std::find(script.begin(), script.end(), line) != script.end();
}

bool HasLineStartingWith(const Lines& script, std::string_view start) {
    // rfind(start, 0) == 0 is a prefix test that looks only at position 0.
    return std::any_of(script.begin(), script.end(),
                       [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

bool HasCombo(const Lines& script, std::string_view name) {
    return std::any_of(script.begin(), script.end(), [&](const std::string& l) {
        if (l.rfind("combo ", 0) != 0) return false;
        const std::string_view rest = std::string_view(l).substr(6);
        // The name must end the line or be followed by a blank or '{', so "DRIVEN" does not match
        // a "combo DRIVEN_SHOT" line.
        return rest.rfind(name, 0) == 0 &&
               (rest.size() == name.size() || rest[name.size()] == ' ' || rest[name.size()] == '{');
    });
}

Lines GeneratorTest::generateInView(std::string_view control, std::string_view view) {
    session.click(model.at(control));
    // Holds everything written since the last transcript() call, so earlier actions' boxes are
    // checked too.
    const std::string shown = transcript();
    EXPECT_EQ(std::string::npos, shown.find("@@ message error")) << shown;
    const Lines& script = model.at(view).items;
    const auto problems = CheckScript(script);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
    return script;
}

}  // namespace kw::test
