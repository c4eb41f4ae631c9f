// The folder a fuzzer reads and writes files in: one per process under the temporary folder,
// emptied after every input and removed when the fuzzer exits. A fuzzer that was killed or
// crashed cannot remove its folder; the next fuzzer run removes the folders of processes that
// are gone.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace kw::fuzz {

inline constexpr std::string_view kFolderPrefix = "kw-fuzz-";

// Removes the fuzz folders of processes that no longer run.
inline void RemoveFoldersOfEndedFuzzers() {
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kFolderPrefix, 0) != 0) continue;
        const std::string digits = name.substr(kFolderPrefix.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const long pid = std::strtol(digits.c_str(), nullptr, 10);
        if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
            std::filesystem::remove_all(entry.path(), ec);
    }
}

inline const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        RemoveFoldersOfEndedFuzzers();
        std::filesystem::path d = std::filesystem::temp_directory_path() /
                                  (std::string(kFolderPrefix) + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    // libFuzzer ends a run that reached its limit with exit(), which runs this before the path
    // above is destroyed.
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ec;
                                          std::filesystem::remove_all(dir, ec);
                                      }) == 0;
    (void)removedAtExit;
    return dir;
}

inline void EmptyFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace kw::fuzz
