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

// The file without its blank lines, which the INI format skips: a save that would pass the read
// limit leaves out the ones the writer puts between sections. A first line break stays: it keeps
// a first key whose name starts with the bytes of a byte-order mark a name.
std::string WithoutBlankLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    if (text.starts_with('\n')) out.push_back('\n');
    for (const char c : text)
        if (c != '\n' || (!out.empty() && out.back() != '\n')) out.push_back(c);
    return out;
}

// The file a save replaces: the path itself, or the end of the chain of links it starts;
// std::nullopt when the chain does not end (a loop).
std::optional<fs::path> FollowLinks(fs::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

// Moves an unreadable file to the first free name "NAME.unreadable", "NAME.unreadable-2", ...
std::optional<fs::path> MoveAside(const fs::path& file) {
    for (int n = 1; n <= 100; ++n) {
        fs::path aside = file;
        aside += n == 1 ? std::string(".unreadable") : ".unreadable-" + std::to_string(n);
        if (files::RenameWithoutReplacing(file, aside)) return aside;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(aside, ec))) return std::nullopt;  // not a taken name
    }
    return std::nullopt;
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
        case files::ReadStatus::Missing: return {S::Missing, {}};
        case files::ReadStatus::NotAFile: return {S::NotAFile, {}};
        case files::ReadStatus::TooLarge: return {S::Unreadable, {}};
        case files::ReadStatus::Failed: return {S::Failed, {}};
        case files::ReadStatus::Ok: break;
    }
    std::optional<std::string> text = SettingsTextFromBytes(raw.bytes);
    if (!text) return {S::Unreadable, {}};
    return {S::Text, std::move(*text)};
}

std::int32_t LoadSettings(Session& session) {
    SettingsFileRead file;
    if (session.settingsPath) file = ReadSettingsFile(*session.settingsPath);
    if (file.status == SettingsFileRead::Status::Missing && session.fallbackSettingsPath)
        file = ReadSettingsFile(*session.fallbackSettingsPath);
    session.settingsUnreadableAtStart = file.status == SettingsFileRead::Status::Unreadable;
    return LoadSettingsText(session, file.text);
}

SettingsWriteError::SettingsWriteError(const fs::path& path)
    : std::runtime_error("Unable to write to " + path.string()) {}

std::string MovedAsideNotice(const fs::path& file, const fs::path& movedTo,
                             bool unreadableAtStart) {
    if (!unreadableAtStart)
        return "The settings file " + file.string() +
               " could no longer be read when Kickwright closed, so your current settings were "
               "written to a fresh file. The unreadable file has been kept as " +
               movedTo.string() + ".";
    return "The settings file " + file.string() +
           " could not be read, so Kickwright started with the default settings. The unreadable "
           "file has been kept as " +
           movedTo.string() + ".";
}

void SaveSettings(Session& session) {
    if (!session.settingsPath) return;
    const fs::path shown = *session.settingsPath;
    const std::optional<fs::path> target = FollowLinks(shown);
    if (!target) throw SettingsWriteError(shown);
    fs::path dir = target->parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A file that holds the update password is its owner's alone, even when this save fails.
    const bool password = !session.web.get(WebSetting::UpdatePassword).empty();
    if (password) files::KeepToOwner(*target);

    using S = SettingsFileRead::Status;
    const SettingsFileRead existing = ReadSettingsFile(*target);
    // Only a regular file is ever replaced, and only one this program may write: a read-only
    // file is not replaced behind the user, nor one whose keys could not be kept.
    if (existing.status == S::NotAFile || existing.status == S::Failed)
        throw SettingsWriteError(shown);
    if (existing.status != S::Missing && !files::MayWrite(*target)) throw SettingsWriteError(shown);
    // The old file's permissions; a first file, or one that holds the update password, is the
    // user's alone from the start.
    fs::perms mode = fs::perms::owner_read | fs::perms::owner_write;
    if (existing.status != S::Missing && !password) {
        const fs::perms old = fs::status(*target, ec).permissions();
        if (!ec && old != fs::perms::unknown) mode = old;
    }

    RemoveStaleTemporaryFiles(dir, target->filename());
    if (existing.status == S::Unreadable) {
        const std::optional<fs::path> aside = MoveAside(*target);
        if (!aside) throw SettingsWriteError(shown);
        session.platform().showMessage(
            MessageKind::Warning, "Warning",
            MovedAsideNotice(shown, *aside, session.settingsUnreadableAtStart),
            {MessageButton::Ok});
    }

    // A first file in the configuration folder starts from the one beside the program, so its
    // other sections and keys come along.
    std::string base = existing.text;
    if (existing.status == S::Missing && session.fallbackSettingsPath) {
        SettingsFileRead fallback = ReadSettingsFile(*session.fallbackSettingsPath);
        if (fallback.status == S::Text) base = std::move(fallback.text);
    }
    // Never a file that the next start would refuse as too large: the blank lines go first, and
    // a save that is too large even without them leaves the old file as it is.
    std::string text = SettingsFileText(session, base);
    if (text.size() > kSettingsFileLimit) text = WithoutBlankLines(text);
    if (text.size() > kSettingsFileLimit) throw SettingsWriteError(shown);
    const std::optional<fs::path> temp =
        files::WriteFreshFile(dir, TemporaryPrefix(target->filename()), text, mode);
    if (!temp) throw SettingsWriteError(shown);
    fs::rename(*temp, *target, ec);
    if (ec) {
        fs::remove(*temp, ec);
        throw SettingsWriteError(shown);
    }
    files::SyncFolder(dir);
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
