// The update wizard's rules without the network: the version check, the manifest, the server
// address policy, file names, the log lines, and the update and link settings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>
#include <string>

#include "platform/recording_platform.h"
#include "program/session.h"
#include "program/update.h"
#include "program/web_settings.h"
#include "support/child_process.h"
#include "support/temp_files.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

const std::string kSum = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

// --- versions
// -------------------------------------------------------------------------------------

TEST(UpdateVersionTest, VersionsCompareAsDotSeparatedNumbers) {
    struct Case {
        const char* candidate;
        const char* local;
        bool newer;
    };
    const Case cases[] = {
        {"2.10", "2.9", true},  // characters would put "1" before "9"
        {"3.0", "2.9", true},
        {"2.9", "2.9", false},
        {"2.9", "2.10", false},
        {"2.9.0", "2.9", false},  // a missing part counts as 0
        {"2.9", "2.9.0.0", false},
        {"2.9.0.1", "2.9", true},
        {"16.1", "16.0.1.1", true},
        {"16.0.1.1", "16.0.1.1", false},
        {"16.0.1.2", "16.0.1.1", true},
        {"007", "7", false},  // leading zeros do not count
        {"10", "9", true},
        {"123456789012345678901234567890", "123456789012345678901234567889", true},
        {"2.x", "1", false},  // no version is never newer
        {"", "1", false},
        {"1..2", "1", false},
        {".2", "1", false},
        {"2.", "1", false},
        {"2", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNewerVersion(c.candidate, c.local), c.newer)
            << c.candidate << " against " << c.local;
}

TEST(UpdateVersionTest, TheVersionCheckEventOnlyEverSetsIsNew) {
    bool isNew = false;
    FileVersionCheck("2.10", "2.9", isNew);
    EXPECT_TRUE(isNew);
    isNew = false;
    FileVersionCheck("2.9", "2.9", isNew);
    EXPECT_FALSE(isNew);
    isNew = true;  // as the component passed it
    FileVersionCheck("2.8", "2.9", isNew);
    EXPECT_TRUE(isNew);
}

// --- the manifest
// ---------------------------------------------------------------------------------

TEST(UpdateManifestTest, ReadsEverySectionWithCommentsBomAndCrLf) {
    const std::string text =
        "\xEF\xBB\xBF; Kickwright releases\r\n"
        "# one section per file\r\n"
        "\r\n"
        "[program]\r\n"
        "version = 16.1\r\n"
        "file=kickwright-16.1-linux-x86_64.tar.gz\r\n"
        "SHA256=" +
        std::string("9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08") +
        "\r\n"
        "notes=ignored\r\n"
        "size=307200\r\n"
        "[ manual ]\n"
        "file=kickwright-manual.pdf\n"
        "size=0\n"
        "sha256=" +
        kSum + "\n" + "version=2\n";
    const Manifest m = ParseManifest(text);
    ASSERT_TRUE(m.ok()) << m.error;
    ASSERT_EQ(m.files.size(), 2u);
    EXPECT_EQ(m.files[0].name, "program");
    EXPECT_EQ(m.files[0].version, "16.1");
    EXPECT_EQ(m.files[0].fileName, "kickwright-16.1-linux-x86_64.tar.gz");
    EXPECT_EQ(m.files[0].sha256, kSum);
    EXPECT_EQ(m.files[0].size, 307200u);
    EXPECT_EQ(m.files[1].name, "manual");
    EXPECT_EQ(m.files[1].version, "2");
    EXPECT_EQ(m.files[1].fileName, "kickwright-manual.pdf");
    EXPECT_EQ(m.files[1].size, 0u);
}

// An editor that adds a byte-order mark to a text that has one leaves a run of them: the text's
// one mark, before a section line as before a comment.
TEST(UpdateManifestTest, ARunOfByteOrderMarksIsTheManifestsOneMark) {
    const std::string section = "[kw]\nversion=16.1\nfile=kw.tar.gz\nsha256=" + kSum + "\nsize=9\n";
    for (const std::string marks :
         {"\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"}) {
        const Manifest m = ParseManifest(marks + section);
        ASSERT_TRUE(m.ok()) << m.error;
        ASSERT_EQ(m.files.size(), 1u);
        EXPECT_EQ(m.files[0].name, "kw");
    }
}

// The error names lines by number, never the server's own words (a section name could be a shell
// command waiting for a log that some shell reads).
TEST(UpdateManifestTest, AMalformedManifestSaysWhereAndOffersNothing) {
    auto offering = [](const std::string& file) {
        return "version=16.1\nfile=" + file + "\nsha256=" + kSum + "\nsize=9\n";
    };
    const std::string good = offering("kw.tar.gz");
    const std::string head = "[kw]\nversion=16.1\nfile=kw.tar.gz\nsha256=" + kSum + "\n";
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"", "the manifest offers no file"},
        {"; only a comment\n", "the manifest offers no file"},
        {"<html>Not found</html>\n", "line 1: neither a section nor a key"},
        {"version=16.1\n", "line 1: a key before the first section"},
        {"[kw\n" + good, "line 1: a broken section line"},
        {"[kw]\nversion=16.1\nfile=kw.tar.gz\nsize=9\n", "line 1: the section has no sha256"},
        {"[a]\nversion=1\nsize=1\nsha256=" + kSum + "\n[b]\n" + good,
         "line 1: the section has no file"},
        {"[x $(touch /tmp/PWNED) #]\nversion=1\n", "line 1: the section has no file"},
        {head, "line 1: the section has no size"},
        {head + "size=-5\n", "line 5: the size is not a number of bytes"},
        {head + "size=12a\n", "line 5: the size is not a number of bytes"},
        {head + "size=\n", "line 5: the size is not a number of bytes"},
        {head + "size=" + std::string(kSizeMaxDigits + 1, '1') + "\n",
         "line 5: the size is not a number of bytes"},
        {"[kw]\nversion=16.1a\nfile=kw.tar.gz\nsha256=" + kSum + "\n",
         "line 2: the version is not dotted numbers"},
        {"[kw]\nversion=16.1\nfile=../kw.tar.gz\nsha256=" + kSum + "\n",
         "line 3: the file name is not a plain name"},
        {"[kw]\nversion=16.1\nfile=bin/kw\nsha256=" + kSum + "\n",
         "line 3: the file name is not a plain name"},
        {"[kw]\nversion=16.1\nfile=kw.tar.gz\nsha256=" + kSum.substr(1) + "\n",
         "line 4: the SHA-256 sum is not 64 hexadecimal digits"},
        {"[kw]\nversion=16.1\nfile=kw.tar.gz\nsha256=" + kSum.substr(1) + "g\n",
         "line 4: the SHA-256 sum is not 64 hexadecimal digits"},
        {"[kw]\n" + good + "version=16.2\n", "line 6: the key version is repeated"},
        {"[kw]\n" + good + "size=9\n", "line 6: the key size is repeated"},
        {"[a]\n" + good + "[b]\n" + good, "line 6: two sections offer the file kw.tar.gz"},
        {"[a]\n" + good + "\n[b]\n" + offering("kw2.tar.gz") + "[c]\n" + offering("KW.tar.gz"),
         "line 12: two sections offer the file KW.tar.gz"},
        {"[kw]\nversion=16.1\x01\n", "line 2: a control character"},
        {"[kw]\n" + good + "notes=a\x7F" + "b\n", "line 6: a control character"},  // DEL
        {"[k\xC2\x85w]\n" + good, "line 1: a control character"},  // C1 (next line) as UTF-8
        {"[ ]\n" + good, "line 1: a broken section line"},
        {"[kw]\n" + good + std::string(kManifestMaxBytes, ';'), "the manifest is too long"},
    };
    for (const Case& c : cases) {
        const Manifest m = ParseManifest(c.text);
        EXPECT_EQ(m.error, c.error) << c.text.substr(0, 80);
        EXPECT_TRUE(m.files.empty());
    }
}

TEST(UpdateManifestTest, FileNamesArePlainAndATakenNameGetsANumber) {
    for (const char* ok : {"kickwright-16.1.tar.gz", "Kickwright_16+1.zip", "a"})
        EXPECT_TRUE(IsPlainFileName(ok)) << ok;
    for (const char* bad : {"", ".hidden", "..", "a/b", "a\\b", "C:kw.exe", "a b", "kw\n"})
        EXPECT_FALSE(IsPlainFileName(bad)) << bad;
    EXPECT_FALSE(IsPlainFileName(std::string(201, 'a')));

    EXPECT_EQ(NumberedFileName("kickwright-16.1.tar.gz", 2), "kickwright-16.1 (2).tar.gz");
    EXPECT_EQ(NumberedFileName("kickwright-16.1.zip", 3), "kickwright-16.1 (3).zip");
    EXPECT_EQ(NumberedFileName("kickwright", 2), "kickwright (2)");
}

// Names that the program or Qt read or write on their own are never a download's.
TEST(UpdateManifestTest, ADownloadNeverTakesANameTheProgramUses) {
    for (const char* name : {"qt.conf", "QT.CONF", "kickwright", "Kickwright", "kickwright.ini",
                             "KICKWRIGHT.INI", "WUPDATE.LOG", "wupdate.log"})
        EXPECT_TRUE(IsReservedDownloadName(name, "kickwright")) << name;
    for (const char* name : {"kickwright-16.1.tar.gz", "kickwright.ini.txt", "qt.conf.bak",
                             "kickwright (2)", "kw.ini"})
        EXPECT_FALSE(IsReservedDownloadName(name, "kickwright")) << name;
    // The settings file takes the program's name with ".ini" in place of its extension.
    EXPECT_TRUE(IsReservedDownloadName("kickwright.ini", "kickwright.bin"));
    EXPECT_TRUE(IsReservedDownloadName("kickwright.bin", "kickwright.bin"));
}

// --- addresses
// ------------------------------------------------------------------------------------

TEST(UpdateAddressTest, HttpsOrLoopbackHttpNamingAFolderOrTheManifest) {
    struct Case {
        const char* address;
        const char* folder;
        const char* manifest = "update.inf";  // in the folder; as the address names it
    };
    const Case cases[] = {
        {"https://updates.kickwright.example/kw/", "https://updates.kickwright.example/kw/"},
        {"https://updates.kickwright.example/kw", "https://updates.kickwright.example/kw/"},
        {"https://updates.kickwright.example", "https://updates.kickwright.example/"},
        {"HTTPS://updates.kickwright.example:8443/kw/update.inf",
         "https://updates.kickwright.example:8443/kw/"},
        {"https://updates.kickwright.example/kw/UPDATE.INF",
         "https://updates.kickwright.example/kw/", "UPDATE.INF"},
        {"  https://updates.kickwright.example/kw/  ", "https://updates.kickwright.example/kw/"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
        {"http://127.1.2.3/releases", "http://127.1.2.3/releases/"},
        {"http://localhost/", "http://localhost/"},
        {"http://[::1]:9000/kw/", "http://[::1]:9000/kw/"},
    };
    for (const Case& c : cases) {
        const ServerAddress a = CheckServerAddress(c.address);
        ASSERT_TRUE(a.ok()) << c.address << ": " << a.error;
        EXPECT_EQ(a.folder, c.folder);
        EXPECT_EQ(a.manifest, std::string(c.folder) + c.manifest);
    }
}

TEST(UpdateAddressTest, EverythingElseIsRefusedWithAReason) {
    struct Case {
        const char* address;
        const char* error;
    };
    const Case cases[] = {
        {"", "the address does not begin with https://"},
        {"updates.kickwright.example", "the address does not begin with https://"},
        {"ftp://updates.kickwright.example/", "the address does not begin with https://"},
        {"file:///srv/kw/", "the address does not begin with https://"},
        {"http://updates.kickwright.example/",
         "plain http:// is only for this computer's own address; use https://"},
        {"http://127.0.0.1.kickwright.example/",
         "plain http:// is only for this computer's own address; use https://"},
        {"http://127.0.0.256/",
         "plain http:// is only for this computer's own address; use https://"},
        {"http://10.0.0.1/", "plain http:// is only for this computer's own address; use https://"},
        {"https://kw:secret@updates.kickwright.example/",
         "the address carries a user name or password; put them in UserId and Password"},
        {"https://updates.kickwright.example/a b/",
         "the address holds a blank or a control character"},
        {"https://updates.kickwright.example/?v=1", "the address holds a query or a fragment"},
        {"https://updates.kickwright.example/#top", "the address holds a query or a fragment"},
        {"https:///kw/", "the address has no host"},
        {"https://updates.kickwright.example:/", "the address has a bad port"},
        {"https://updates.kickwright.example:44x/", "the address has a bad port"},
    };
    for (const Case& c : cases) {
        const ServerAddress a = CheckServerAddress(c.address);
        EXPECT_EQ(a.error, c.error) << c.address;
        EXPECT_FALSE(IsAllowedUpdateUrl(c.address)) << c.address;
    }
}

// --- the log
// ----------------------------------------------------------------------------------------

TEST(UpdateLogTest, OneStepOneLineWithDateAndTime) {
    const LogTime t{2026, 1, 2, 3, 4};
    EXPECT_EQ(UpdateLogLine(t, "Manifest read"), "02/01/2026 03:04 Manifest read");
    EXPECT_EQ(UpdateLogLine(t, "server said\r\nhello\tthere"),
              "02/01/2026 03:04 server said  hello there");

    TempDir dir;
    const fs::path log = dir / "WUPDATE.LOG";
    AppendUpdateLog(log, t, "first");
    AppendUpdateLog(log, LogTime{2026, 12, 31, 23, 59}, "second");
    EXPECT_EQ(ReadFile(log), "02/01/2026 03:04 first\r\n31/12/2026 23:59 second\r\n");
    // A folder not made yet (the settings file's, before a first save) is made.
    AppendUpdateLog(dir / "config" / "kickwright" / "WUPDATE.LOG", t, "made");
    EXPECT_EQ(ReadFile(dir / "config" / "kickwright" / "WUPDATE.LOG"), "02/01/2026 03:04 made\r\n");

    // A step is cut at its limit, so no line grows without bound.
    const std::string line = UpdateLogLine(t, std::string(kLogStepMaxBytes + 5, 'x'));
    EXPECT_EQ(line, "02/01/2026 03:04 " + std::string(kLogStepMaxBytes - 3, 'x') + "...");
    EXPECT_EQ(UpdateLogLine(t, std::string(kLogStepMaxBytes, 'x')).size(), 17 + kLogStepMaxBytes);
}

// The log is appended to only as a regular file of one name: a link at its name (to a shell's
// start-up file, or to nothing yet) and a second name of another file are left alone.
TEST(UpdateLogTest, TheLogIsNeverWrittenThroughALink) {
    TempDir dir;
    const LogTime t{2026, 1, 2, 3, 4};
    WriteFile(dir / ".bashrc", "# shell start-up\n");
    fs::create_symlink(".bashrc", dir / "WUPDATE.LOG");
    AppendUpdateLog(dir / "WUPDATE.LOG", t, "[x $(touch PWNED) #]");
    EXPECT_EQ(ReadFile(dir / ".bashrc"), "# shell start-up\n");

    fs::remove(dir / "WUPDATE.LOG");
    fs::create_symlink("profile", dir / "WUPDATE.LOG");
    AppendUpdateLog(dir / "WUPDATE.LOG", t, "step");
    EXPECT_FALSE(fs::exists(dir / "profile"));

    fs::remove(dir / "WUPDATE.LOG");
    fs::create_hard_link(dir / ".bashrc", dir / "WUPDATE.LOG");
    AppendUpdateLog(dir / "WUPDATE.LOG", t, "step");
    EXPECT_EQ(ReadFile(dir / ".bashrc"), "# shell start-up\n");
}

// A log whose folder the system cannot look up (a circle of links, a folder the user cannot
// enter, a name too long) is skipped quietly and nothing is made. Each append runs in a child
// process that gives up root, which may enter any folder.
TEST(UpdateLogTest, ALogBehindAFolderThatCannotBeLookedUpIsSkipped) {
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    fs::create_symlink("loop", dir / "loop");
    fs::create_directory(dir / "locked");
    fs::permissions(dir / "locked", fs::perms::owner_all);
    for (const fs::path& folder :
         {dir / "loop", dir / "locked", dir.path() / std::string(256, 'n')}) {
        SCOPED_TRACE(folder.filename().string().substr(0, 8));
        const test::ChildEnd end = test::RunInChild([&] {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
            try {
                AppendUpdateLog(folder / "WUPDATE.LOG", LogTime{2026, 1, 2, 3, 4}, "step");
            } catch (...) { return 1; }
            return 0;
        });
        ASSERT_TRUE(end.exited);
        EXPECT_EQ(end.status, 0);
    }
    EXPECT_TRUE(fs::is_empty(dir / "locked"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(UpdateLogTest, OutsideTextIsShortPrintableAscii) {
    EXPECT_EQ(PrintableAscii("Host \xC3\xA9vil\r\nX: 1", 100), "Host ??vil??X: 1");
    EXPECT_EQ(PrintableAscii("abcdefghij", 8), "abcde...");
    EXPECT_EQ(PrintableAscii("abcdefgh", 8), "abcdefgh");
}

// --- settings
// ---------------------------------------------------------------------------------------

TEST(UpdateSettingsTest, TheUpdateSectionFeedsTheWizardAndThePasswordFileIsPrivate) {
    TempDir dir;
    const fs::path ini = dir / "kickwright.ini";
    WriteFile(ini,
              "[Update]\nServer=https://updates.kickwright.example/kw/\nUserId=player\n"
              "Password=s3cret\n");
    fs::permissions(ini, fs::perms::all, fs::perm_options::replace);
    std::ostringstream out;
    RecordingPlatform platform(out);
    Session session(platform);
    session.settingsPath = ini;
    session.startUp();

    const UpdateSettings s = UpdateSettingsOf(session);
    EXPECT_EQ(s.server, "https://updates.kickwright.example/kw/");
    EXPECT_EQ(s.userId, "player");
    EXPECT_EQ(s.password, "s3cret");
    EXPECT_EQ(s.localVersion, "16.0.1.1");
    EXPECT_EQ(s.log, dir / "WUPDATE.LOG");
    EXPECT_EQ(s.settingsFile, ini);
    // Links not in the file keep their defaults.
    EXPECT_EQ(session.web.get(WebSetting::Forum),
              "https://forum.kickwright.example/threads/kickwright");

    session.close();
    EXPECT_EQ(fs::status(ini).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const std::string saved = ReadFile(ini);
    EXPECT_NE(saved.find("[Update]\nServer=https://updates.kickwright.example/kw/\n"
                         "UserId=player\nPassword=s3cret\n"),
              std::string::npos);
    // The wizard itself was never run, and nothing was printed.
    EXPECT_EQ(out.str(), "");
}

TEST(UpdateSettingsTest, NoUpdateSectionMeansNoServerAndNoSettingsFileNoLog) {
    std::ostringstream out;
    RecordingPlatform platform(out);
    Session session(platform);
    session.startUp();
    const UpdateSettings s = UpdateSettingsOf(session);
    EXPECT_EQ(s.server, "");
    EXPECT_EQ(s.userId, "");
    EXPECT_EQ(s.password, "");
    EXPECT_FALSE(s.log);
    EXPECT_FALSE(s.settingsFile);
}

TEST(WebAddressTest, OnlyWebAddressesGoToTheBrowser) {
    for (const char* ok :
         {"https://kickwright.example/donate", "http://kickwright.example",
          "HTTPS://Forum.Kickwright.example/t/1", "https://ex\u00E4mple.example/gr\u00FC\u00DFe"})
        EXPECT_TRUE(IsWebAddress(ok)) << ok;
    // Blanks, controls and what a box would not show as itself, beyond ASCII too: a C1 control,
    // a right-to-left override, a zero-width space, a no-break space, bytes that are no UTF-8.
    for (const char* bad :
         {"", "https://", "https:///x", "file:///usr/bin/xterm", "javascript:alert(1)",
          "kickwright.example", "https://kickwright.example/a b", "mailto:kw@kickwright.example",
          "https://kickwright.example/\n", "https://kickwright.example/\u0085",
          "https://kickwright.example/\u202Eexe.txt", "https://kick\u200Bwright.example/",
          "https://kickwright.example/a\u00A0b", "https://kickwright.example/\xC3(",
          "https://kickwright.example/\xED\xA0\x80"})
        EXPECT_FALSE(IsWebAddress(bad)) << bad;
}

}  // namespace
}  // namespace kw
