// The settings file on disk: where it lives, reading it as text, and the save that swaps a new
// file in without ever writing into what the path points at.
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "program/session.h"
#include "program/settings.h"
#include "text/utf8.h"

namespace kw {

namespace fs = std::filesystem;

namespace {

// --- text --------------------------------------------------------------------------------------

// UTF-16 code units (after the byte-order mark) as UTF-8; std::nullopt for an odd byte count or
// a lone surrogate.
std::optional<std::string> Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const char16_t u = unit(i);
        if (u >= 0xDC00 && u <= 0xDFFF) return std::nullopt;
        if (u < 0xD800 || u > 0xDBFF) {
            utf8::Append(out, u);
            continue;
        }
        if (i + 2 >= bytes.size()) return std::nullopt;
        const char16_t low = unit(i + 2);
        if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
        utf8::Append(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
    }
    return out;
}

// --- the save ----------------------------------------------------------------------------------

// The temporary files of a save of `name` are ".NAME.tmp-" and 16 hexadecimal digits; a name so
// long that this would pass the longest file name a folder takes is shortened in it.
std::string TemporaryPrefix(const fs::path& name) {
    constexpr std::size_t kLongestName = 255;
    constexpr std::string_view kDot = ".", kTail = ".tmp-";
    const std::size_t room = kLongestName - files::kFreshSuffixDigits - kDot.size() - kTail.size();
    return std::string(kDot) + name.string().substr(0, room) + std::string(kTail);
}

// Removes what interrupted saves left in `dir`. A file written in the last minute may belong to
// another copy of the program saving right now, so it stays until a later save.
void RemoveStaleTemporaryFiles(const fs::path& dir, const fs::path& name) {
    files::RemoveStaleFreshFiles(dir, TemporaryPrefix(name), std::chrono::minutes(1));
}

// The file a save replaces: the path itself, or the end of the chain of links it starts;
// std::nullopt when the chain does not end (a loop) or a link cannot be read (`error` says why),
// when a link of the chain is one the system's link protection would not follow for this user
// (`refused` then names it), or when the system cannot look up a path of the chain (a folder on it
// cannot be entered or leads round in a circle of links, or a name is too long): `notLookedUp`
// then names that path.
std::optional<fs::path> FollowLinks(fs::path path, std::error_code& error, fs::path& notLookedUp,
                                    std::optional<files::RefusedLink>& refused) {
    for (int hops = 0; hops < 40; ++hops) {
        const fs::file_status status = fs::symlink_status(path, error);
        if (status.type() == fs::file_type::none) {
            notLookedUp = path;
            return std::nullopt;
        }
        error.clear();
        if (!fs::is_symlink(status)) return path;
        // Checked at each link as it is followed, not only before: one made meanwhile too.
        if ((refused = files::RefusedByLinkProtection(path))) return std::nullopt;
        const fs::path next = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return std::nullopt;
}

constexpr int kMostAsideNames = 100;

// The n-th name a file that could not be read as settings is kept aside under: "NAME.unreadable",
// "NAME.unreadable-2", ...
fs::path AsideName(const fs::path& file, int n) {
    fs::path aside = file;
    aside += n == 1 ? std::string(".unreadable") : ".unreadable-" + std::to_string(n);
    return aside;
}

// Where a file that is kept aside went.
struct KeptAside {
    enum class How {
        SecondName,   // given a second name: it is at its own name too
        Moved,        // moved from its name
        AlreadyKept,  // another copy of the program gave it this second name before
    };
    fs::path name;
    How how = How::Moved;
};

// Thrown when the file at the settings path is no longer the one the save read: another copy of
// the program saved it meanwhile. What this save did to it is undone.
struct ReplacedMeanwhile {};

// Keeps the file at `file`, the one the save read (`read`) and nothing else, under the first free
// aside name: as a second name where the folder takes one, so that a file stays at the settings
// path until the fresh file replaces it, else moved there. A name that another copy of the program
// gave this same file serves as it is; a name is never taken over. Throws ReplacedMeanwhile when
// another file is at the path by then. std::nullopt when the file can be neither named nor moved
// (`error` says why: file_exists when every name is taken).
std::optional<KeptAside> KeepAside(const fs::path& file, files::FileId read,
                                   std::error_code& error) {
    using How = KeptAside::How;
    // Another user's file in a folder that lets only a file's owner replace it could be given a
    // second name, but then be neither replaced nor have that name taken back: it is only tried
    // to be moved, which says why it cannot.
    bool secondName = !files::OnlyItsOwnerMayReplace(file);
    for (int n = 1; n <= kMostAsideNames; ++n) {
        const fs::path aside = AsideName(file, n);
        if (files::IdOf(file) != read) throw ReplacedMeanwhile{};
        if (files::IdOf(aside) == read) return KeptAside{aside, How::AlreadyKept};
        // Each name is checked once given: the file at the path may have been replaced between
        // the look and the step.
        if (secondName) {
            if (files::LinkWithoutReplacing(file, aside, error)) {
                if (files::IdOf(aside) == read) return KeptAside{aside, How::SecondName};
                fs::remove(aside, error);
                throw ReplacedMeanwhile{};
            }
            if (error == std::errc::file_exists) continue;
            secondName = false;  // a folder without second names
        }
        if (files::RenameWithoutReplacing(file, aside, error)) {
            if (files::IdOf(aside) == read) return KeptAside{aside, How::Moved};
            files::RenameWithoutReplacing(aside, file);
            throw ReplacedMeanwhile{};
        }
        if (error == std::errc::no_such_file_or_directory) throw ReplacedMeanwhile{};
        if (!files::EntryAt(aside)) return std::nullopt;  // not a taken name
    }
    return std::nullopt;
}

// A path as a box shows it: a character that would break its line, turn it round or hide shows
// as "?", so that the box never names another file than the one meant.
std::string ShownPath(const fs::path& path) {
    return utf8::Shown(path.string(), std::string::npos);
}

// A folder as a box names it: the current folder's path for a file path without a folder part.
std::string ShownFolder(const fs::path& dir) {
    if (!dir.empty() && dir != ".") return ShownPath(dir);
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return ShownPath(error || current.empty() ? fs::path(".") : current);
}

// --- why a save failed: the reason its error box gives after "Unable to write to PATH" ---------

// A step that failed on the file itself or on an entry of its folder.
enum class Failed { File, Folder };

std::string SystemSays(std::error_code error) {
    return "The system says: " + error.message() + ".";
}

// What the system said at that step, in plain words; an error without words of its own here in
// the system's own.
std::string InWords(std::error_code error, Failed where, const fs::path& dir) {
    using E = std::errc;
    if (error == E::permission_denied || error == E::operation_not_permitted)
        return where == Failed::File ? "The file is read-only for you (permission denied)."
                                     : "The folder " + ShownFolder(dir) +
                                           " is read-only for you (permission denied).";
    if (error == E::read_only_file_system) return "The disk it is on is read-only.";
    if (error == E::no_space_on_device) return "The disk is full.";
    if (error == E::not_a_directory) return "A part of its folder's path is a file, not a folder.";
    if (error == E::too_many_symbolic_link_levels)
        return "It is a link that leads round in a circle of links.";
    return SystemSays(error);
}

// What the system said when the file's own entry in its folder `dir` could not be replaced or
// moved aside, in plain words: a folder with the sticky bit lets only a file's owner do that.
std::string NotReplaced(std::error_code error, const fs::path& file, const fs::path& dir) {
    using E = std::errc;
    if ((error == E::permission_denied || error == E::operation_not_permitted) &&
        files::OnlyItsOwnerMayReplace(file))
        return "The file belongs to another user, and its folder " + ShownFolder(dir) +
               " lets only a file's owner replace or move it (permission denied).";
    return InWords(error, Failed::Folder, dir);
}

// Why the system could not look up the file at `path`: a folder on its path cannot be entered or
// leads round in a circle of links, or a name on it (the file's own, a folder's) or the whole path
// is too long.
std::string NotLookedUp(const fs::path& path, std::error_code error) {
    using E = std::errc;
    if (error == E::too_many_symbolic_link_levels)
        return "A folder on its path leads round in a circle of links.";
    if (error == E::permission_denied)
        return "A folder on its path cannot be entered by you (permission denied).";
    if (error != E::filename_too_long) return SystemSays(error);
    if (path.native().size() > files::kLongestPath)
        return "Its path is longer than the system allows.";
    // A folder that can be looked up holds the name that is too long.
    std::error_code folderError;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (fs::status(folder, folderError).type() != fs::file_type::none)
        return "Its name is longer than the file system allows.";
    return "A name in its path is longer than the file system allows.";
}

// What is at a path that is no regular file.
std::string NotAFile(const fs::path& target) {
    switch (files::KindAt(target).value_or(fs::file_type::unknown)) {
        case fs::file_type::directory: return "It is a folder, not a file.";
        case fs::file_type::fifo: return "It is a named pipe, not a file.";
        case fs::file_type::block:
        case fs::file_type::character: return "It is a device, not a file.";
        case fs::file_type::socket: return "It is a socket, not a file.";
        default: return "It is no regular file.";
    }
}

std::string FolderNotMade(const fs::path& dir, std::error_code error) {
    if (error == std::errc::not_a_directory) return InWords(error, Failed::Folder, dir);
    return "Its folder " + ShownFolder(dir) + " could not be made (" + error.message() + ").";
}

std::string NotMovedAside(const fs::path& file, const fs::path& dir, std::error_code error) {
    const std::string name = ShownPath(file.filename());
    return "The file could not be read as settings, and it could not be moved aside. " +
           (error == std::errc::file_exists
                ? "The names " + name + ".unreadable to " + name + ".unreadable-" +
                      std::to_string(kMostAsideNames) + " are all taken."
                : NotReplaced(error, file, dir));
}

std::string TooLarge() {
    return "With the settings written into it the file would grow past " +
           std::to_string(kSettingsFileLimit >> 20) +
           " MiB, which Kickwright does not read. Remove what was added to it by hand (sections, "
           "keys and comments that Kickwright does not write) while Kickwright is closed.";
}

// Folders whose entries may be created: tried by creating one.
bool FolderIsWritable(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    const std::optional<fs::path> probe =
        files::CreateFreshFile(dir, ".kickwright-probe-", fs::perms::owner_read);
    if (!probe) return false;
    fs::remove(*probe, ec);
    return true;
}

}  // namespace

std::optional<std::string> SettingsTextFromBytes(std::string_view bytes) {
    std::optional<std::string> text;
    if (bytes.starts_with("\xFF\xFE"))
        text = Utf16ToUtf8(bytes.substr(2), false);
    else if (bytes.starts_with("\xFE\xFF"))
        text = Utf16ToUtf8(bytes.substr(2), true);
    else
        text = std::string(bytes);
    // No text file holds a NUL; UTF-16 without its mark is full of them.
    if (text && text->find('\0') != std::string::npos) return std::nullopt;
    return text;
}

SettingsFileRead ReadSettingsFile(const fs::path& path) {
    using S = SettingsFileRead::Status;
    files::ReadResult raw = files::ReadRegularFile(path, kSettingsFileLimit);
    switch (raw.status) {
        case files::ReadStatus::Missing: return {S::Missing, {}, {}, {}};
        case files::ReadStatus::NotAFile: return {S::NotAFile, {}, {}, {}};
        case files::ReadStatus::TooLarge: return {S::Unreadable, {}, {}, raw.id};
        case files::ReadStatus::Failed: return {S::Failed, {}, raw.error, {}};
        case files::ReadStatus::Ok: break;
    }
    std::optional<std::string> text = SettingsTextFromBytes(raw.bytes);
    if (!text) return {S::Unreadable, {}, {}, raw.id};
    return {S::Text, std::move(*text), {}, raw.id};
}

std::int32_t LoadSettings(Session& session) {
    SettingsFileRead file;
    if (session.settingsPath) file = ReadSettingsFile(*session.settingsPath);
    if (file.status == SettingsFileRead::Status::Missing && session.fallbackSettingsPath)
        file = ReadSettingsFile(*session.fallbackSettingsPath);
    session.settingsUnreadableAtStart = file.status == SettingsFileRead::Status::Unreadable;
    return LoadSettingsText(session, file.text);
}

SettingsWriteError::SettingsWriteError(const fs::path& path, const std::string& reason)
    : std::runtime_error("Unable to write to " + ShownPath(path) + "\r\n\r\n" + reason) {}

namespace {

// How a settings file that could not be read as settings came to be so.
std::string CouldNotBeRead(bool atStart) {
    return atStart ? " could not be read, so Kickwright started with the default settings"
                   : " could no longer be read when Kickwright closed";
}

// What became of such a file when the save then failed, said after the failure's reason: it was
// left as it was at `at`, the settings file's path, or it has been kept as `at`.
std::string UnreadableFileKept(const fs::path& at, bool leftAsItWas, bool atStart) {
    return "The settings file" + CouldNotBeRead(atStart) + ". " +
           (leftAsItWas ? "It has been left as it was, at " : "It has been kept as ") +
           ShownPath(at) + ".";
}

}  // namespace

std::string MovedAsideNotice(const fs::path& file, const fs::path& movedTo,
                             bool unreadableAtStart) {
    return "The settings file " + ShownPath(file) + CouldNotBeRead(unreadableAtStart) +
           (unreadableAtStart ? "" : ", so your current settings were written to a fresh file") +
           ". The unreadable file has been kept as " + ShownPath(movedTo) + ".";
}

namespace {

// The notice shown once the settings are saved in the configuration folder while the fallback
// file beside the program, which could not be read as settings, was left as it was.
std::string FallbackLeftNotice(const fs::path& fallback, const fs::path& file, bool atStart) {
    return "The settings file " + ShownPath(fallback) + CouldNotBeRead(atStart) +
           ". It has been left as it was, and your settings are now kept in " + ShownPath(file) +
           ".";
}

// Why a save does not write through `refused`: the system's link protection would not follow it
// for this user either.
std::string LinkOfAnotherUser(const fs::path& shown, const files::RefusedLink& refused) {
    std::error_code ec;
    const fs::path folder = shown.has_parent_path() ? shown.parent_path() : fs::path(".");
    const bool itself =
        refused.link == fs::weakly_canonical(fs::absolute(folder, ec), ec) / shown.filename();
    return (itself ? std::string("It is a link that another user made in the folder ")
                   : "A link on its path, " + ShownPath(refused.link) +
                         ", was made by another user in the folder ") +
           ShownPath(refused.folder) +
           ", which every user may write: such a link is followed only for its owner or the "
           "folder's owner, so nothing was written through it.";
}

// A fresh file written for the save, removed again unless it took its place.
class TemporaryFile {
public:
    explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove(path_, ignored);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const fs::path& path() const { return path_; }
    void tookItsPlace() { path_.clear(); }

private:
    fs::path path_;
};

void SaveOnce(Session& session, const fs::path& shown) {
    std::error_code ec;
    // Never through a link that the system would not follow for this user in a shared folder:
    // on the folders' path, or one the file's own name leads through.
    std::optional<files::RefusedLink> refused = files::LinkNotToBeFollowed(shown);
    fs::path notLookedUp;
    const std::optional<fs::path> target =
        refused ? std::nullopt : FollowLinks(shown, ec, notLookedUp, refused);
    if (refused) throw SettingsWriteError(shown, LinkOfAnotherUser(shown, *refused));
    if (!target)
        throw SettingsWriteError(shown, notLookedUp.empty()
                                            ? InWords(ec, Failed::File, shown.parent_path())
                                            : NotLookedUp(notLookedUp, ec));
    fs::path dir = target->parent_path();
    if (dir.empty()) dir = ".";

    // A first file in the configuration folder starts from the one beside the program, so its
    // other sections and keys come along; one that cannot be read as settings is left as it is.
    using S = SettingsFileRead::Status;
    SettingsFileRead fallback;
    if (session.fallbackSettingsPath && !files::EntryAt(*target))
        fallback = ReadSettingsFile(*session.fallbackSettingsPath);
    // Where a file that could not be read as settings is while the save goes on: the settings
    // file, or the fallback file while this save writes a first file; every failure from here on
    // says so. Nothing is done to it before the fresh file is written.
    fs::path unreadableAt =
        fallback.status == S::Unreadable ? *session.fallbackSettingsPath : fs::path();
    bool keptAside = false;  // under its aside name, no longer at its own
    const bool atStart = session.settingsUnreadableAtStart;
    auto failure = [&](std::string reason) {
        if (!unreadableAt.empty())
            reason +=
                "\r\n\r\n" + UnreadableFileKept(unreadableAt == *target ? shown : unreadableAt,
                                                !keptAside, atStart);
        return SettingsWriteError(shown, reason);
    };

    if (const std::error_code notMade = files::MakeFolders(dir)) {
        // A folder that the system cannot look up may well be there.
        std::error_code lookup;
        if (fs::status(dir, lookup).type() == fs::file_type::none)
            throw failure(NotLookedUp(*target, lookup));
        throw failure(FolderNotMade(dir, notMade));
    }
    // A file that holds the update password is its owner's alone, even when this save fails.
    const bool password = !session.web.get(WebSetting::UpdatePassword).empty();
    if (password) files::KeepToOwner(*target);

    const SettingsFileRead existing = ReadSettingsFile(*target);
    if (existing.status != S::Missing) fallback = {};  // made meanwhile: no first file
    const bool unreadable = existing.status == S::Unreadable;
    const bool fallbackUnreadable = fallback.status == S::Unreadable;
    if (!fallbackUnreadable) unreadableAt = unreadable ? *target : fs::path();
    // Only a regular file is ever replaced, and only one this program may write: a read-only
    // file is not replaced behind the user, nor one whose keys could not be kept.
    if (existing.status == S::NotAFile) throw SettingsWriteError(shown, NotAFile(*target));
    if (existing.status == S::Failed)
        throw SettingsWriteError(shown, "The file could not be read (" + existing.error.message() +
                                            "), so what else it holds could not be kept.");
    const std::string& base = fallback.status == S::Text ? fallback.text : existing.text;

    if (existing.status != S::Missing)
        if (const std::error_code denied = files::OpenForWritingError(*target))
            throw failure(InWords(denied, Failed::File, dir));
    // The old file's permissions; a first file, or one that holds the update password, is the
    // user's alone from the start.
    fs::perms mode = fs::perms::owner_read | fs::perms::owner_write;
    if (existing.status != S::Missing && !password) {
        const fs::perms old = fs::status(*target, ec).permissions();
        if (!ec && old != fs::perms::unknown) mode = old;
    }

    RemoveStaleTemporaryFiles(dir, target->filename());
    // Never a file that the next start would refuse as too large: the blank lines go first, and
    // a save that is too large even without them leaves the old file as it is.
    const std::optional<std::string> text = SettingsFileTextWithinLimit(session, base);
    if (!text) throw failure(TooLarge());
    const std::optional<fs::path> written =
        files::WriteFreshFile(dir, TemporaryPrefix(target->filename()), *text, mode, ec);
    if (!written) throw failure(InWords(ec, Failed::Folder, dir));
    TemporaryFile temp(*written);

    // The fresh file is written: the unreadable one makes way for it.
    std::optional<KeptAside> aside;
    if (unreadable) {
        aside = KeepAside(*target, existing.id, ec);
        if (!aside) throw SettingsWriteError(shown, NotMovedAside(*target, dir, ec));
    }
    fs::rename(temp.path(), *target, ec);
    if (ec) {
        const std::error_code renameError = ec;
        // The unreadable file is at its name again: it never left it, or it goes back to the
        // name, which nothing took meanwhile.
        using How = KeptAside::How;
        if (aside && aside->how == How::SecondName) fs::remove(aside->name, ec);
        if (aside && aside->how == How::Moved &&
            !files::RenameWithoutReplacing(aside->name, *target)) {
            unreadableAt = aside->name;
            keptAside = true;
        }
        throw failure(NotReplaced(renameError, *target, dir));
    }
    temp.tookItsPlace();
    files::SyncFolder(dir);
    // Said only now that it is so.
    if (unreadable || fallbackUnreadable)
        session.platform().showMessage(
            MessageKind::Warning, "Warning",
            unreadable ? MovedAsideNotice(shown, aside->name, atStart)
                       : FallbackLeftNotice(*session.fallbackSettingsPath, shown, atStart),
            {MessageButton::Ok});
}

// A save starts again from the read when another copy of the program replaced the file meanwhile;
// so many times over, it gives up.
constexpr int kMostSaveAttempts = 3;

void Save(Session& session, const fs::path& shown) {
    for (int attempt = 1;; ++attempt) {
        try {
            SaveOnce(session, shown);
            return;
        } catch (const ReplacedMeanwhile&) {
            if (attempt == kMostSaveAttempts)
                throw SettingsWriteError(shown,
                                         "The file was replaced again and again by other "
                                         "programs while Kickwright saved it.");
        }
    }
}

}  // namespace

void SaveSettings(Session& session) {
    if (!session.settingsPath) return;
    const fs::path shown = *session.settingsPath;
    try {
        Save(session, shown);
    } catch (const fs::filesystem_error& e) {
        // A step that throws all the same fails the save, in the system's words.
        throw SettingsWriteError(shown, SystemSays(e.code()));
    }
}

// --- where the file lives -----------------------------------------------------------------------

namespace {

fs::path BesideProgram(const fs::path& exe) {
    fs::path beside = exe;
    beside.replace_extension(".ini");
    return beside;
}

}  // namespace

fs::path DefaultSettingsPath(const fs::path& exe) {
    const fs::path beside = BesideProgram(exe);
    const fs::path dir = beside.parent_path();
    if (FolderIsWritable(dir.empty() ? fs::path(".") : dir)) return beside;
    fs::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && fs::path(xdg).is_absolute())
        config = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        config = fs::path(home) / ".config";
    else if (const std::optional<fs::path> pwHome = files::PasswordDatabaseHome())
        config = *pwHome / ".config";
    else
        return beside;
    return config / "kickwright" / beside.filename();
}

std::optional<fs::path> FallbackSettingsPath(const fs::path& exe, const fs::path& settingsPath) {
    const fs::path beside = BesideProgram(exe);
    if (beside == settingsPath || files::KindAt(beside) != fs::file_type::regular)
        return std::nullopt;
    return beside;
}

}  // namespace kw
