#include "program/version.h"

namespace kw {

VersionInfo VersionFromFileVersion(std::string_view fileVersion) {
    VersionInfo v;
    v.fileVersion = std::string(fileVersion);
    char separator = 0;
    if (fileVersion.find('.') != std::string_view::npos)
        separator = '.';
    else if (fileVersion.find(',') != std::string_view::npos)
        separator = ',';
    if (fileVersion.empty() || separator == 0) {
        v.majorVersion = v.minorVersion = v.release = v.build = kInfoNotAvailable;
        return v;
    }
    // Major, minor and release each end at the next separator (empty when there is none left);
    // the build is everything after the last separator consumed.
    std::string_view rest = fileVersion;
    std::string* parts[] = {&v.majorVersion, &v.minorVersion, &v.release};
    for (std::string* part : parts) {
        std::size_t pos = rest.find(separator);
        if (pos == std::string_view::npos) break;
        *part = std::string(rest.substr(0, pos));
        rest.remove_prefix(pos + 1);
    }
    v.build = std::string(rest);
    return v;
}

}  // namespace kw
