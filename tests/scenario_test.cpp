/*
 * Runs scenario scripts through RunScenario and checks the exit status and both output streams. A
 * file that runs to its end gives 0 and no error text. A bad line stops the run with 2 and an
 * error that starts with "line N:" for that line. Most tests go through Play, which runs in the
 * current folder. The restart and folder tests use a temporary folder of their own, and the folder
 * test starts the scenario binary as a separate process.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "scenario.h"
#include "support/temp_files.h"

namespace kw {
namespace {

// What one run leaves behind: RunScenario's return value and everything written to the output and
// error streams.
struct Played {
    int status;
    std::string out;
    std::string err;
};

// Scenarios that touch no settings file can share "." as their folder, while tests that need a
// file of their own call RunScenario with a TempDir instead.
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
    // One line of 1 << 20 = 1048576 characters with no newline inside it.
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
        // An index outside the picker's items (-1 clears and is fine).
        {"select cb_BL_1 0\nselect cb_BL_1 -1\nselect cb_BL_1 21\n", "line 3:"},
        {"select cb_BL_1 -2\n", "line 1:"},
        {"select ShotColor_1 7\n", "line 1:"},
        {"select RGrVMSpeed 6\n", "line 1:"},
        // Typing and Enter go into edits only.
        {"type ShotPower_1 300\ntype cb_BL_1 abc\n", "line 2:"},
        {"type SyntaxMemo1 abc\n", "line 1:"},
        {"keys ShotPower 3\nkeys cb_BL_1 3\n", "line 2:"},
        {"keys\n", "line 1:"},
        {"enter ShotPower\nenter ShotPower now\n", "line 2:"},
        {"enter ledFullPower\n", "line 1:"},
        // Dates that do not exist.
        {"clock 2024-02-29 00:00:00\nclock 2026-02-31 00:00:00\n", "line 2:"},
        {"clock 2025-02-29 00:00:00\n", "line 1:"},
        {"clock 2026-04-31 12:00:00\n", "line 1:"},
        {"clock 1900-02-29 12:00:00\n", "line 1:"},
    };
    for (const auto& c : cases) {
        // Only the first 40 characters go into the trace, so the one-line case does not flood a
        // failure message.
        SCOPED_TRACE(c.text.substr(0, 40));
        Played r = Play(c.text);
        EXPECT_EQ(r.status, 2);
        // rfind starting at position 0 can only match at the start, so this checks that the error
        // begins with the expected "line N:" prefix.
        EXPECT_EQ(r.err.rfind(c.line, 0), 0u) << r.err;
    }
}

TEST(ScenarioTest, DumpsPrintBlocks) {
    Played r =
        Play("set SyntaxMemo1.Visible 1\ndump SyntaxMemo1.Visible\ndump SyntaxMemo13.Lines\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Each dump is framed by an "@@ dump <target>" line and an "@@ end" line, with the value
    // between them.
    EXPECT_EQ(r.out,
              "@@ dump SyntaxMemo1.Visible\n1\n@@ end\n"
              "@@ dump SyntaxMemo13.Lines\n \n@@ end\n");
}

TEST(ScenarioTest, AnEmptyFileRunsToItsEnd) { EXPECT_EQ(Play("").status, 0); }

// A restart is a new run of the program: what the settings file holds comes back, everything
// else starts from the layout again.
TEST(ScenarioTest, RestartStartsTheProgramAnewOverTheSameSettingsFile) {
    test::TempDir dir;
    std::istringstream in(
        "settings run.ini\nstart\nselect cb_BL_4 12\nclick led_TimedFinish\nclose\nrestart\n"
        "dump cb_BL_4.ItemIndex\ndump led_TimedFinish.LedValue\nrestart x\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScenario(in, dir.path(), out, err), 2);
    EXPECT_EQ(
        out.str(),
        "@@ dump cb_BL_4.ItemIndex\n12\n@@ end\n@@ dump led_TimedFinish.LedValue\n0\n@@ end\n");
    EXPECT_EQ(err.str().rfind("line 9:", 0), 0u) << err.str();
}

TEST(ScenarioTest, AFolderGivenAsTheFileStopsTheRun) {
    test::TempDir dir;
    // The folder itself is handed to the binary as its scenario file, with stdout and stderr
    // redirected into files inside that folder.
    const std::string command = std::string(KW_SCENARIO_BIN) + " " + dir.path().string() + " >" +
                                (dir / "out").string() + " 2>" + (dir / "err").string();
    const int status = std::system(command.c_str());
    // std::system returns a wait status, and WIFEXITED rules out a crash or signal before
    // WEXITSTATUS is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(test::ReadFile(dir / "err").rfind("line 1:", 0), 0u) << test::ReadFile(dir / "err");
}

}  // namespace
}  // namespace kw
