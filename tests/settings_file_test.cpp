// The settings file on disk under hostile conditions: paths that are no regular file, files that
// cannot be read as text, interrupted saves, line breaks in values and a read-only program folder.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/recording_platform.h"
#include "program/session.h"
#include "program/settings.h"
#include "scenario.h"
#include "support/child_process.h"
#include "support/program.h"
#include "support/temp_files.h"

// Run once, when this process next gives a file a second name (a hard link): the first file step
// of a save that keeps an unreadable file aside, so that a test can act between its read and it.
static std::function<void()> g_beforeNextSecondName;

extern "C" int link(const char* from, const char* to) noexcept {
    if (const std::function<void()> act = std::exchange(g_beforeNextSecondName, nullptr)) act();
    using Link = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Link>(::dlsym(RTLD_NEXT, "link"));
    return real(from, to);
}

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::ChildEnd;
using test::Program;
using test::ReadFile;
using test::RunInChild;
using test::StartAndClose;
using test::TempDir;
using test::WriteFile;

const fs::path kFixtures = fs::path(KW_TEST_DIR) / "fixtures" / "settings";

std::string Box(const char* kind, const char* caption, const std::string& text) {
    return std::string("@@ message ") + kind + " " + caption + "\n" + text + "\n@@ end\n";
}

// The box of a save that failed, with its reason.
std::string UnableToWrite(const fs::path& path, const std::string& reason) {
    return Box("error", "Kickwright", "Unable to write to " + path.string() + "\n\n" + reason);
}

// The names in a folder that start with `prefix`, sorted.
std::vector<std::string> NamesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The mode bits of a file (links not followed).
unsigned ModeOf(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// The kind of what is at a path, links not followed, as the S_IF* bits.
unsigned KindOf(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & S_IFMT;
}

// A case run in a child process: true when it was tried and its status is checked, false when it
// could not be made here (exit status 77), which is said, or the child did not end by itself.
bool Tried(const ChildEnd& end, const char* name) {
    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
    if (!end.exited) return false;
    if (end.status == 77) {
        std::cerr << "not tried: " << name << " cannot be made here\n";
        return false;
    }
    EXPECT_EQ(end.status, 0);
    return true;
}

// --- paths that are no regular file --------------------------------------------------------------

bool MakeFifo(const fs::path& p) { return ::mkfifo(p.c_str(), 0666) == 0; }
bool MakeFolder(const fs::path& p) { return fs::create_directory(p); }
// A character device like the null device; needs the right to make device nodes.
bool MakeDevice(const fs::path& p) {
    return ::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
}
bool MakeSocket(const fs::path& p) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (fd < 0 || p.string().size() >= sizeof addr.sun_path) return false;
    std::strcpy(addr.sun_path, p.c_str());
    const bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return made;
}
// A link at `p` to a node made by `make` beside it.
std::function<bool(const fs::path&)> LinkTo(bool (*make)(const fs::path&)) {
    return [make](const fs::path& p) {
        const fs::path target = p.parent_path() / "node";
        return make(target) && ::symlink("node", p.c_str()) == 0;
    };
}

// Start-up and close with the settings path on a named pipe, a device, a socket or a folder, also
// behind a link. Each runs in a child process with a deadline: a close that blocks fails the test.
TEST(SettingsPathKindTest, OnlyRegularFilesAreReadOrReplaced) {
    const struct {
        const char* name;
        std::function<bool(const fs::path&)> make;
        const char* reason;
    } cases[] = {
        {"named pipe", MakeFifo, "It is a named pipe, not a file."},
        {"folder", MakeFolder, "It is a folder, not a file."},
        {"socket", MakeSocket, "It is a socket, not a file."},
        {"device", MakeDevice, "It is a device, not a file."},
        {"link to a device", LinkTo(MakeDevice), "It is a device, not a file."},
        {"link to a named pipe", LinkTo(MakeFifo), "It is a named pipe, not a file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path path = dir / "Kickwright.ini";
        if (!c.make(path)) {
            std::cerr << "not tried: cannot make a " << c.name << " here\n";
            continue;
        }
        const unsigned kind = KindOf(path);
        const unsigned targetKind = KindOf(dir / "node");
        const ChildEnd end = RunInChild([&] {
            const test::Run run = StartAndClose(path);
            if (run.consoleKind != 1) return 1;  // the defaults of a missing file
            if (run.transcript != UnableToWrite(path, c.reason)) {
                std::cerr << run.transcript;
                return 2;
            }
            return 0;
        });
        EXPECT_TRUE(end.exited) << "ended by signal " << end.signal << " (SIGALRM: it hung)";
        EXPECT_EQ(end.status, 0);
        EXPECT_EQ(KindOf(path), kind);
        EXPECT_EQ(KindOf(dir / "node"), targetKind);
        EXPECT_EQ(NamesStartingWith(dir.path(), ".Kickwright.ini.tmp-"),
                  std::vector<std::string>{});
    }
}

TEST(SettingsPathKindTest, TheDriverNeverWaitsOnANamedPipe) {
    TempDir dir;
    const fs::path path = dir / "Kickwright.ini";
    ASSERT_TRUE(MakeFifo(path));
    const ChildEnd end = RunInChild([&] {
        std::istringstream in("settings Kickwright.ini\nstart\nclose\ndump settings\n");
        std::ostringstream out, err;
        const int status = RunScenario(in, dir.path(), out, err);
        const std::string expected =
            UnableToWrite(path, "It is a named pipe, not a file.") + "@@ dump settings\n@@ end\n";
        if (status != 0 || out.str() != expected) {
            std::cerr << out.str() << err.str();
            return 1;
        }
        return 0;
    });
    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal << " (SIGALRM: it hung)";
    EXPECT_EQ(end.status, 0);
}

TEST(SettingsPathKindTest, ALinkToAFileStillToBeMadeKeepsTheLink) {
    TempDir dir;
    const fs::path link = dir / "Kickwright.ini";
    fs::create_directory(dir / "real");
    fs::create_symlink("real/settings.ini", link);
    Program p(std::nullopt, false);
    p.session.settingsPath = link;
    p.session.startUp();
    p.session.close();
    EXPECT_EQ(p.out.str(), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(dir / "real" / "settings.ini"), ReadFile(kFixtures / "first_save.ini"));
}

// --- files that cannot be read as text ----------------------------------------------------------

std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string out;
    for (char16_t u : text) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

constexpr std::u16string_view kUtf16Settings =
    u"[ControllerEntry]\r\nConsoleType=4\r\n[Other]\r\nname=Gr\u00FC\u00DFe \U0001F600\r\n";

TEST(SettingsUnreadableTest, UnreadableFilesAreMovedAsideForAFreshFile) {
    const std::string settings = "[ControllerEntry]\nConsoleType=4\n";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"UTF-16 without a byte-order mark", Utf16(kUtf16Settings, false)},
        {"UTF-16 big-endian without a byte-order mark", Utf16(kUtf16Settings, true)},
        {"a NUL byte", settings + std::string(1, '\0') + "[Other]\nx=1\n"},
        {"UTF-16 with a lone surrogate",
         "\xFF\xFE" + Utf16(u"[ControllerEntry]\r\n", false) + std::string("\x00\xD8", 2)},
        {"UTF-16 with an odd byte count", "\xFE\xFF" + Utf16(u"[ControllerEntry]", true) + "x"},
        {"larger than the limit", settings + ";" + std::string(kSettingsFileLimit, '.') + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Program p(c.bytes);
        EXPECT_EQ(p.tables().consoleKind, 1);  // the defaults
        EXPECT_EQ(p.out.str(), "");            // nothing said at start-up
        const fs::path path = *p.session.settingsPath;
        EXPECT_EQ(p.saved(), ReadFile(kFixtures / "first_save.ini"));
        const fs::path aside = p.dir / "Kickwright.ini.unreadable";
        EXPECT_EQ(p.out.str(), Box("warning", "Warning", MovedAsideNotice(path, aside, true)));
        EXPECT_TRUE(ReadFile(aside) == c.bytes);
    }
}

// Start-up read the file; it could no longer be read when the program closed. The notice must not
// say that the program started with the default settings, and the fresh file holds what it ran
// with.
TEST(SettingsUnreadableTest, AFileThatTurnsUnreadableWhileTheProgramRunsHasANoticeOfItsOwn) {
    TempDir dir;
    const fs::path path = dir / "Kickwright.ini";
    WriteFile(path, "[ControllerEntry]\nConsoleType=4\n");
    const std::string bytes = Utf16(kUtf16Settings, false);
    const test::Run run = StartAndClose(path, [&](Session&) { WriteFile(path, bytes); });
    const fs::path aside = dir / "Kickwright.ini.unreadable";
    EXPECT_EQ(run.transcript,
              Box("warning", "Warning",
                  "The settings file " + path.string() +
                      " could no longer be read when Kickwright closed, so your current settings "
                      "were written to a fresh file. The unreadable file has been kept as " +
                      aside.string() + "."));
    EXPECT_TRUE(ReadFile(aside) == bytes);
    EXPECT_NE(ReadFile(path).find("[ControllerEntry]\nConsoleType=4\n"), std::string::npos);
}

TEST(SettingsUnreadableTest, AnEarlierMovedFileIsNeverOverwritten) {
    Program p(std::nullopt, false);
    const fs::path path = *p.session.settingsPath;
    WriteFile(p.dir / "Kickwright.ini.unreadable", "the first one");
    for (const char* next : {"Kickwright.ini.unreadable-2", "Kickwright.ini.unreadable-3"}) {
        SCOPED_TRACE(next);
        const std::string bytes = Utf16(kUtf16Settings, false) + next;
        WriteFile(path, bytes);
        EXPECT_EQ(StartAndClose(path).transcript,
                  Box("warning", "Warning", MovedAsideNotice(path, p.dir / next, true)));
        EXPECT_TRUE(ReadFile(p.dir / next) == bytes);
    }
    EXPECT_EQ(ReadFile(p.dir / "Kickwright.ini.unreadable"), "the first one");
}

TEST(SettingsUnreadableTest, Utf16WithAByteOrderMarkIsReadAsText) {
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const std::string mark = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        Program p(mark + Utf16(kUtf16Settings, bigEndian));
        EXPECT_EQ(p.tables().consoleKind, 4);
        const std::string saved = p.saved();
        EXPECT_EQ(p.out.str(), "");
        // Written back as UTF-8, the other section kept.
        EXPECT_NE(saved.find("[ControllerEntry]\nConsoleType=4\n"), std::string::npos);
        EXPECT_NE(saved.find("[Other]\nname=Gr\xC3\xBC\xC3\x9F"
                             "e \xF0\x9F\x98\x80\n"),
                  std::string::npos);
        EXPECT_EQ(NamesStartingWith(p.dir.path(), "Kickwright.ini."), std::vector<std::string>{});
    }
}

// An editor that adds a byte-order mark to a file that has one leaves a run of marks before the
// first line: UTF-8 marks, or U+FEFF after a UTF-16 file's mark. The run is the file's one mark,
// for the load and the save alike: the first line is written back as it was read, and a second
// save writes the same bytes.
TEST(SettingsUnreadableTest, ARunOfByteOrderMarksIsTheFilesOneMark) {
    const struct {
        const char* name;
        std::string text;   // ASCII, after the marks
        std::string start;  // how the saved file starts
        std::int32_t consoleKind;
    } lines[] = {
        {"a section header", "[Mine]\nLeft=10\n[ControllerEntry]\nConsoleType=4\n",
         "[Mine]\nLeft=10\n\n\n[ControllerEntry]\nConsoleType=4\n", 4},
        {"the program's section header", "[ControllerEntry]\nConsoleType=4\n",
         "[ControllerEntry]\nConsoleType=4\n", 4},
        {"a comment", "; my note\n[ControllerEntry]\nConsoleType=4\n",
         "; my note\n[ControllerEntry]\nConsoleType=4\n", 4},
        {"a key", "Top=1\n[ControllerEntry]\nConsoleType=4\n",
         "Top=1\n\n\n[ControllerEntry]\nConsoleType=4\n", 4},
    };
    const struct {
        const char* name;
        std::function<std::string(const std::string& text, int marks)> bytes;
    } encodings[] = {
        {"UTF-8",
         [](const std::string& text, int marks) {
             std::string out;
             for (int i = 0; i < marks; ++i) out += "\xEF\xBB\xBF";
             return out + text;
         }},
        {"UTF-16 little-endian",
         [](const std::string& text, int marks) {
             return "\xFF\xFE" + Utf16(std::u16string(marks - 1, u'\uFEFF') +
                                           std::u16string(text.begin(), text.end()),
                                       false);
         }},
        {"UTF-16 big-endian",
         [](const std::string& text, int marks) {
             return "\xFE\xFF" + Utf16(std::u16string(marks - 1, u'\uFEFF') +
                                           std::u16string(text.begin(), text.end()),
                                       true);
         }},
    };
    for (const auto& line : lines)
        for (const auto& encoding : encodings)
            for (int marks : {2, 3}) {
                SCOPED_TRACE(std::string(line.name) + ", " + encoding.name + ", " +
                             std::to_string(marks) + " marks");
                Program first(encoding.bytes(line.text, marks));
                EXPECT_EQ(first.tables().consoleKind, line.consoleKind);
                const std::string saved = first.saved();
                EXPECT_EQ(first.out.str(), "");
                EXPECT_EQ(saved.substr(0, line.start.size()), line.start);
                Program second(saved);
                EXPECT_EQ(second.tables().consoleKind, line.consoleKind);
                EXPECT_TRUE(second.saved() == saved);
            }
}

// Keys before the first section are saved first; a name that starts with the bytes of a
// byte-order mark must not make the saved file look like UTF-16 (or lose those bytes) next time.
TEST(SettingsUnreadableTest, ASavedFileIsNeverTakenForAnotherEncoding) {
    for (const char* mark : {"\xFE\xFF", "\xFF\xFE", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(mark)));
        const std::string key = std::string(mark) + "key=1\n";
        Program first("[ControllerEntry\n" + key + "[MENU]\nON_OFF=27\n");
        const std::string saved = first.saved();
        EXPECT_NE(saved.find(key), std::string::npos);
        Program second(saved);
        EXPECT_EQ(second.model().at("LMDImg_Modifiers").listIndex, 27);
        EXPECT_EQ(second.saved(), saved);
        EXPECT_EQ(second.out.str(), "");
    }
}

TEST(SettingsUnreadableTest, AFileAtTheLimitIsStillRead) {
    std::string text = "[ControllerEntry]\nConsoleType=4\n;";
    text += std::string(kSettingsFileLimit - text.size() - 1, '.') + "\n";
    ASSERT_EQ(text.size(), kSettingsFileLimit);
    Program p(text);
    EXPECT_EQ(p.tables().consoleKind, 4);
}

// --- what a save writes, read by the next start -----------------------------------------------

// `text` padded with sections of one key each to exactly `size` bytes.
std::string PaddedTo(std::string text, std::size_t size) {
    for (int n = 0;; ++n) {
        const std::string head = "[pad" + std::to_string(n) + "]\nkey=";
        const std::size_t left = size - text.size() - head.size() - 1;
        text += head + std::string(std::min<std::size_t>(left, 100), 'x') + "\n";
        if (left <= 100) return text;
    }
}

// What a save that would pass the read limit says.
const std::string kTooLarge =
    "With the settings written into it the file would grow past 4 MiB, which Kickwright does not "
    "read. Remove what was added to it by hand (sections, keys and comments that Kickwright does "
    "not write) while Kickwright is closed.";

// A save never writes a file that the next start would refuse, keeps what the file's rules keep,
// and writes a final file. Each file is started from and closed, then twice more: those saves
// write the first one's bytes again.
TEST(SettingsRoundTripTest, WhatASaveWritesTheNextStartReads) {
    // A file as a save writes it, with its console changed.
    std::string saved = Program(std::nullopt).saved();
    saved.replace(saved.find("ConsoleType=1"), 13, "ConsoleType=4");
    const std::string big = PaddedTo(saved, 4193721);
    const struct {
        const char* name;
        std::string text;
        bool written;      // false: the save refuses and leaves the file as it was
        std::string tail;  // how the written file ends
        std::int32_t consoleKind = 4;
    } cases[] = {
        // The writer's blank lines between sections would take it past the read limit.
        {"a file of 4,193,721 bytes", big, true, big.substr(big.rfind("[pad"))},
        {"a comment at the very end",
         saved + "[Other]\nx=1\n; the end of the file\n\n# said twice\nno key here\n", true,
         "[Other]\nx=1\n; the end of the file\n\n# said twice\n"},
        // Its missing keys cannot be added within the limit.
        {"a file at the limit without the program's keys",
         PaddedTo("[ControllerEntry]\nConsoleType=4\n", kSettingsFileLimit), false, ""},
        // Hand-edited: a comment at the top, blank lines, then a comment line of 4 MiB less a
        // little, which leave room for the program's keys only without some blank lines.
        {"its own comment set apart by a blank line",
         "; a\n\n; " + std::string(4192399, 'b') + "\n", true, "", 1},
        {"a thousand blank lines among its comments",
         "; a\n" + std::string(1000, '\n') + "; " + std::string(4192399, 'b') + "\n", true, "", 1},
        {"a thousand blank lines and 29 bytes more",
         "; a\n" + std::string(1000, '\n') + "; " + std::string(4192428, 'b') + "\n", true, "", 1},
    };
    ASSERT_EQ(cases[3].text.size(), 4192407u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path path = dir / "Kickwright.ini";
        WriteFile(path, c.text);
        const test::Run first = StartAndClose(path);
        EXPECT_EQ(first.consoleKind, c.consoleKind);
        EXPECT_EQ(first.transcript, c.written ? "" : UnableToWrite(path, kTooLarge));
        const std::string written = ReadFile(path);
        EXPECT_LE(written.size(), kSettingsFileLimit);
        EXPECT_EQ(test::CommentLines(written), test::CommentLines(c.text));
        if (c.written) {
            EXPECT_TRUE(written.ends_with(c.tail)) << written.substr(written.size() - 200);
        } else {
            EXPECT_TRUE(written == c.text);
        }

        for (const char* save : {"the second save", "the third save"}) {
            SCOPED_TRACE(save);
            const test::Run again = StartAndClose(path);
            EXPECT_EQ(again.consoleKind, c.consoleKind);
            EXPECT_EQ(again.transcript, first.transcript);
            EXPECT_EQ(again.values, first.values);
            const std::string rewritten = ReadFile(path);
            EXPECT_EQ(rewritten.size(), written.size());
            EXPECT_TRUE(rewritten == written);
        }
        EXPECT_FALSE(fs::exists(dir / "Kickwright.ini.unreadable"));
    }
}

// The temporary file of a save takes the settings file's name: a name of 251 characters must not
// make it longer than a folder allows.
TEST(SettingsRoundTripTest, ALongFileNameIsSaved) {
    TempDir dir;
    const fs::path path = dir.path() / (std::string(247, 'k') + ".ini");
    ASSERT_EQ(path.filename().string().size(), 251u);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "a first file" : "over it");
        EXPECT_EQ(StartAndClose(path).transcript, "");
        EXPECT_EQ(ReadFile(path), ReadFile(kFixtures / "first_save.ini"));
        EXPECT_EQ(NamesStartingWith(dir.path(), "."), std::vector<std::string>{});
    }
}

// --- saves that fail -----------------------------------------------------------------------------

// Puts a system call filter on this process for the rest of its life; false when the system has
// none.
template <std::size_t N>
bool WithSystemCallFilter(sock_filter (&filter)[N]) {
    const sock_fprog program{static_cast<unsigned short>(N), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// From here on the system call `call` fails with `error` when its argument number `n` passes the
// jump test `test` (BPF_JGE: at least `value`, BPF_JSET: one of the bits of `value` set), through
// a system call filter of this process; false when the system has none.
bool FailCallWhen(std::uint32_t call, std::size_t n, std::uint16_t test, std::uint32_t value,
                  int error) {
    const auto argument =
        static_cast<std::uint32_t>(offsetof(seccomp_data, args) + n * sizeof(std::uint64_t) +
                                   (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 4 : 0));
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argument),
        BPF_JUMP(static_cast<std::uint16_t>(BPF_JMP | test | BPF_K), value, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    return WithSystemCallFilter(filter);
}

// From here on every write to a file (a descriptor past the standard ones) fails as it does on a
// full disk; false when the system has no system call filter.
bool WritesFailAsOnAFullDisk() { return FailCallWhen(__NR_write, 0, BPF_JGE, 3, ENOSPC); }

// From here on every file opened for writing fails as on a read-only disk; false when the system
// has no system call filter.
bool ADiskThatIsReadOnly() {
    return FailCallWhen(__NR_openat, 2, BPF_JSET, O_ACCMODE | O_CREAT, EROFS);
}

// From here on no file gets a second name (a hard link), and, when `renamesToo`, no rename is
// refused when its new name is taken, as on a file system that has neither (a memory card's, say),
// through a system call filter of this process; false when the system has none.
bool WithoutSecondNames(bool renamesToo) {
    constexpr std::uint32_t kNoCall = 0xFFFFFFFF;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#ifdef __NR_link
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 4, 0),
#else
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 4, 0),
#endif
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, renamesToo ? __NR_renameat2 : kNoCall, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
    };
    return WithSystemCallFilter(filter);
}
bool SecondNamesRefused() { return WithoutSecondNames(false); }
bool NeitherSecondNamesNorRenamesThatNeverReplace() { return WithoutSecondNames(true); }

// The user's own rights: root may write anyway, so a run as root gives it up.
bool AsAnOrdinaryUser() {
    return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
}

// The test's files belong to another user than the one it goes on as: root, who may replace them
// anyway, gives up its rights.
bool AnotherUsersFile() { return ::geteuid() == 0 && AsAnOrdinaryUser(); }

// A file of at most 256 bytes; a longer write fails ("File too large") instead of ending the
// process.
bool FilesOfAtMost256Bytes() {
    const rlimit small{256, 256};
    return ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &small) == 0;
}

// A save that fails says why, from what the system said at the step that failed, and leaves the
// old file as it was and nothing else behind. Each runs in a child process, which may give up
// root or limit its writes first. (The read limit, a path that is no regular file and a read-only
// file have tests of their own above and in settings_test.cpp.)
TEST(SettingsSaveErrorTest, AFailedSaveSaysWhy) {
    static const std::string old = "; kept\n[ControllerEntry]\nConsoleType=4\n";
    static const std::string unreadable("[ControllerEntry]\0", 18);
    const struct {
        const char* name;
        std::function<void(const fs::path& dir, const fs::path& file)> prepare;
        std::function<bool()> inChild;  // false: the case cannot be tried here
        std::string reason;             // %d: the folder, %f: the file
        std::string bytes = old;        // the file's
    } cases[] = {
        {"a read-only folder",
         [](const fs::path& dir, const fs::path& file) {
             ::chmod(file.c_str(), 0666);
             ::chmod(dir.c_str(), 0555);
         },
         AsAnOrdinaryUser, "The folder %d is read-only for you (permission denied)."},
        // The folder may be written by anyone (as a shared temporary folder), but its sticky bit
        // lets only a file's owner replace or move the file, which belongs to another user.
        {"a sticky folder",
         [](const fs::path& dir, const fs::path& file) {
             ::chmod(file.c_str(), 0666);
             ::chmod(dir.c_str(), 01777);
         },
         AnotherUsersFile,
         "The file belongs to another user, and its folder %d lets only a file's owner replace "
         "or move it (permission denied)."},
        {"a sticky folder and a file that cannot be read as settings",
         [](const fs::path& dir, const fs::path& file) {
             WriteFile(file, unreadable);
             ::chmod(file.c_str(), 0666);
             ::chmod(dir.c_str(), 01777);
         },
         AnotherUsersFile,
         "The file could not be read as settings, and it could not be moved aside. The file "
         "belongs to another user, and its folder %d lets only a file's owner replace or move it "
         "(permission denied).",
         unreadable},
        {"a file that may not be read",
         [](const fs::path&, const fs::path& file) { ::chmod(file.c_str(), 0200); },
         AsAnOrdinaryUser,
         "The file could not be read (Permission denied), so what else it holds could not be "
         "kept."},
        // A file that could not be read as settings: every failure says where it was left.
        {"a read-only file that cannot be read as settings",
         [](const fs::path&, const fs::path& file) {
             WriteFile(file, unreadable);
             ::chmod(file.c_str(), 0444);
         },
         AsAnOrdinaryUser,
         "The file is read-only for you (permission denied).\n\nThe settings file could not be "
         "read, so Kickwright started with the default settings. It has been left as it was, at "
         "%f.",
         unreadable},
        {"a read-only disk and a file that cannot be read as settings",
         [](const fs::path&, const fs::path& file) { WriteFile(file, unreadable); },
         ADiskThatIsReadOnly,
         "The disk it is on is read-only.\n\nThe settings file could not be read, so Kickwright "
         "started with the default settings. It has been left as it was, at %f.",
         unreadable},
        {"a full disk", {}, WritesFailAsOnAFullDisk, "The disk is full."},
        {"another error", {}, FilesOfAtMost256Bytes, "The system says: File too large."},
        {"a circle of links",
         [](const fs::path& dir, const fs::path& file) {
             fs::rename(file, dir / "kept.ini");
             fs::create_symlink("other.ini", file);
             fs::create_symlink("Kickwright.ini", dir / "other.ini");
         },
         {},
         "It is a link that leads round in a circle of links."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "Kickwright.ini";
        WriteFile(file, old);
        if (c.prepare) c.prepare(dir.path(), file);
        std::string reason = c.reason;
        if (const auto at = reason.find("%d"); at != std::string::npos)
            reason.replace(at, 2, dir.path().string());
        if (const auto at = reason.find("%f"); at != std::string::npos)
            reason.replace(at, 2, file.string());
        const ChildEnd end = RunInChild([&] {
            if (c.inChild && !c.inChild()) return 77;
            const test::Run run = StartAndClose(file);
            if (run.transcript == UnableToWrite(file, reason)) return 0;
            std::cerr << run.transcript;
            return 2;
        });
        if (!Tried(end, c.name)) continue;
        const fs::path kept = fs::exists(dir / "kept.ini") ? dir / "kept.ini" : file;
        ::chmod(kept.c_str(), 0600);
        EXPECT_TRUE(ReadFile(kept) == c.bytes);
        EXPECT_EQ(NamesStartingWith(dir.path(), ".Kickwright.ini.tmp-"),
                  std::vector<std::string>{});
    }
}

// A settings file whose folder cannot be made: a file stands in its path, or the folder above is
// read-only. What stands there stays as it was.
TEST(SettingsSaveErrorTest, AFolderThatCannotBeMadeIsNamed) {
    TempDir dir;
    const std::string notes = "notes, not settings\n";
    WriteFile(dir / "settings", notes);
    fs::create_directory(dir / "locked");
    ::chmod((dir / "locked").c_str(), 0555);
    const struct {
        fs::path file;
        std::string reason;
    } cases[] = {
        {dir / "settings" / "Kickwright.ini",
         "A part of its folder's path is a file, not a folder."},
        {dir / "locked" / "kickwright" / "Kickwright.ini",
         "Its folder " + (dir / "locked" / "kickwright").string() +
             " could not be made (Permission denied)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ChildEnd end = RunInChild([&] {
            if (!AsAnOrdinaryUser()) return 77;
            const std::string transcript = StartAndClose(c.file).transcript;
            if (transcript == UnableToWrite(c.file, c.reason)) return 0;
            std::cerr << transcript;
            return 1;
        });
        ASSERT_TRUE(end.exited);
        EXPECT_EQ(end.status, 0);
    }
    EXPECT_EQ(ReadFile(dir / "settings"), notes);
    EXPECT_TRUE(fs::is_empty(dir / "locked"));
}

// A folder name with a line break and a right-to-left override would show another path than the
// file's, over two lines: the boxes that name the file show each such character as "?".
TEST(SettingsSaveErrorTest, ABoxShowsAPathWithHiddenCharactersAsItIs) {
    TempDir base;
    const fs::path dir = base.path() / "Spieler\u202Eexe.txt\nzweite";
    fs::create_directory(dir);
    const fs::path file = dir / "Kickwright.ini";
    const std::string shown = (base.path() / "Spieler?exe.txt?zweite").string();

    WriteFile(file, Utf16(kUtf16Settings, false));  // unreadable: moved aside at the close
    EXPECT_EQ(StartAndClose(file).transcript,
              Box("warning", "Warning",
                  "The settings file " + shown +
                      "/Kickwright.ini could not be read, so Kickwright started with the default "
                      "settings. The unreadable file has been kept as " +
                      shown + "/Kickwright.ini.unreadable."));

    fs::remove(file);
    fs::create_symlink("Kickwright.ini", file);  // a link to itself
    EXPECT_EQ(StartAndClose(file).transcript,
              Box("error", "Kickwright",
                  "Unable to write to " + shown +
                      "/Kickwright.ini\n\nIt is a link that leads round in a circle of links."));
}

// Every entry under `dir` (links not followed), with the bytes of each file, one a line.
std::string Listing(const fs::path& dir) {
    std::vector<std::string> lines;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        std::string line = entry.path().lexically_relative(dir).string();
        if (entry.symlink_status().type() == fs::file_type::regular)
            line += ": " + ReadFile(entry.path());
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// A platform that notes, at each box it shows, what the folder holds at that moment.
class FolderAtEachBox : public RecordingPlatform {
public:
    FolderAtEachBox(std::ostream& out, fs::path dir)
        : RecordingPlatform(out), dir_(std::move(dir)) {}
    MessageButton showMessage(MessageKind kind, const std::string& caption, const std::string& text,
                              const std::vector<MessageButton>& buttons) override {
        seen.push_back(Listing(dir_));
        return RecordingPlatform::showMessage(kind, caption, text, buttons);
    }
    std::vector<std::string> seen;

private:
    fs::path dir_;
};

// A settings file that cannot be read as settings when the program closes, because it was so at
// start or turned so while the program ran: a box says only what has happened. With room, the
// fresh file is in its place and the unreadable one kept aside while the notice is up. When the
// write fails, one error box gives the reason and where the unreadable file is, and it is left as
// it was. Each runs in a child process, which may make its writes or second names fail.
TEST(SettingsUnreadableTest, TheCloseTellsWhatBecameOfAnUnreadableFileOnceItIsDone) {
    const std::string readable = "[ControllerEntry]\nConsoleType=4\n";
    const std::string bad = readable + std::string(1, '\0');
    const struct {
        const char* name;
        bool atStart;  // unreadable at start, else turned so while the program ran
        std::function<bool()> inChild;
        std::string box;  // %f: the settings file, %a: the name it was moved to
    } cases[] = {
        {"turned unreadable, with room",
         false,
         {},
         Box("warning", "Warning",
             "The settings file %f could no longer be read when Kickwright closed, so your "
             "current settings were written to a fresh file. The unreadable file has been kept "
             "as %a.")},
        {"unreadable at start, with room",
         true,
         {},
         Box("warning", "Warning",
             "The settings file %f could not be read, so Kickwright started with the default "
             "settings. The unreadable file has been kept as %a.")},
        {"turned unreadable, with room, in a file system without second names", false,
         SecondNamesRefused,
         Box("warning", "Warning",
             "The settings file %f could no longer be read when Kickwright closed, so your "
             "current settings were written to a fresh file. The unreadable file has been kept "
             "as %a.")},
        {"turned unreadable, a full disk", false, WritesFailAsOnAFullDisk,
         UnableToWrite("%f",
                       "The disk is full.\n\nThe settings file could no longer be read when "
                       "Kickwright closed. It has been left as it was, at %f.")},
        {"unreadable at start, a full disk", true, WritesFailAsOnAFullDisk,
         UnableToWrite("%f",
                       "The disk is full.\n\nThe settings file could not be read, so Kickwright "
                       "started with the default settings. It has been left as it was, at %f.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "Kickwright.ini";
        const fs::path aside = dir / "Kickwright.ini.unreadable";
        WriteFile(file, c.atStart ? bad : readable);
        std::string box = c.box;
        for (std::size_t at; (at = box.find("%f")) != std::string::npos;)
            box.replace(at, 2, file.string());
        if (const std::size_t at = box.find("%a"); at != std::string::npos)
            box.replace(at, 2, aside.string());
        const bool written = c.box.starts_with("@@ message warning");
        const ChildEnd end = RunInChild([&] {
            std::ostringstream out;
            FolderAtEachBox platform(out, dir.path());
            Session session(platform);
            session.settingsPath = file;
            session.startUp();
            if (!c.atStart) WriteFile(file, bad);
            if (c.inChild && !c.inChild()) return 77;
            session.close();
            // While the box is up: the fresh file with the settings the program closed with, and
            // the unreadable one beside it; or, when the write failed, the unreadable one alone.
            const std::string atTheBox =
                written ? "Kickwright.ini.unreadable: " + bad +
                              "\nKickwright.ini: " + SettingsFileText(session, "") + "\n"
                        : "Kickwright.ini: " + bad + "\n";
            int status = 0;
            if (out.str() != box) status |= 1, std::cerr << out.str();
            if (platform.seen != std::vector<std::string>{atTheBox}) {
                status |= 2;
                for (const std::string& seen : platform.seen) std::cerr << "at a box:\n" << seen;
            }
            return status;
        });
        if (!Tried(end, c.name)) continue;
        // Nothing changed after the box.
        const std::vector<std::string> names =
            written ? std::vector<std::string>{"Kickwright.ini", "Kickwright.ini.unreadable"}
                    : std::vector<std::string>{"Kickwright.ini"};
        EXPECT_EQ(NamesStartingWith(dir.path(), ""), names);
        EXPECT_TRUE(ReadFile(written ? aside : file) == bad);
    }
}

// Two copies of the program started over one settings file that cannot be read as settings and
// closed at once (as at logout): the second one's file step runs after the first one's whole save,
// or after another program put a readable file in its place. Only the file that was read is kept
// aside, under one name; the second save then goes on as an ordinary one, without a notice, and
// nothing is lost. With and without second names and renames that never replace; each runs in a
// child process.
TEST(SettingsUnreadableTest, TwoCopiesClosingAtOnceKeepOnlyTheFileTheyReadAside) {
    const std::string bad("[ControllerEntry]\0", 18);
    const std::string other = "[ControllerEntry]\nConsoleType=2\n[Other]\nx=1\n";
    const struct {
        const char* name;
        bool copyFirst;  // the other copy's whole close, else another program's file
        std::function<bool()> inChild;
    } cases[] = {
        {"the other copy closes first", true, {}},
        {"the other copy closes first, without second names or safe renames", true,
         NeitherSecondNamesNorRenamesThatNeverReplace},
        {"another program puts a file in its place", false, {}},
        {"another program puts a file in its place, without second names or safe renames", false,
         NeitherSecondNamesNorRenamesThatNeverReplace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "Kickwright.ini";
        WriteFile(file, bad);
        const ChildEnd end = RunInChild([&] {
            std::ostringstream firstSaid, secondSaid;
            RecordingPlatform firstPlatform(firstSaid), secondPlatform(secondSaid);
            Session first(firstPlatform), second(secondPlatform);
            for (Session* s : {&first, &second}) {
                s->settingsPath = file;
                s->startUp();
            }
            first.type(first.model().at("ShotPower_1"), "123");
            second.type(second.model().at("ShotPower_1"), "456");
            if (c.inChild && !c.inChild()) return 77;
            g_beforeNextSecondName = [&] {
                if (c.copyFirst) {
                    first.close();
                } else {
                    WriteFile(dir / "other", other);
                    fs::rename(dir / "other", file);
                }
            };
            second.close();
            const std::string firstFile = SettingsFileText(first, "");
            const std::string expected = SettingsFileText(second, c.copyFirst ? firstFile : other);
            int status = 0;
            if (!secondSaid.str().empty()) status |= 1, std::cerr << secondSaid.str();
            const std::string firstNotice =
                c.copyFirst ? Box("warning", "Warning",
                                  MovedAsideNotice(file, dir / "Kickwright.ini.unreadable", true))
                            : "";
            if (firstSaid.str() != firstNotice) status |= 2, std::cerr << firstSaid.str();
            if (ReadFile(file) != expected) status |= 4, std::cerr << ReadFile(file);
            return status;
        });
        if (!Tried(end, c.name)) continue;
        // The unreadable file under one aside name when the other copy kept it; nothing else.
        const std::vector<std::string> names =
            c.copyFirst ? std::vector<std::string>{"Kickwright.ini", "Kickwright.ini.unreadable"}
                        : std::vector<std::string>{"Kickwright.ini"};
        EXPECT_EQ(NamesStartingWith(dir.path(), ""), names);
        if (c.copyFirst) { EXPECT_TRUE(ReadFile(dir / "Kickwright.ini.unreadable") == bad); }
    }
}

// A settings path without a folder part, as the headless driver's `settings kw.ini` gives: a box
// that names its folder names the current folder, by its path. Each runs in a child process in
// that folder, which gives up root.
TEST(SettingsSaveErrorTest, ARelativePathNamesTheCurrentFolder) {
    const std::string bad("[ControllerEntry]\0", 18);
    const struct {
        const char* name;
        std::string bytes;
        mode_t folderMode;
        std::function<bool()> inChild;
        std::string reason;  // %d: the folder
    } cases[] = {
        {"a read-only folder", "[ControllerEntry]\nConsoleType=4\n", 0555, AsAnOrdinaryUser,
         "The folder %d is read-only for you (permission denied)."},
        {"a read-only folder and an unreadable file", bad, 0555, AsAnOrdinaryUser,
         "The folder %d is read-only for you (permission denied).\n\nThe settings file could "
         "not be read, so Kickwright started with the default settings. It has been left as it "
         "was, at Kickwright.ini."},
        // The fresh file can be written, but the unreadable one, another user's, not moved aside.
        {"a sticky folder and an unreadable file", bad, 01777, AnotherUsersFile,
         "The file could not be read as settings, and it could not be moved aside. The file "
         "belongs to another user, and its folder %d lets only a file's owner replace or move it "
         "(permission denied)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir / "Kickwright.ini", c.bytes);
        ::chmod((dir / "Kickwright.ini").c_str(), 0666);
        ::chmod(dir.path().c_str(), c.folderMode);
        std::string reason = c.reason;
        if (const auto at = reason.find("%d"); at != std::string::npos)
            reason.replace(at, 2, fs::canonical(dir.path()).string());
        const ChildEnd end = RunInChild([&] {
            if (::chdir(dir.path().c_str()) != 0 || !c.inChild()) return 77;
            const std::string transcript = StartAndClose("Kickwright.ini").transcript;
            if (transcript == UnableToWrite("Kickwright.ini", reason)) return 0;
            std::cerr << transcript;
            return 1;
        });
        if (!Tried(end, c.name)) continue;
        ::chmod(dir.path().c_str(), 0700);
        EXPECT_TRUE(ReadFile(dir / "Kickwright.ini") == c.bytes);
        EXPECT_EQ(NamesStartingWith(dir.path(), ""), std::vector<std::string>{"Kickwright.ini"});
    }
}

// A settings path that the system cannot look up, in a folder whose name holds a right-to-left
// override and a line break: the start reads the defaults without a box, and the close shows the
// save's own box with the reason and writes nothing. Each runs in a child process, which gives up
// root where the case needs an ordinary user.
TEST(SettingsSaveErrorTest, APathThatCannotBeLookedUpSaysWhy) {
    const std::string longName(256, 'n');
    std::string longPath;  // more than 4096 bytes of names that the file system takes
    for (int i = 0; i < 21; ++i) longPath += std::string(200, 'p') + "/";
    const auto circle = [](const fs::path& dir) {
        fs::create_symlink("loop2", dir / "loop");
        fs::create_symlink("loop", dir / "loop2");
    };
    const struct {
        const char* name;
        std::function<void(const fs::path& dir)> prepare;
        std::string file;  // in the folder
        std::function<bool()> inChild;
        const char* reason;
    } cases[] = {
        {"a folder in a circle of links",
         circle,
         "loop/kickwright/Kickwright.ini",
         {},
         "A folder on its path leads round in a circle of links."},
        {"a link to a file behind a circle of links",
         [&](const fs::path& dir) {
             circle(dir);
             fs::create_symlink("loop/Kickwright.ini", dir / "Kickwright.ini");
         },
         "Kickwright.ini",
         {},
         "A folder on its path leads round in a circle of links."},
        {"a folder the user cannot enter",
         [](const fs::path& dir) {
             fs::create_directory(dir / "locked");
             WriteFile(dir / "locked" / "Kickwright.ini", "[ControllerEntry]\nConsoleType=4\n");
             fs::permissions(dir / "locked", fs::perms::owner_all);
         },
         "locked/Kickwright.ini", AsAnOrdinaryUser,
         "A folder on its path cannot be entered by you (permission denied)."},
        {"a folder name too long",
         {},
         longName + "/Kickwright.ini",
         {},
         "A name in its path is longer than the file system allows."},
        {"a file name too long",
         {},
         longName + ".ini",
         {},
         "Its name is longer than the file system allows."},
        {"a path too long",
         {},
         longPath + "Kickwright.ini",
         {},
         "Its path is longer than the system allows."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir base;
        const fs::path dir = base.path() / "Spieler\u202Eexe.txt\nzweite";
        fs::create_directory(dir);
        if (c.prepare) c.prepare(dir);
        const std::string before = Listing(base.path());
        const fs::path file = dir / c.file;
        const fs::path shown = base.path() / "Spieler?exe.txt?zweite" / c.file;
        const ChildEnd end = RunInChild([&] {
            if (c.inChild && !c.inChild()) return 77;
            const test::Run run = StartAndClose(file);
            if (run.transcript != UnableToWrite(shown, c.reason)) {
                std::cerr << run.transcript;
                return 1;
            }
            return run.values == ReadFile(kFixtures / "first_save.ini") ? 0 : 2;
        });
        ASSERT_TRUE(end.exited) << "ended by signal " << end.signal;
        if (end.status == 77) {
            std::cerr << "not tried: " << c.name << " cannot be made here\n";
            continue;
        }
        EXPECT_EQ(end.status, 0) << "1: another box, 2: not the defaults";
        EXPECT_EQ(Listing(base.path()), before);
    }
}

// --- interrupted saves ---------------------------------------------------------------------------

// Saves the settings file at `path` in a child process that a file size limit kills half way
// through writing; returns the names of the temporary files left in `dir`.
std::vector<std::string> KilledSave(const fs::path& dir, const fs::path& path) {
    const mode_t mask = ::umask(022);
    const ChildEnd killed = RunInChild([&] {
        const rlimit noCore{0, 0}, small{256, 256};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &small);
        StartAndClose(path, [](Session& s) { s.type(s.model().at("ShotPower_1"), "123"); });
        return 0;
    });
    ::umask(mask);
    EXPECT_EQ(killed.signal, SIGXFSZ);
    return NamesStartingWith(dir, "." + path.filename().string() + ".tmp-");
}

// A save killed half way leaves its temporary file with the settings file's permissions (the
// user's alone when the file holds the update password), never wider; the old file stays whole,
// and one that holds the password is its owner's alone all the same.
TEST(SettingsTemporaryFileTest, AnInterruptedSaveLeavesNoWiderMode) {
    const struct {
        const char* name;
        std::string text;
        unsigned mode, left, after;
    } cases[] = {
        {"a file for its group too", "[ControllerEntry]\nConsoleType=2\n", 0640, 0640, 0640},
        {"a file with the update password", "[Update]\nPassword=secret\n", 0644, 0600, 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path path = dir / "Kickwright.ini";
        WriteFile(path, c.text);
        ::chmod(path.c_str(), c.mode);
        const std::vector<std::string> left = KilledSave(dir.path(), path);
        EXPECT_EQ(ReadFile(path), c.text);
        EXPECT_EQ(ModeOf(path), c.after);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(ModeOf(dir.path() / left[0]), c.left);
    }
    // A first file is its owner's alone.
    const mode_t mask = ::umask(022);
    TempDir dir;
    StartAndClose(dir / "Kickwright.ini");
    ::umask(mask);
    EXPECT_EQ(ModeOf(dir / "Kickwright.ini"), 0600u);
}

// The next save removes what an interrupted save left once it is a minute old (a newer one may
// belong to another copy of the program saving right now), and nothing that is not ours.
TEST(SettingsTemporaryFileTest, TheNextSaveRemovesWhatAnInterruptedSaveLeft) {
    TempDir dir;
    const fs::path path = dir / "Kickwright.ini";
    StartAndClose(path);
    const std::vector<std::string> left = KilledSave(dir.path(), path);
    ASSERT_EQ(left.size(), 1u);
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(dir.path() / left[0], anHourAgo);
    const std::vector<std::string> stay = {".Kickwright.ini.tmp-0123456789abcdef",
                                           ".Kickwright.ini.tmp-0123456789abcdef0",
                                           ".Kickwright.ini.tmp-notours"};
    for (const std::string& name : stay) WriteFile(dir.path() / name, "x");
    fs::last_write_time(dir.path() / stay[1], anHourAgo);
    fs::last_write_time(dir.path() / stay[2], anHourAgo);
    WriteFile(dir / ".Other.ini.tmp-0123456789abcdef", "x");
    fs::last_write_time(dir / ".Other.ini.tmp-0123456789abcdef", anHourAgo);

    EXPECT_EQ(StartAndClose(path).transcript, "");
    EXPECT_EQ(NamesStartingWith(dir.path(), ".Kickwright.ini.tmp-"), stay);
    EXPECT_TRUE(fs::exists(dir / ".Other.ini.tmp-0123456789abcdef"));
}

// --- values --------------------------------------------------------------------------------------

// A line break in an edit would start keys of its own in the file: "[ControllerEntry]" and
// "ConsoleType=0" after it would pick no console on the next start.
TEST(SettingsValueTest, LineBreaksInEditsNeverReachTheFile) {
    Program first(std::nullopt);
    Model& m = first.model();
    first.session.type(m.at("ShotPower_1"), "300\r[ControllerEntry]\rConsoleType=0");
    first.session.type(m.at("ShotPower_2"), "\r\n270\n");
    EXPECT_EQ(m.text("ShotPower_1"), "220");  // no whole number: the field kept its number
    EXPECT_EQ(m.text("ShotPower_2"), "270");
    // A text that got past the edit still goes into the file as one line.
    m.at("ShotPower_3").text = "300\n[ControllerEntry]\nConsoleType=0";

    const std::string saved = first.saved();
    EXPECT_EQ(saved.find('\r'), std::string::npos);
    EXPECT_NE(saved.find("\nedt3=300[ControllerEntry]ConsoleType=0\n"), std::string::npos);
    Program second(saved);
    EXPECT_EQ(second.tables().consoleKind, 1);
    EXPECT_EQ(second.model().text("ShotPower_3"), "300");  // no whole number: the default
}

// --- links in a shared folder --------------------------------------------------------------------

// A link in a folder that every user may write and that has the sticky bit (a shared temporary
// folder), to a file or folder of the user's own. The system's link protection follows such a
// link only for its owner or the folder's; the save does the same whatever the system's setting:
// a link another user made is never written through, and its target and folders stay as they
// were. Each runs in a child process as an ordinary user; the links need root to be given owners.
TEST(SettingsLinkTest, ALinkAnotherUserMadeInASharedFolderIsNeverWrittenThrough) {
    constexpr uid_t kYou = 65534, kAnother = 4242;
    const std::string notes = "my notes\n";
    const std::string photo("\x89photo\0bytes", 13);  // cannot be read as settings
    const struct {
        const char* name;
        const char* link;    // in the shared folder
        const char* target;  // in your folder
        std::string bytes;   // the target's
        uid_t owner;         // the link's
        const char* path;    // the settings path, in the shared folder
        std::string reason;  // empty: followed; %s: the shared folder
    } cases[] = {
        {"another user's link to your file", "kw.ini", "notes.txt", notes, kAnother, "kw.ini",
         "It is a link that another user made in the folder %s, which every user may write: such "
         "a link is followed only for its owner or the folder's owner, so nothing was written "
         "through it."},
        {"another user's link to your file that cannot be read as settings", "kw.ini", "photo.bin",
         photo, kAnother, "kw.ini",
         "It is a link that another user made in the folder %s, which every user may write: such "
         "a link is followed only for its owner or the folder's owner, so nothing was written "
         "through it."},
        {"another user's link to your folder on the path", "dir", ".", "", kAnother, "dir/kw.ini",
         "A link on its path, %s/dir, was made by another user in the folder %s, which every user "
         "may write: such a link is followed only for its owner or the folder's owner, so nothing "
         "was written through it."},
        {"your own link", "kw.ini", "notes.txt", notes, kYou, "kw.ini", ""},
        {"the folder owner's link", "kw.ini", "notes.txt", notes, 0, "kw.ini", ""},
    };
    if (::geteuid() != 0) GTEST_SKIP() << "giving links their owners needs root";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path shared = dir / "shared", yours = dir / "yours";
        fs::create_directory(shared);
        fs::create_directory(yours);
        ::chmod(shared.c_str(), 01777);
        ::chmod(dir.path().c_str(), 0755);
        ASSERT_EQ(::chown(yours.c_str(), kYou, kYou), 0);
        const fs::path target = yours / c.target;
        if (!c.bytes.empty()) {
            WriteFile(target, c.bytes);
            ASSERT_EQ(::chown(target.c_str(), kYou, kYou), 0);
        }
        const fs::path link = shared / c.link;
        fs::create_symlink(fs::absolute(target).lexically_normal(), link);
        ASSERT_EQ(::lchown(link.c_str(), c.owner, c.owner), 0);
        const fs::path path = shared / c.path;
        std::string reason = c.reason;
        for (std::size_t at; (at = reason.find("%s")) != std::string::npos;)
            reason.replace(at, 2, shared.string());
        const std::string before = Listing(dir.path());

        const ChildEnd end = RunInChild([&] {
            if (::setgid(kYou) != 0 || ::setuid(kYou) != 0) return 10;
            const std::string transcript = StartAndClose(path).transcript;
            const std::string expected = reason.empty() ? "" : UnableToWrite(path, reason);
            if (transcript == expected) return 0;
            std::cerr << transcript;
            return 1;
        });
        ASSERT_TRUE(end.exited) << "ended by signal " << end.signal;
        EXPECT_EQ(end.status, 0);
        if (!reason.empty()) {
            EXPECT_EQ(Listing(dir.path()), before);
        } else {
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_NE(ReadFile(target).find("[ControllerEntry]"), std::string::npos);
        }
    }
}

// --- where the file lives ------------------------------------------------------------------------

// A program's read-only folder holding the settings file `beside`, and a configuration folder of
// mode `configMode` with none yet, in a temporary folder every user may enter.
struct ReadOnlyProgram {
    ReadOnlyProgram(const std::string& beside, mode_t configMode) {
        ::chmod(dir.path().c_str(), 0777);
        fs::create_directory(bin);
        fs::create_directory(config);
        ::chmod(config.c_str(), configMode);
        WriteFile(bin / "kickwright.ini", beside);
        ::chmod(bin.c_str(), 0755);
    }
    // Sets the session's settings paths as start-up does for the program in `bin`, with the
    // configuration folder in XDG_CONFIG_HOME.
    void placeSettings(Session& session) const {
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        session.settingsPath = DefaultSettingsPath(bin / "kickwright");
        session.fallbackSettingsPath =
            FallbackSettingsPath(bin / "kickwright", *session.settingsPath);
    }
    TempDir dir;
    const fs::path bin = dir / "bin";
    const fs::path config = dir / "config";
    const fs::path saved = config / "kickwright" / "kickwright.ini";
};

// The program's folder is read-only (the run gives up root, which may write anyway) and holds
// the user's settings file; the configuration folder has none yet.
TEST(SettingsHomeTest, AFileBesideAReadOnlyProgramIsReadAndTheSaveGoesToTheConfiguration) {
    const std::string beside = "[ControllerEntry]\nConsoleType=4\n[Other]\nx=1\n";
    const ReadOnlyProgram program(beside, 0777);
    const fs::path& bin = program.bin;
    const fs::path& saved = program.saved;

    const ChildEnd end = RunInChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
        std::ostringstream out;
        RecordingPlatform platform(out);
        Session session(platform);
        program.placeSettings(session);
        if (session.settingsPath != saved) return 11;
        session.startUp();
        if (session.tables().consoleKind != 4) return 12;
        session.close();
        return out.str().empty() ? 0 : 13;
    });
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(ReadFile(bin / "kickwright.ini"), beside);
    const std::string written = ReadFile(saved);
    EXPECT_NE(written.find("[ControllerEntry]\nConsoleType=4\n"), std::string::npos);
    EXPECT_NE(written.find("[Other]\nx=1\n"), std::string::npos);

    // From now on the configuration folder's file is the one read.
    Program next(std::nullopt, false);
    WriteFile(bin / "kickwright.ini", "[ControllerEntry]\nConsoleType=2\n");
    next.session.settingsPath = saved;
    next.session.fallbackSettingsPath = bin / "kickwright.ini";
    next.session.startUp();
    EXPECT_EQ(next.tables().consoleKind, 4);
    // A program whose folder can be written has no second file to read.
    EXPECT_EQ(FallbackSettingsPath(bin / "kickwright", bin / "kickwright.ini"), std::nullopt);
}

// The program's folder is read-only and the settings file beside it cannot be read as settings
// (it holds a NUL byte); the configuration folder has none yet. The close leaves that file as it
// was and says so, and where the settings are now kept, once that is true; when the save fails,
// its box says where the file was left. Each runs in a child process as an ordinary user.
TEST(SettingsHomeTest, AnUnreadableFileBesideAReadOnlyProgramIsLeftAndTheCloseSaysSo) {
    const std::string beside =
        "[ControllerEntry]\nConsoleType=3\n[Hand]\nmine=1\n" + std::string(1, '\0');
    const struct {
        const char* name;
        mode_t configMode;
        std::string box;  // %b: the file beside the program, %s: the configuration folder's
    } cases[] = {
        {"the configuration folder can be written", 0777,
         Box("warning", "Warning",
             "The settings file %b could not be read, so Kickwright started with the default "
             "settings. It has been left as it was, and your settings are now kept in %s.")},
        {"the configuration folder is read-only", 0555,
         UnableToWrite("%s",
                       "Its folder %k could not be made (Permission denied).\n\nThe settings "
                       "file could not be read, so Kickwright started with the default "
                       "settings. It has been left as it was, at %b.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadOnlyProgram program(beside, c.configMode);
        const fs::path& bin = program.bin;
        const fs::path& saved = program.saved;
        std::string box = c.box;
        for (const auto& [key, value] :
             {std::pair{"%b", bin / "kickwright.ini"}, std::pair{"%s", saved},
              std::pair{"%k", saved.parent_path()}})
            for (std::size_t at; (at = box.find(key)) != std::string::npos;)
                box.replace(at, 2, value.string());

        const ChildEnd end = RunInChild([&] {
            if (!AsAnOrdinaryUser()) return 77;
            auto startAndClose = [&] {
                std::ostringstream out;
                RecordingPlatform platform(out);
                Session session(platform);
                program.placeSettings(session);
                session.startUp();
                const bool defaults = session.tables().consoleKind == 1;
                session.close();
                return defaults ? out.str() : "not the defaults";
            };
            int status = 0;
            if (const std::string said = startAndClose(); said != box)
                status |= 1, std::cerr << said;
            // Said once: the next start reads the configuration folder's file.
            if (c.configMode == 0777 && !startAndClose().empty()) status |= 2;
            return status;
        });
        if (!Tried(end, c.name)) continue;
        EXPECT_TRUE(ReadFile(bin / "kickwright.ini") == beside);
        EXPECT_EQ(fs::exists(saved), c.configMode == 0777);
    }
}

}  // namespace
}  // namespace kw
