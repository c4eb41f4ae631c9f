// The program's version numbers, split from its file version.
#pragma once

#include <string>
#include <string_view>

namespace kw {

inline constexpr const char* kInfoNotAvailable = "<info not available>";

#ifndef KW_FILE_VERSION
#define KW_FILE_VERSION "16.0.1.1"
#endif
// The file version, set once in the build.
inline constexpr const char* kFileVersion = KW_FILE_VERSION;

struct VersionInfo {
    std::string fileVersion;
    std::string majorVersion;
    std::string minorVersion;
    std::string release;
    std::string build;
};

// Splits at "." when the text has one, else at ","; an empty text or one with neither
// separator gives "<info not available>" for all four parts.
VersionInfo VersionFromFileVersion(std::string_view fileVersion);

}  // namespace kw
