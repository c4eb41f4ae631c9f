/*
 * Tests VersionFromFileVersion, which splits a file version string into major, minor, release and
 * build parts. Four parts separated by dots or by commas fill all four fields. Two parts give the
 * major and the build and leave minor and release empty. Input with no separator, or empty input,
 * gives kInfoNotAvailable in all four fields. A second test requires the build's own kFileVersion
 * to begin with 16 and 0.
 */
#include <gtest/gtest.h>

#include "program/version.h"

namespace kw {
namespace {

TEST(VersionTest, SplitsTheFileVersion) {
    struct Case {
        const char* file;
        const char *major, *minor, *release, *build;
    };
    // Held in a std::string so that the c_str() pointers stored in the table below stay valid for
    // the whole test.
    const std::string na = kInfoNotAvailable;
    const Case cases[] = {
        {"16.0.1.1", "16", "0", "1", "1"},
        {"1.2", "1", "", "", "2"},
        {"3,4,5,6", "3", "4", "5", "6"},
        {"", na.c_str(), na.c_str(), na.c_str(), na.c_str()},
        {"1600", na.c_str(), na.c_str(), na.c_str(), na.c_str()},
        {"1.2,3", "1", "", "", "2,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        VersionInfo v = VersionFromFileVersion(c.file);
        EXPECT_EQ(v.majorVersion, c.major);
        EXPECT_EQ(v.minorVersion, c.minor);
        EXPECT_EQ(v.release, c.release);
        EXPECT_EQ(v.build, c.build);
    }
}

TEST(VersionTest, TheBuildCarriesVersionSixteenZero) {
    VersionInfo v = VersionFromFileVersion(kFileVersion);
    EXPECT_EQ(v.majorVersion, "16");
    EXPECT_EQ(v.minorVersion, "0");
}

}  // namespace
}  // namespace kw
