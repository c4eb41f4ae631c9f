// The driver's highlight command reads its file a piece at a time: tokens and line ends that
// straddle two reads list as they do when the whole text is listed at once, and what is no regular
// file is never waited on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

#include "scenario.h"
#include "support/temp_files.h"
#include "syntax/listing.h"

namespace kw {
namespace {

// The transcript and the error stream of a scenario that highlights `name` in `dir`; the run
// ends with status 0.
std::pair<std::string, std::string> Highlight(const std::filesystem::path& dir,
                                              const std::string& name) {
    std::istringstream in("highlight " + name + "\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScenario(in, dir, out, err), 0);
    return {out.str(), err.str()};
}

std::string Listing(const std::string& text) {
    std::ostringstream out;
    syntax::WriteTokenListing(text, out);
    return out.str();
}

TEST(HighlightCommand, TokensAcrossReadsListAsInTheWholeText) {
    test::TempDir dir;
    // The driver reads 256 KiB at a time: a CR LF, a block comment over lines and a continued
    // define line stand across the first boundaries, a line far longer than a read after them.
    const std::size_t read = 256 * 1024;
    std::string text = "main {\r\n";
    while (text.size() < read - 1) text += "  set_val(XB1_A, 100); // \xC3\xA9\r\n";
    text.resize(read - 1);
    text += "\r\n/* a\r\n";
    while (text.size() < 2 * read + 3) text += "{ b }\n";
    text += "*/ #define A \\\r\n  B\n" + std::string(3 * read, 'x') + " }\n";
    test::WriteFile(dir.path() / "script.txt", text);

    const auto [out, err] = Highlight(dir.path(), "script.txt");
    EXPECT_EQ(err, "");
    // The listing runs to megabytes: a difference is shown by where it begins.
    const std::string expected = "@@ tokens script.txt\n" + Listing(text) + "@@ end\n";
    const auto differ = std::mismatch(out.begin(), out.end(), expected.begin(), expected.end());
    EXPECT_TRUE(out == expected) << "from byte " << (differ.first - out.begin()) << ": "
                                 << std::string(differ.first, out.end()).substr(0, 80);
}

TEST(HighlightCommand, WhatIsNoRegularFileListsNothing) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder");
    ASSERT_EQ(mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    for (const char* name : {"folder", "pipe", "missing.txt"}) {
        SCOPED_TRACE(name);
        const auto [out, err] = Highlight(dir.path(), name);
        EXPECT_EQ(out, std::string("@@ tokens ") + name + "\n@@ end\n");
        EXPECT_EQ(err, std::string("highlight: cannot read '") + name + "'\n");
    }
}

}  // namespace
}  // namespace kw
