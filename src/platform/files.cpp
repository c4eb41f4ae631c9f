#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace kw::files {

namespace fs = std::filesystem;

static_assert(kLongestPath + 1 == PATH_MAX, "PATH_MAX counts the ending NUL");

namespace {

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now; false when the close reported an error.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    char buf[kFreshSuffixDigits + 1];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(generator()));
    return buf;
}

// The identity of the file a stat call described.
FileId IdOfStat(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// What the system said of the call that just failed.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Writes all the bytes; the error of the write that failed.
std::error_code WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return LastError();
        if (n == 0) return std::make_error_code(std::errc::io_error);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

}  // namespace

ReadResult ReadRegularFile(const fs::path& path, std::size_t limit) {
    // Only a regular file is opened at all: opening a device can have effects of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {ReadStatus::Missing, {}, {}, {}};
        return {ReadStatus::Failed, {}, LastError(), {}};
    }
    if (!S_ISREG(st.st_mode)) return {ReadStatus::NotAFile, {}, {}, {}};
    // Non-blocking, and checked again once open: a named pipe put in its place meanwhile is
    // neither waited on nor read.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return {ReadStatus::Missing, {}, {}, {}};
        return {ReadStatus::Failed, {}, LastError(), {}};
    }
    if (::fstat(fd.get(), &st) != 0) return {ReadStatus::Failed, {}, LastError(), {}};
    if (!S_ISREG(st.st_mode)) return {ReadStatus::NotAFile, {}, {}, {}};
    const FileId id = IdOfStat(st);
    if (static_cast<std::uintmax_t>(st.st_size) > limit) return {ReadStatus::TooLarge, {}, {}, id};

    ReadResult result{ReadStatus::Ok, {}, {}, id};
    std::vector<char> buf(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {ReadStatus::Failed, {}, LastError(), {}};
        if (n == 0) break;
        // The file may have grown since it was measured.
        if (result.bytes.size() + static_cast<std::size_t>(n) > limit)
            return {ReadStatus::TooLarge, {}, {}, id};
        result.bytes.append(buf.data(), static_cast<std::size_t>(n));
    }
    return result;
}

std::optional<fs::file_type> KindAt(const fs::path& path) {
    std::error_code ec;
    const fs::file_status s = fs::status(path, ec);
    if (s.type() == fs::file_type::not_found || s.type() == fs::file_type::none)
        return std::nullopt;
    return s.type();
}

std::error_code OpenForWritingError(const fs::path& path) {
    const auto notAFile = std::make_error_code(std::errc::not_supported);
    if (KindAt(path) != fs::file_type::regular) return notAFile;
    Fd fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return LastError();
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return LastError();
    return S_ISREG(st.st_mode) ? std::error_code() : notAFile;
}

namespace {

// Creates a new file of a fresh name in `dir`, never through a link; the descriptor is open for
// writing.
std::optional<FreshFile> CreateFresh(const fs::path& dir, const std::string& prefix, mode_t bits) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const fs::path made = dir / (prefix + RandomSuffix());
        const int fd =
            ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, bits);
        if (fd >= 0) return FreshFile{made, fd};
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// Creates a new file of a fresh name with exactly `mode`, writes `bytes` and, when `durable`,
// flushes it to disk; `error` is the error of the first step that failed.
std::optional<fs::path> MakeFreshFile(const fs::path& dir, const std::string& prefix,
                                      std::string_view bytes, fs::perms mode, bool durable,
                                      std::error_code& error) {
    const auto bits = static_cast<mode_t>(mode & fs::perms::all);
    const std::optional<FreshFile> fresh = CreateFresh(dir, prefix, bits);
    if (!fresh) {
        error = LastError();
        return std::nullopt;
    }
    Fd fd(fresh->fd);
    // The creation mask may have taken bits away; the file gets exactly the mode asked for.
    error = ::fchmod(fd.get(), bits) == 0 ? std::error_code() : LastError();
    if (!error) error = WriteAll(fd.get(), bytes);
    if (!error && durable && ::fsync(fd.get()) != 0) error = LastError();
    if (!fd.close() && !error) error = LastError();
    if (!error) return fresh->path;
    ::unlink(fresh->path.c_str());
    return std::nullopt;
}

bool IsHexSuffix(std::string_view s) {
    if (s.size() != kFreshSuffixDigits) return false;
    for (const char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

std::optional<fs::path> WriteFreshFile(const fs::path& dir, const std::string& prefix,
                                       std::string_view bytes, fs::perms mode,
                                       std::error_code& error) {
    return MakeFreshFile(dir, prefix, bytes, mode, true, error);
}

std::optional<fs::path> CreateFreshFile(const fs::path& dir, const std::string& prefix,
                                        fs::perms mode) {
    std::error_code ignored;
    return MakeFreshFile(dir, prefix, {}, mode, false, ignored);
}

std::optional<FreshFile> OpenFreshFile(const fs::path& dir, const std::string& prefix,
                                       fs::perms mode) {
    return CreateFresh(dir, prefix, static_cast<mode_t>(mode & fs::perms::all));
}

std::vector<std::string> RemoveStaleFreshFiles(const fs::path& dir, const std::string& prefix,
                                               std::chrono::seconds age) {
    std::vector<std::string> removed;
    const auto cutoff = fs::file_time_type::clock::now() - age;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            !IsHexSuffix(std::string_view(name).substr(prefix.size())))
            continue;
        std::error_code entryEc;
        if (!fs::is_regular_file(fs::symlink_status(it->path(), entryEc))) continue;
        const auto written = fs::last_write_time(it->path(), entryEc);
        if (!entryEc && written < cutoff && fs::remove(it->path(), entryEc))
            removed.push_back(name);
    }
    return removed;
}

void SyncFolder(const fs::path& dir) {
    Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

std::error_code SyncFile(int fd) { return ::fsync(fd) == 0 ? std::error_code() : LastError(); }

bool RenameWithoutReplacing(const fs::path& from, const fs::path& to, std::error_code& error) {
    error.clear();
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) {
        error = LastError();
        return false;
    }
    // A file system without that rename: a hard link fails when the name is taken.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST) {
        error = LastError();
        return false;
    }
    // Nor hard links: an empty file takes the name, made only when nothing is there, and the file
    // then replaces it.
    const int placeholder =
        ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (placeholder < 0) {
        error = LastError();
        return false;
    }
    ::close(placeholder);
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = LastError();
    ::unlink(to.c_str());
    return false;
}

bool RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
    std::error_code ignored;
    return RenameWithoutReplacing(from, to, ignored);
}

bool LinkWithoutReplacing(const fs::path& from, const fs::path& to, std::error_code& error) {
    error = ::link(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
    return !error;
}

bool OnlyItsOwnerMayReplace(const fs::path& path) {
    const fs::path parent = path.parent_path();
    const char* dir = parent.empty() ? "." : parent.c_str();
    struct stat entry {};
    struct stat folder {};
    if (::lstat(path.c_str(), &entry) != 0 || ::stat(dir, &folder) != 0) return false;
    const uid_t me = ::geteuid();
    return (folder.st_mode & S_ISVTX) != 0 && entry.st_uid != me && folder.st_uid != me &&
           ::faccessat(AT_FDCWD, dir, W_OK | X_OK, AT_EACCESS) == 0;
}

std::optional<FileId> IdOf(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return IdOfStat(st);
}

namespace {

// The link `entry` describes, in the folder `folder`, when the system's link protection would not
// let this user follow it.
std::optional<RefusedLink> Refused(const fs::path& link, const struct stat& entry,
                                   const fs::path& folder) {
    struct stat shared {};
    if (!S_ISLNK(entry.st_mode) || ::stat(folder.c_str(), &shared) != 0) return std::nullopt;
    if ((shared.st_mode & S_ISVTX) != 0 && (shared.st_mode & S_IWOTH) != 0 &&
        entry.st_uid != ::geteuid() && entry.st_uid != shared.st_uid)
        return RefusedLink{link, folder};
    return std::nullopt;
}

}  // namespace

std::optional<RefusedLink> RefusedByLinkProtection(const fs::path& link) {
    struct stat entry {};
    if (::lstat(link.c_str(), &entry) != 0) return std::nullopt;
    return Refused(link, entry, link.has_parent_path() ? link.parent_path() : fs::path("."));
}

std::optional<RefusedLink> LinkNotToBeFollowed(const fs::path& path) {
    std::error_code error;
    fs::path at = path.is_absolute() ? fs::path("/") : fs::current_path(error);
    if (error) return std::nullopt;
    std::vector<fs::path> names;  // still to be looked up, the next one last
    auto comeNext = [&names](const fs::path& p) {
        const fs::path relative = p.relative_path();
        const std::vector<fs::path> parts(relative.begin(), relative.end());
        names.insert(names.end(), parts.rbegin(), parts.rend());
    };
    comeNext(path);
    constexpr int kMostLinks = 40;  // as many as the system follows on one path
    for (int links = 0; !names.empty();) {
        const fs::path name = names.back();
        names.pop_back();
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            at = at.parent_path();
            continue;
        }
        const fs::path next = at / name;
        struct stat entry {};
        if (::lstat(next.c_str(), &entry) != 0) return std::nullopt;
        if (!S_ISLNK(entry.st_mode)) {
            at = next;
            continue;
        }
        if (std::optional<RefusedLink> refused = Refused(next, entry, at)) return refused;
        const fs::path target = fs::read_symlink(next, error);
        if (error || ++links > kMostLinks) return std::nullopt;
        if (target.is_absolute()) at = "/";
        comeNext(target);
    }
    return std::nullopt;
}

bool EntryAt(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsFolderItself(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool SameEntry(const fs::path& a, const fs::path& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::optional<std::uintmax_t> FreeBytes(const fs::path& dir) {
    std::error_code ec;
    const fs::space_info space = fs::space(dir, ec);
    if (ec || space.available == static_cast<std::uintmax_t>(-1)) return std::nullopt;
    return space.available;
}

std::error_code MakeFolders(const fs::path& dir) {
    if (dir.empty()) return {};
    std::error_code error;
    if (fs::create_directories(dir, error); !error) return {};
    std::error_code lookup;
    return fs::is_directory(fs::status(dir, lookup)) ? std::error_code() : error;
}

bool AppendToRegularFile(const fs::path& path, std::string_view bytes) {
    // Non-blocking, so that a named pipe put there is not waited on; checked once open.
    Fd fd(::open(path.c_str(),
                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                 0644));
    if (fd.get() < 0) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return false;
    return !WriteAll(fd.get(), bytes) && fd.close();
}

void KeepToOwner(const fs::path& path) {
    // Opened without following a link and checked once open; a file the owner may not read is
    // opened for writing instead (without truncating it).
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int raw = ::open(path.c_str(), O_RDONLY | flags);
    if (raw < 0 && errno == EACCES) raw = ::open(path.c_str(), O_WRONLY | flags);
    Fd fd(raw);
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if ((st.st_mode & 077) != 0) ::fchmod(fd.get(), st.st_mode & 07700);
}

std::optional<fs::path> PasswordDatabaseHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == ERANGE &&
           buf.size() < (1u << 20))
        buf.resize(buf.size() * 2);
    if (!found || !found->pw_dir || !*found->pw_dir) return std::nullopt;
    return fs::path(found->pw_dir);
}

}  // namespace kw::files
