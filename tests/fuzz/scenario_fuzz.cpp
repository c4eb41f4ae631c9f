// libFuzzer target: any bytes as a scenario file must end with status 0 or 2, never a crash. The
// scenario runs in a folder of the fuzzer's own, so its settings commands, start-up and close
// read and write real files there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "scenario.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A settings path that stays in the fuzzer's folder: "none" or one plain file name.
bool StaysInFolder(std::string_view path) {
    while (!path.empty() && (IsBlank(path.front()))) path.remove_prefix(1);
    while (!path.empty() && (IsBlank(path.back()) || path.back() == '\r')) path.remove_suffix(1);
    if (path.empty()) return true;  // a malformed line
    if (path == "." || path == "..") return false;
    for (char c : path)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_' || c == '-'))
            return false;
    return true;
}

// False when a line of the scenario would name a settings file outside the fuzzer's folder.
bool Confined(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        if (line.substr(0, 8) != "settings") continue;
        if (line.size() > 8 && !IsBlank(line[8])) continue;  // another word
        if (!StaysInFolder(line.substr(8))) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!Confined(text)) return 0;
    std::istringstream in(text);
    std::ostringstream out, err;
    const int status = kw::RunScenario(in, kw::fuzz::Folder(), out, err);
    if (status != 0 && status != 2) std::abort();
    kw::fuzz::EmptyFolder();
    return 0;
}
