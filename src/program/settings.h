// The settings file: 117 of the user's choices in 14 sections of an INI file, read once at
// start-up and written once when the window closes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files.h"

namespace kw {

class Session;

// Where the program at `exe` keeps its settings: beside the executable, named after it with
// ".ini", when that folder can be written; otherwise in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config, with the home folder from the password database when HOME is
// not set) under "kickwright", with the same file name. The desktop program sets
// Session::settingsPath from this once (and Session::fallbackSettingsPath from
// FallbackSettingsPath).
std::filesystem::path DefaultSettingsPath(const std::filesystem::path& exe);

// The fallback settings file: the one beside the program at `exe` when the settings are kept at
// `settingsPath`, somewhere else, and there is such a file; start-up reads it while
// `settingsPath` has none yet (Session::fallbackSettingsPath). std::nullopt otherwise.
std::optional<std::filesystem::path> FallbackSettingsPath(
    const std::filesystem::path& exe, const std::filesystem::path& settingsPath);
// What a settings key is bound to.
enum class SettingBinding {
    Console,    // ConsoleKind written; the number read is returned to start-up
    ItemIndex,  // ItemIndex of a combo
    Paddle,     // PaddleSkills[row][col]
    Picture,    // ListIndex of an image: the Elite mode, 27, 28 or 29 (any other reads as missing)
    Led,        // LedValue, stored as 1 or 0
    Text,       // Text of an edit, stored as it is
};

struct SettingKey {
    std::string section;
    std::string key;
    SettingBinding binding;
    std::string control;  // the bound control ("" for Console and Paddle)
    int row = 0;          // Paddle only
    int col = 0;
    std::string fallback;  // the value used when the key is missing or unreadable
};

// All 117 keys in write order: sections in the order a first save writes them, keys in order.
const std::vector<SettingKey>& SettingKeys();
// The 14 section names in the order the load reads them.
const std::vector<std::string_view>& SettingSectionLoadOrder();

// The text that the load's INI reader is given from a settings text: without the UTF-8 byte-order
// marks at its start (a run of them is the file's one mark, as the save's ini::Document takes
// it), and without the lines that open a section name with "[" but have no "]", which open no
// section (the keys after one stay in the section before).
std::string IniTextAsRead(std::string_view text);

// A whole number in the 32-bit range: optional sign, decimal digits, nothing else. Anything else
// reads as missing.
bool ParseSettingInt(std::string_view text, std::int32_t& value);

// Applies a saved console number: runs the pick handler of data::PickPictureFor's picture with
// that picture as the sender, or nothing for 0 or less. The load runs it, and start-up when no
// load got that far.
void ApplySavedConsole(Session& session, std::int32_t savedConsole);

// Applies every key of an INI text in load order, each value at once through the choices model
// (list combos whose shown text changes run their handlers, LEDs follow their group rules).
// Missing keys and unreadable values take their defaults, and so does an Elite mode that is none
// of the three. The saved console is applied right after its key, before any other (its
// picture's pick: a number above 4 counts as 1, 0 or less picks none), so each saved button
// choice counts positions in that console's list; after the last key, the button choices the
// file holds are set once more, so that none stays as a handler run by the load left it. Returns
// the saved console number.
std::int32_t LoadSettingsText(Session& session, std::string_view text);

// The largest settings file read; the program's own file is about 2 KB.
inline constexpr std::size_t kSettingsFileLimit = std::size_t{4} << 20;

// A settings file as read from disk.
struct SettingsFileRead {
    enum class Status {
        Text,        // read: `text` holds it
        Missing,     // nothing there
        NotAFile,    // a folder, named pipe, device or socket: never opened for reading
        Unreadable,  // a file, but no settings text: larger than the limit, a NUL character in
                     // it, or UTF-16 that does not decode
        Failed,      // a file that could not be opened or read
    };
    Status status = Status::Missing;
    std::string text;
    std::error_code error;  // what the system said, when Failed
    files::FileId id;       // the file that was read, when Text or Unreadable
};

// Reads the settings file at `path` (links followed). Text is taken as it is (UTF-8 or any other
// byte text), or decoded to UTF-8 when it starts with a UTF-16 byte-order mark (a U+FEFF right
// after that mark becomes a UTF-8 mark, which the load and the save leave out with the file's).
SettingsFileRead ReadSettingsFile(const std::filesystem::path& path);

// The settings text of a file's bytes, as ReadSettingsFile takes it; std::nullopt when the bytes
// cannot be read as text.
std::optional<std::string> SettingsTextFromBytes(std::string_view bytes);

// Reads Session::settingsPath, or the fallback settings file while nothing is at the former, and
// applies it as LoadSettingsText does; no path, no file or a file that cannot be read gives all
// defaults. Returns the saved console number.
std::int32_t LoadSettings(Session& session);

// The file text a save writes: `existing` (the current file, "" when there is none) with the 117
// keys and the web settings replaced in place or added; its other sections and keys stay, and
// every comment line stays before the line it stood before (ini::Document). Saved once more, the
// text it writes gives the same bytes.
std::string SettingsFileText(const Session& session, std::string_view existing);
// The same text within kSettingsFileLimit, which the next start reads, in the first form that
// fits: with its blank lines; without those between sections and before a key's comments; without
// the blank lines among its comments too, and then with those between sections and before a
// key's comments again when all of them fit. std::nullopt when it does not fit even without any.
// Saved once more, a text of any of these forms is written again byte for byte.
std::optional<std::string> SettingsFileTextWithinLimit(const Session& session,
                                                       std::string_view existing);

// A save that could not write the file; the previous file is left whole. Its message is "Unable
// to write to PATH", a blank line and the reason in plain words.
class SettingsWriteError : public std::runtime_error {
public:
    SettingsWriteError(const std::filesystem::path& path, const std::string& reason);
};

// Writes the settings to Session::settingsPath (nothing when there is none). A link is followed to
// its target, but never one that the system's link protection would not follow for this user
// (another user's link in a shared folder with the sticky bit), whatever the system's setting. The
// whole file goes to a temporary file in the same folder, with the old file's permissions (0600 for
// a first file) and flushed to disk, which then replaces the old one; the folder is flushed after.
// Leftover temporary files of earlier, interrupted saves are removed once they are a minute old. A
// file whose text cannot be read (ReadSettingsFile: Unreadable) is moved aside to a free name
// beside it ("NAME.unreadable", then "NAME.unreadable-2", ...) once the fresh file is written, and
// the fresh file takes its place (where the file system takes a second name for a file, the path
// holds a file at every moment); only then is the user told where it went. Only the file that was
// read is kept aside: when another copy of the program saved meanwhile, the save starts again from
// the read, as an ordinary one. A save that fails leaves it where it was (or says where it is) in
// the error's reason. A first file written while the fallback file cannot be read as settings
// leaves that one as it is, and the user is told so and where the settings are now kept, once the
// first file is in place (or, when the save fails, where it was left). A text larger than
// kSettingsFileLimit, which the next start would refuse, is written with fewer blank lines
// (SettingsFileTextWithinLimit). Throws SettingsWriteError ("Unable to write to PATH" and why) when
// the file cannot be written, without touching it: a path that is no regular file (a folder, named
// pipe, device or socket, also behind a link), a path the system cannot look up (a folder on it
// that cannot be entered or leads round in a circle of links, a name or the whole path too long), a
// file that may not be written or read, a text too large even without its blank lines (the reason
// then says what to remove), or a failed write (the reason says what the system said at the step
// that failed: a read-only folder, a full disk, ...); no other error of the file system leaves it.
// A file that holds the update password loses its group's and other users' access first, even when
// the save then fails.
void SaveSettings(Session& session);

// The notice shown once a save moved an unreadable settings file aside and wrote the fresh file in
// its place: the program started with the default settings when `unreadableAtStart`, else the
// file became unreadable while it ran.
std::string MovedAsideNotice(const std::filesystem::path& file,
                             const std::filesystem::path& movedTo, bool unreadableAtStart);

}  // namespace kw
