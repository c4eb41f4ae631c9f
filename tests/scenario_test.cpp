#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "scenario.h"

namespace kw {
namespace {

struct Played {
    int status;
    std::string out;
    std::string err;
};

Played Play(const std::string& scenario) {
    std::istringstream in(scenario);
    std::ostringstream out, err;
    int status = RunScenario(in, ".", out, err);
    return {status, out.str(), err.str()};
}

TEST(ScenarioTest, CommentsAndBlankLinesAreSkipped) {
    Played r = Play("# a comment\n\n   \n  # indented comment\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

TEST(ScenarioTest, HostileFilesStopWithStatusTwoAndTheLineNumber) {
    const std::string longLine(1 << 20, 'x');
    const struct {
        std::string text;
        const char* line;
    } cases[] = {
        {"dump PageControl10\nfrobnicate\n", "line 2:"},
        {std::string("\x01\x02\xff\x00zz\n", 6), "line 1:"},
        {longLine + "\n", "line 1:"},
        {"click NoSuchControl\n", "line 1:"},
        {"\n\nselect PageControl10 abc\n", "line 3:"},
        {"page 99999999999999999999\n", "line 1:"},
        {"page 14\n", "line 1:"},
        {"clock 2026-13-01 00:00:00\n", "line 1:"},
        {"set SyntaxMemo1.Visible maybe\n", "line 1:"},
        {"dump table Nothing\n", "line 1:"},
        {"call NoSuchHandler\n", "line 1:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        Played r = Play(c.text);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.rfind(c.line, 0), 0u) << r.err;
    }
}

TEST(ScenarioTest, DumpsPrintBlocks) {
    Played r =
        Play("set SyntaxMemo1.Visible 1\ndump SyntaxMemo1.Visible\ndump SyntaxMemo13.Lines\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "@@ dump SyntaxMemo1.Visible\n1\n@@ end\n"
              "@@ dump SyntaxMemo13.Lines\n \n@@ end\n");
}

TEST(ScenarioTest, AnEmptyFileRunsToItsEnd) { EXPECT_EQ(Play("").status, 0); }

}  // namespace
}  // namespace kw
