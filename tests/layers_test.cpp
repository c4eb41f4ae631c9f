// The folders under src/ are layers, in the order of the README's layout list from the bottom
// up: a file may include headers of its own layer and of the layers below it, never of a layer
// above it. The test reads the list from the README and the includes from the sources, and
// names each file and include that runs up the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// Every include of the tree at `root` (its README.md and src/) that runs up the layer order, and
// every source file that no layer holds, one line each.
std::vector<std::string> WrongWayIncludes(const fs::path& root) {
    const std::vector<std::string> layers = Layers(ReadFile(root / "README.md"));
    std::vector<std::string> found;
    if (layers.empty()) return {"README.md has no layout list of src/ folders"};
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src"))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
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
