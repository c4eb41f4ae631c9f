// The folder a fuzzer reads and writes files in: one per process under the temporary folder,
// emptied after every input.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace kw::fuzz {

inline const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d =
            std::filesystem::temp_directory_path() / ("kw-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline void EmptyFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace kw::fuzz
