// File operations the settings file, its update log and the update wizard's downloads need beyond
// the standard library: reading only regular files (never blocking on a named pipe or a device),
// new files with a chosen mode flushed to disk, a rename that never replaces, appending to a log
// without following a link, and the user's home folder from the password database.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kw::files {

enum class ReadStatus {
    Ok,        // the bytes were read
    Missing,   // nothing at the path (a link to nothing included)
    NotAFile,  // a folder, named pipe, device, socket: never opened for reading
    TooLarge,  // a regular file larger than the limit; nothing read
    Failed,    // there, but it could not be opened or read
};

// A file's identity on its disk: the same for each of its names, and for no other file there.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileId&) const = default;
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::error_code error;  // what the system said, when Failed
    FileId id;              // the file that was opened, when Ok or TooLarge
};

// Reads a regular file of at most `limit` bytes. The file is opened without blocking and checked
// once open, so a named pipe or a device put in its place is neither waited on nor read.
ReadResult ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

// The longest path, in bytes, that the system looks up: a longer one fails as a whole
// (ENAMETOOLONG), whatever its names.
inline constexpr std::size_t kLongestPath = 4095;

// The path's kind, links followed; std::nullopt when nothing is there.
std::optional<std::filesystem::file_type> KindAt(const std::filesystem::path& path);

// What the system says when this process opens the regular file at `path` for writing: no error
// when it may write it. Anything else than a regular file is not opened (not_supported).
std::error_code OpenForWritingError(const std::filesystem::path& path);

// Writes `bytes` to a new file in `dir` named `prefix` followed by 16 hexadecimal digits (never
// an existing file), created with `mode` from the start and flushed to disk. Returns its path;
// std::nullopt when it could not be written whole (then nothing is left behind), and `error` then
// holds what the system said at the step that failed (creating, writing, flushing or closing it).
std::optional<std::filesystem::path> WriteFreshFile(const std::filesystem::path& dir,
                                                    const std::string& prefix,
                                                    std::string_view bytes,
                                                    std::filesystem::perms mode,
                                                    std::error_code& error);
// Creates an empty new file as WriteFreshFile does, without flushing it.
std::optional<std::filesystem::path> CreateFreshFile(const std::filesystem::path& dir,
                                                     const std::string& prefix,
                                                     std::filesystem::perms mode);
// The number of hexadecimal digits WriteFreshFile puts after the prefix.
inline constexpr std::size_t kFreshSuffixDigits = 16;

// A new file of a fresh name (as WriteFreshFile makes it) left open for writing: the caller owns
// `fd`. The file is created with `mode` less the creation mask, never through a link.
struct FreshFile {
    std::filesystem::path path;
    int fd = -1;
};
std::optional<FreshFile> OpenFreshFile(const std::filesystem::path& dir, const std::string& prefix,
                                       std::filesystem::perms mode);

// Removes what interrupted writers left in `dir`: regular files (never links) named `prefix`
// followed by kFreshSuffixDigits lower-case hexadecimal digits, last written more than `age` ago
// (a newer one may belong to another copy of the program writing right now). Returns the names
// removed.
std::vector<std::string> RemoveStaleFreshFiles(const std::filesystem::path& dir,
                                               const std::string& prefix, std::chrono::seconds age);

// Flushes a folder's entries (a rename in it) to disk. Best effort.
void SyncFolder(const std::filesystem::path& dir);

// Flushes what was written to an open file to disk; what the system said when that failed.
std::error_code SyncFile(int fd);

// Renames `from` to `to` only when nothing is at `to`; false otherwise or on failure, and `error`
// then holds what the system said (file_exists when something is at `to`). On a file system that
// has neither a rename that never replaces nor hard links, `to` is first taken by an empty file
// made only when nothing is there, which the rename then replaces: another writer that renames this
// way finds the name taken at every moment.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::error_code& error);
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Gives the file at `from` the second name `to` (a hard link) only when nothing is at `to`; false
// otherwise or on failure (also in a file system without hard links), and `error` then holds what
// the system said (file_exists when something is at `to`).
bool LinkWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                          std::error_code& error);

// True when this user may not replace, move or remove the entry of `path` (links not followed)
// only because its folder lets a file's owner alone do that (the sticky bit, as on a shared
// temporary folder): the user may write the folder, but neither the folder nor the entry is
// theirs.
bool OnlyItsOwnerMayReplace(const std::filesystem::path& path);

// The identity of what is at `path` (a link there not followed); std::nullopt when nothing is.
std::optional<FileId> IdOf(const std::filesystem::path& path);

// A link that the system's link protection would not let this user follow: one in a folder that
// has the sticky bit and that every user may write (a shared temporary folder), made neither by
// this user nor by the folder's owner.
struct RefusedLink {
    std::filesystem::path link;    // where it is, with no link on the way there
    std::filesystem::path folder;  // the folder it is in
};
// The link at `link` when it is such a link; std::nullopt for anything else at that path.
std::optional<RefusedLink> RefusedByLinkProtection(const std::filesystem::path& link);
// The first such link on the way to `path` (its folders, its own name and every link these lead
// through), looked up name by name as the system does, whatever the system's own setting is;
// std::nullopt when there is none, also when a name on the way is missing or cannot be looked up.
std::optional<RefusedLink> LinkNotToBeFollowed(const std::filesystem::path& path);

// True when anything is at `path`, a link included (to nothing too).
bool EntryAt(const std::filesystem::path& path);
// True when `path` is a folder itself, not a link to one.
bool IsFolderItself(const std::filesystem::path& path);
// True when both paths lead (links followed) to one and the same file or folder.
bool SameEntry(const std::filesystem::path& a, const std::filesystem::path& b);
// The bytes free for this user on the file system that holds `dir`; std::nullopt when unknown.
std::optional<std::uintmax_t> FreeBytes(const std::filesystem::path& dir);

// Makes the folder `dir` and every folder above it that is missing, as this user and with the
// mode a new folder gets (all access less the creation mask). No error when a folder is there at
// the end, made now or before (a link to one included); else what the system said. An empty path
// is the current folder.
std::error_code MakeFolders(const std::filesystem::path& dir);

// Appends `bytes` to the regular file at `path`, creating it (readable by everyone, less the
// creation mask) when nothing is there. A link at `path` is never followed, and a file with a
// second name (a hard link) or anything else than a regular file is left alone: false then, and
// when the write fails.
bool AppendToRegularFile(const std::filesystem::path& path, std::string_view bytes);

// Takes the group's and other users' access away from the regular file at `path` (a link at the
// path is not followed). Best effort.
void KeepToOwner(const std::filesystem::path& path);

// The current user's home folder as the password database gives it; std::nullopt when it has
// none.
std::optional<std::filesystem::path> PasswordDatabaseHome();

}  // namespace kw::files
