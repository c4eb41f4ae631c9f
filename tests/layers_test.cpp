// The folders under src/ are layers, in the order of the README's layout list from the bottom
// up: a file may include headers of its own layer and of the layers below it, never of a layer
// above it. The test reads the list from the README and the includes from the sources, and
// names each file and include that runs up the order. It also holds the code to naming a control
// through the constants of src/data/controls.h: no other source file has a control's window name
// as a string of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/layout.h"
#include "model/model.h"
#include "support/temp_files.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// The layers of the README's "## Layout" list, bottom layer first: the first `src/...` path of
// each item.
std::vector<std::string> Layers(const std::string& readme) {
    std::vector<std::string> layers;
    std::istringstream in(readme);
    bool inLayout = false;
    static const std::regex item(R"(^- `src/([a-z0-9_/]+)`)");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) inLayout = line == "## Layout";
        std::smatch m;
        if (inLayout && std::regex_search(line, m, item)) layers.push_back(m[1]);
    }
    return layers;
}

// The position of the layer that holds a path below src/ (the longest layer that is a folder
// prefix of it), or -1.
int LayerOf(const std::vector<std::string>& layers, const std::string& path) {
    int found = -1;
    for (std::size_t k = 0; k < layers.size(); ++k) {
        const std::string prefix = layers[k] + "/";
        if (path.rfind(prefix, 0) == 0 &&
            (found < 0 || layers[k].size() > layers[static_cast<std::size_t>(found)].size()))
            found = static_cast<int>(k);
    }
    return found;
}

// Every file under src/ of the tree at `root`, in path order.
std::vector<fs::path> SourceFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src"))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Every include of the tree at `root` (its README.md and src/) that runs up the layer order, and
// every source file that no layer holds, one line each.
std::vector<std::string> WrongWayIncludes(const fs::path& root) {
    const std::vector<std::string> layers = Layers(ReadFile(root / "README.md"));
    std::vector<std::string> found;
    if (layers.empty()) return {"README.md has no layout list of src/ folders"};
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const fs::path& file : SourceFiles(root)) {
        const std::string relative = fs::relative(file, root / "src").generic_string();
        const std::string shown = "src/" + relative;
        const int own = LayerOf(layers, relative);
        if (own < 0) {
            found.push_back(shown + " lies in no layer of the README's layout list");
            continue;
        }
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string header = m[1];
            const int other = LayerOf(layers, header);
            if (other > own)  // a header of no layer (a library's) is no concern here
                found.push_back(shown + " includes " + header + ": src/" +
                                layers[static_cast<std::size_t>(other)] + " lies above src/" +
                                layers[static_cast<std::size_t>(own)]);
        }
    }
    return found;
}

// A string literal of a C++ text: what stands between its quotes (a raw string's delimiters
// left out) and the line it starts on.
struct Literal {
    std::string text;
    int line;
};

// The string literals of a C++ text; comments and character literals hold none, and a quote
// between the digits of a number is a digit separator.
std::vector<Literal> StringLiterals(const std::string& code) {
    std::vector<Literal> found;
    int line = 1;
    std::size_t i = 0;
    // Moves past the text up to `end`, counting the lines it crosses.
    auto skipTo = [&](std::size_t end) {
        end = std::min(end, code.size());
        line += static_cast<int>(std::count(code.begin() + static_cast<std::ptrdiff_t>(i),
                                            code.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        i = end;
    };
    auto word = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; };
    // The word (identifier or number) that ends just before position `at`.
    auto wordBefore = [&](std::size_t at) {
        std::size_t start = at;
        while (start > 0 && (word(code[start - 1]) || code[start - 1] == '\'')) --start;
        return code.substr(start, at - start);
    };
    while (i < code.size()) {
        const char ch = code[i];
        if (code.compare(i, 2, "//") == 0) {
            skipTo(code.find('\n', i));
        } else if (code.compare(i, 2, "/*") == 0) {
            const std::size_t end = code.find("*/", i + 2);
            skipTo(end == std::string::npos ? end : end + 2);
        } else if (ch == '\'') {
            const std::string before = wordBefore(i);
            if (!before.empty() && std::isdigit(static_cast<unsigned char>(before[0]))) {
                ++i;  // a digit separator
                continue;
            }
            std::size_t end = i + 1;
            while (end < code.size() && code[end] != '\'') end += code[end] == '\\' ? 2 : 1;
            skipTo(end + 1);
        } else if (ch == '"') {
            const std::string prefix = wordBefore(i);
            const int start = line;
            if (!prefix.empty() && prefix.back() == 'R') {
                const std::size_t open = code.find('(', i);
                const std::string close = ")" + code.substr(i + 1, open - i - 1) + "\"";
                const std::size_t end = code.find(close, open);
                found.push_back({code.substr(open + 1, end - open - 1), start});
                skipTo(end == std::string::npos ? end : end + close.size());
            } else {
                std::size_t end = i + 1;
                while (end < code.size() && code[end] != '"' && code[end] != '\n')
                    end += code[end] == '\\' ? 2 : 1;
                found.push_back({code.substr(i + 1, end - i - 1), start});
                skipTo(end + 1);
            }
        } else {
            skipTo(i + 1);
        }
    }
    return found;
}

// Every string literal of the C++ files under src/ of the tree at `root`, other than
// src/data/controls.h, that equals one of the window names `names` (in any letter case, as the
// model looks a name up), one line each.
std::vector<std::string> ControlsNamedByString(const fs::path& root,
                                               const std::vector<std::string>& names) {
    std::set<std::string> lower;
    for (const std::string& name : names) lower.insert(ToLower(name));
    std::vector<std::string> found;
    for (const fs::path& file : SourceFiles(root)) {
        const std::string shown = "src/" + fs::relative(file, root / "src").generic_string();
        if (shown == "src/data/controls.h") continue;
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        for (const Literal& literal : StringLiterals(ReadFile(file)))
            if (lower.contains(ToLower(literal.text)))
                found.push_back(shown + ":" + std::to_string(literal.line) + ": \"" + literal.text +
                                "\"");
    }
    return found;
}

const fs::path& SourceRoot() {
    static const fs::path root = fs::path(KW_TEST_DIR).parent_path();
    return root;
}

TEST(LayersTest, NoIncludeRunsUpTheLayerOrder) {
    const std::vector<std::string> wrong = WrongWayIncludes(SourceRoot());
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST(LayersTest, TheReadmeListsTheLayersBottomUp) {
    const std::vector<std::string> layers = Layers(ReadFile(SourceRoot() / "README.md"));
    ASSERT_FALSE(layers.empty());
    EXPECT_EQ(layers.front(), "text");
    EXPECT_EQ(layers.back(), "app");
}

// The window's controls are named through src/data/controls.h: no string of the code holds the
// window name of a control of the layout.
TEST(LayersTest, NoStringNamesAControl) {
    std::vector<std::string> names;
    for (const Control& c : data::LayoutControls()) names.push_back(c.name);
    const std::vector<std::string> found = ControlsNamedByString(SourceRoot(), names);
    std::string shown;
    for (const std::string& line : found) shown += line + "\n";
    EXPECT_TRUE(found.empty()) << "name these controls through src/data/controls.h:\n" << shown;
}

// A small tree with a control's window name in strings of every form, and in places that are no
// string of the code: a comment, a longer string, a character literal, controls.h itself.
TEST(LayersTest, AStringThatNamesAControlIsNamedWithItsLine) {
    const fs::path tree = fs::path(KW_TEST_DIR) / "fixtures" / "control_names";
    EXPECT_EQ(ControlsNamedByString(tree, {"StatusBar1", "img2"}),
              (std::vector<std::string>{
                  "src/app/window.cpp:8: \"StatusBar1\"", "src/app/window.cpp:9: \"statusbar1\"",
                  "src/app/window.cpp:11: \"img2\"", "src/app/window.cpp:14: \"IMG2\""}));
}

// A small tree with one include that runs up, one that runs down, a library header, and a file
// outside the layout list.
TEST(LayersTest, AnIncludeThatRunsUpIsNamedWithItsFile) {
    const fs::path tree = fs::path(KW_TEST_DIR) / "fixtures" / "layers";
    EXPECT_EQ(Layers(ReadFile(tree / "README.md")), (std::vector<std::string>{"low", "high"}));
    EXPECT_EQ(WrongWayIncludes(tree),
              (std::vector<std::string>{
                  "src/low/base.cpp includes high/top.h: src/high lies above src/low",
                  "src/stray/loose.cpp lies in no layer of the README's layout list"}));
}

}  // namespace
}  // namespace kw::test
