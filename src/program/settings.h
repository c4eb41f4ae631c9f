// The settings file: 117 of the user's choices in 14 sections of an INI file, read once at
// start-up and written once when the window closes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

class Session;

// Where the program at `exe` keeps its settings: beside the executable, named after it with
// ".ini", when that folder can be written; otherwise in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config) under "kickwright", with the same file name. The desktop
// program sets Session::settingsPath from this once; load and save then use the same file.
std::filesystem::path DefaultSettingsPath(const std::filesystem::path& exe);

// What a settings key is bound to.
enum class SettingBinding {
    Console,    // ConsoleKind written; the number read is returned to start-up
    ItemIndex,  // ItemIndex of a combo
    Paddle,     // PaddleSkills[row][col]
    Picture,    // ListIndex of an image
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

// A whole number in the 32-bit range: optional sign, decimal digits, nothing else. Anything else
// reads as missing.
bool ParseSettingInt(std::string_view text, std::int32_t& value);

// Applies every key of an INI text in load order, each value at once through the choices model
// (list combos whose shown text changes run their handlers, LEDs follow their group rules).
// Missing keys and unreadable values take their defaults. Returns the saved console number.
std::int32_t LoadSettingsText(Session& session, std::string_view text);

// Reads Session::settingsPath (no path, no file or an unreadable file: all defaults) and applies
// it as LoadSettingsText does. Returns the saved console number.
std::int32_t LoadSettings(Session& session);

// The file text a save writes: `existing` (the current file, "" when there is none) with the 117
// keys replaced in place or added; its other sections, keys and comments stay.
std::string SettingsFileText(const Session& session, std::string_view existing);

// A save that could not write the file; the previous file is left whole.
class SettingsWriteError : public std::runtime_error {
public:
    explicit SettingsWriteError(const std::filesystem::path& path);
};

// Writes the settings to Session::settingsPath (nothing when there is none): the whole file goes
// to a temporary file in the same folder, which then replaces the old one. Throws
// SettingsWriteError ("Unable to write to PATH") when that fails.
void SaveSettings(Session& session);

}  // namespace kw
