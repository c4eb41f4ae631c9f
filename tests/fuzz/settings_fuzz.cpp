// libFuzzer target: any bytes as the settings file start the program, the close saves, and the
// saved file starts it again, all on disk in a folder of the fuzzer's own. Nothing may crash, a
// file that could not be read must have been moved aside whole, and the saved file must hold
// every section, every comment line of the file it read, and give back every value; a second save
// writes the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_folder.h"
#include "program/settings.h"
#include "support/program.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const fs::path path = kw::fuzz::Folder() / "Kickwright.ini";
    const fs::path aside = kw::fuzz::Folder() / "Kickwright.ini.unreadable";
    std::ofstream(path, std::ios::binary) << text;

    const bool readable = kw::SettingsTextFromBytes(text).has_value();
    const kw::test::Run first = kw::test::StartAndClose(path);
    // A file that was read is saved over; one that was not is moved aside whole, with a notice.
    const std::string notice = kw::MovedAsideNotice(path, aside, true);
    Check((first.transcript.find(notice) != std::string::npos) == !readable);
    Check(readable ? !fs::exists(aside) : Read(aside) == text);

    const std::string saved = Read(path);
    const std::string lower = kw::ToLower(saved);
    for (const kw::SettingKey& k : kw::SettingKeys())
        Check(lower.find("[" + kw::ToLower(k.section) + "]") != std::string::npos);
    // Every comment line of a file that was read is kept.
    if (const std::optional<std::string> read = kw::SettingsTextFromBytes(text)) {
        std::vector<std::string> before = kw::test::CommentLines(*read);
        std::vector<std::string> after = kw::test::CommentLines(saved);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        Check(before == after);
    }
    // The saved file is read again, gives back every value the program held, and is written
    // again byte for byte.
    const kw::test::Run second = kw::test::StartAndClose(path);
    Check(second.transcript.find("@@ message warning") == std::string::npos);
    Check(second.values == first.values);
    Check(Read(path) == saved);

    kw::fuzz::EmptyFolder();
    return 0;
}
