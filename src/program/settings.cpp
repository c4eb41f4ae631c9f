#include "program/settings.h"

// Only the narrow-character interface is used: the file is read and written as plain bytes.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // the Debian header keeps its template bodies behind this
#include <SimpleIni.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "data/consoles.h"
#include "data/controls.h"
#include "data/elite_modes.h"
#include "program/ini_document.h"
#include "program/session.h"
#include "text/text.h"
#include "text/utf8.h"

namespace kw {

// --- the keys -----------------------------------------------------------------------------------

namespace {

struct Bound {
    std::string_view control;
    int fallback;
};

std::vector<SettingKey> BuildKeys() {
    std::vector<SettingKey> keys;
    auto add = [&](const char* section, std::string key, SettingBinding binding,
                   std::string_view control, std::string fallback) {
        keys.push_back(
            {section, std::move(key), binding, std::string(control), 0, 0, std::move(fallback)});
    };
    // Numbered keys "prefix1", "prefix2", ... bound to the controls given, in order.
    auto numbered = [&](const char* section, const char* prefix, int first, SettingBinding binding,
                        std::initializer_list<Bound> controls) {
        int n = first;
        for (const Bound& b : controls)
            add(section, prefix + std::to_string(n++), binding, b.control,
                std::to_string(b.fallback));
    };
    using B = SettingBinding;

    add("ControllerEntry", "ConsoleType", B::Console, "", "1");
    numbered("Modifiers", "Select", 1, B::ItemIndex,
             {{controls::elite::Bank1, 0},
              {controls::elite::Bank2, 0},
              {controls::elite::Bank3, 0},
              {controls::elite::SwitchButton, 0}});
    for (int row = 0; row <= 3; ++row)
        for (int col = 1; col <= 4; ++col) {
            add("SKILLS", "Modifier_" + std::to_string(row) + "_" + std::to_string(col), B::Paddle,
                "", "0");
            keys.back().row = row;
            keys.back().col = col;
        }
    add("MENU", "ON_OFF", B::Picture, controls::elite::Mode, "28");
    numbered("Z17Buttons", "btn", 1, B::ItemIndex,
             {{controls::edition17::HoldButton, 7},
              {controls::edition17::LeftButton, 6},
              {controls::edition17::RightButton, 3},
              {controls::edition17::OneDirectionButton, 5},
              {controls::edition17::AdditionalFirstButton, 7},
              {controls::edition17::AdditionalSecondButton, 8},
              {controls::shot_restriction::PowerModifierButton, 7},
              {controls::celebrations::HoldButton, 7},
              {controls::button_layout::PlayerRun, 6},
              {controls::button_layout::PaceControl, 7},
              {controls::button_layout::FinesseShot, 3},
              {controls::button_layout::Shot, 18},
              {controls::button_layout::Sprint, 4},
              {controls::button_layout::LowDrivenButton, 5},
              {controls::button_layout::PR1Button, 19},
              {controls::button_layout::PR2Button, 20},
              {controls::button_layout::PL1Button, 17},
              {controls::button_layout::PL2Button, 18},
              {controls::button_layout::Pass, 19},
              {controls::right_stick::ModifierButton, 8},
              {controls::mods::FullPowerButton, 5},
              {controls::mods::ChipShotButton, 5},
              {controls::button_layout::Cross, 20},
              {controls::button_layout::ThroughBall, 17}});
    add("ShotPowerText", "edt1", B::Text, controls::shot_restriction::UpPower, "220");
    add("ShotPowerText", "edt2", B::Text, controls::shot_restriction::RightPower, "270");
    add("ShotPowerText", "edt3", B::Text, controls::shot_restriction::DownPower, "300");
    add("ShotPowerText", "edt4", B::Text, controls::shot_restriction::LeftPower, "350");
    add("ShotPowerText", "edt5", B::Text, controls::shot_restriction::FinessePowerLimit, "350");
    numbered("Z17Skills", "cb", 1, B::ItemIndex,
             {{controls::edition17::ShareSkill, 0},
              {controls::edition17::UpSkill, 0},
              {controls::edition17::RightSkill, 0},
              {controls::edition17::DownSkill, 0},
              {controls::edition17::LeftSkill, 0},
              {controls::edition17::OneDirectionSkill, 0},
              {controls::edition17::AdditionalSkill, 0},
              {controls::elite::LeftAdditionalButton, 0},
              {controls::elite::RightAdditionalButton, 0},
              {controls::elite::LeftAdditionalSkill, 0},
              {controls::elite::RightAdditionalSkill, 0},
              {controls::dpad::RightStartButton, 3},
              {controls::dpad::ModifierButton, 7},
              {controls::dpad::OneWayButton, 5},
              {controls::dpad::AdditionalFirstButton, 7},
              {controls::dpad::AdditionalSecondButton, 5},
              {controls::dpad::LeftStartButton, 6}});
    numbered("Celebrations", "item", 1, B::ItemIndex,
             {{controls::celebrations::UpCelebration, 1},
              {controls::celebrations::RightCelebration, 2},
              {controls::celebrations::DownCelebration, 3},
              {controls::celebrations::LeftCelebration, 4}});
    // The same six combos as Z17Skills cb12 to cb17, read after them, so these win.
    numbered("ZOTA_18", "control_", 1, B::ItemIndex,
             {{controls::dpad::RightStartButton, 3},
              {controls::dpad::ModifierButton, 6},
              {controls::dpad::OneWayButton, 5},
              {controls::dpad::AdditionalFirstButton, 6},
              {controls::dpad::AdditionalSecondButton, 5},
              {controls::dpad::LeftStartButton, 6}});
    numbered("ZOTA_18_Skills", "skill_", 1, B::ItemIndex,
             {{controls::dpad::ShareSkill, 0},
              {controls::dpad::UpSkill, 0},
              {controls::dpad::RightSkill, 0},
              {controls::dpad::DownSkill, 0},
              {controls::dpad::LeftSkill, 0},
              {controls::dpad::OneWaySkill, 0},
              {controls::dpad::AdditionalSkill, 0}});
    numbered("Bollean_val", "val_", 1, B::Led,
             {{controls::dpad::ActiveSkillOneTap, 0},
              {controls::dpad::OneWayOneTap, 0},
              {controls::dpad::AddOneWaySkill, 0},
              {controls::dpad::AddAdditionalSkill, 0},
              {controls::dpad::ActiveSkillDoubleTap, 1},
              {controls::dpad::OneWayDoubleTap, 0},
              {controls::button_layout::SkillsOnRightStick, 1}});
    numbered("ZOTA_18_Instant", "ctr", 1, B::ItemIndex,
             {{controls::instant::ModifierButton, 6},
              {controls::instant::Skill1LeftButton, 7},
              {controls::instant::Skill1RightButton, 3},
              {controls::instant::Skill2LeftButton, 20},
              {controls::instant::Skill2RightButton, 17},
              {controls::instant::Skill3LeftButton, 19},
              {controls::instant::Skill3RightButton, 18},
              {controls::instant::Skill4Button, 5},
              {controls::instant::Skill1Left, 0},
              {controls::instant::Skill2, 0},
              {controls::instant::Skill3, 0},
              {controls::instant::Skill4, 0},
              {controls::instant::Skill1Right, 0},
              {controls::right_stick::OnOffButton, 8},
              {controls::right_stick::LeftSkillButton, 5},
              {controls::right_stick::RightSkillButton, 8}});
    numbered("COLORS", "cb_", 1, B::ItemIndex,
             {{controls::edition17::ShareColour, 2},
              {controls::edition17::UpColour, 3},
              {controls::edition17::RightColour, 4},
              {controls::edition17::DownColour, 1},
              {controls::edition17::LeftColour, 5}});
    numbered("PowerSHot", "cb_", 1, B::ItemIndex,
             {{controls::shot_restriction::UpColour, 2},
              {controls::shot_restriction::RightColour, 3},
              {controls::shot_restriction::DownColour, 4},
              {controls::shot_restriction::LeftColour, 1}});
    return keys;
}

// The INI reader of the load: plain bytes, "key=value", no multi-line values, no quotes, one value
// per key (a repeated key keeps its last value). A save writes the file through ini::Document,
// which reads a text as this does.
void Configure(CSimpleIniA& ini) {
    ini.SetUnicode(false);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetQuotes(false);
    ini.SetSpaces(false);
}

void Parse(CSimpleIniA& ini, std::string_view text) {
    const std::string clean = IniTextAsRead(text);
    if (!clean.empty()) ini.LoadData(clean.data(), clean.size());
}

std::string ValueText(const Session& session, const SettingKey& k) {
    const Model& model = session.model();
    switch (k.binding) {
        case SettingBinding::Console: return std::to_string(model.tables().consoleKind);
        case SettingBinding::ItemIndex: return std::to_string(model.at(k.control).itemIndex);
        case SettingBinding::Paddle:
            return std::to_string(model.tables().paddleSkills[k.row][k.col]);
        case SettingBinding::Picture: return std::to_string(model.at(k.control).listIndex);
        case SettingBinding::Led: return model.at(k.control).ledValue ? "1" : "0";
        // The file holds the text as the next start reads it: one line, without the blanks
        // around it (ini::Document::set).
        case SettingBinding::Text: return model.at(k.control).text;
    }
    return {};
}

}  // namespace

std::string IniTextAsRead(std::string_view text) {
    // The byte-order marks go first (the save's document drops the same run of them), so that
    // the line check sees a first line that opens a section as the reader will.
    text = utf8::WithoutByteOrderMarks(text);
    // The reader would skip a line with a "[" but no "]", yet keep a broken section name (running
    // into the next lines) for the keys after it.
    std::string out;
    out.reserve(text.size());
    text::ForEachLine(text, [&](std::string_view line, std::string_view lineBreak) {
        const std::size_t first = line.find_first_not_of(" \t");
        const bool broken = first != std::string_view::npos && line[first] == '[' &&
                            line.find(']', first) == std::string_view::npos;
        if (!broken) out.append(line);
        out.append(lineBreak);
    });
    return out;
}

const std::vector<SettingKey>& SettingKeys() {
    static const std::vector<SettingKey> keys = BuildKeys();
    return keys;
}

const std::vector<std::string_view>& SettingSectionLoadOrder() {
    static const std::vector<std::string_view> order = {
        "ControllerEntry", "Modifiers",    "SKILLS",         "MENU",        "Z17Buttons",
        "Z17Skills",       "ZOTA_18",      "ZOTA_18_Skills", "Bollean_val", "ZOTA_18_Instant",
        "ShotPowerText",   "Celebrations", "COLORS",         "PowerSHot"};
    return order;
}

bool ParseSettingInt(std::string_view text, std::int32_t& value) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    // Accumulated as a negative number so that the 32-bit minimum fits too.
    std::int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 - (c - '0');
        if (n < std::numeric_limits<std::int32_t>::min()) return false;
    }
    if (!negative) {
        n = -n;
        if (n > std::numeric_limits<std::int32_t>::max()) return false;
    }
    value = static_cast<std::int32_t>(n);
    return true;
}

// --- load ---------------------------------------------------------------------------------------

void ApplySavedConsole(Session& session, std::int32_t savedConsole) {
    const std::string_view picture = data::PickPictureFor(savedConsole);
    if (picture.empty()) return;
    session.run(std::string(picture) + "Click", &session.model().at(picture));
}

std::int32_t LoadSettingsText(Session& session, std::string_view text) {
    CSimpleIniA ini;
    Configure(ini);
    Parse(ini, text);
    Model& model = session.model();
    // The key's number, or nothing when the file has no readable number for it.
    auto saved = [&](const SettingKey& k) -> std::optional<std::int32_t> {
        std::int32_t value = 0;
        const char* raw = ini.GetValue(k.section.c_str(), k.key.c_str(), nullptr);
        if (raw && ParseSettingInt(raw, value)) return value;
        return std::nullopt;
    };
    std::int32_t console = 0;
    for (std::string_view section : SettingSectionLoadOrder()) {
        for (const SettingKey& k : SettingKeys()) {
            if (k.section != section) continue;
            if (k.binding == SettingBinding::Text) {
                // A text that is no whole number reads as a missing key: the field holds numbers.
                const char* raw = ini.GetValue(k.section.c_str(), k.key.c_str(), nullptr);
                model.at(k.control).text = raw && text::WholeNumber(raw) ? raw : k.fallback;
                continue;
            }
            std::int32_t value = 0;
            if (const auto number = saved(k))
                value = *number;
            else
                ParseSettingInt(k.fallback, value);
            switch (k.binding) {
                case SettingBinding::Console: console = value; break;
                case SettingBinding::ItemIndex: model.setItemIndex(k.control, value); break;
                case SettingBinding::Paddle:
                    model.tables().paddleSkills[k.row][k.col] = value;
                    break;
                case SettingBinding::Picture:
                    // The one picture kept is the Elite mode: a number that is no mode reads as
                    // a missing key, so that the tab opens in a mode its buttons can leave.
                    if (!data::IsEliteMode(value)) ParseSettingInt(k.fallback, value);
                    model.at(k.control).listIndex = value;
                    break;
                case SettingBinding::Led: model.setLedValue(k.control, value != 0); break;
                case SettingBinding::Text: break;
            }
        }
        // The saved console is applied before any button choice is restored, so that a saved
        // number counts positions in that console's list (the paddles, touch and motion entries
        // included) and in the off entry of the Elite bank buttons.
        if (section == "ControllerEntry")
            session.step([&] { ApplySavedConsole(session, console); });
    }
    // A handler that the load ran may have set a button choice read before it (loading the main
    // tab's additional skill sets its trigger buttons); the file's own number is set again.
    for (std::string_view section : SettingSectionLoadOrder())
        for (const SettingKey& k : SettingKeys())
            if (k.section == section && k.binding == SettingBinding::ItemIndex &&
                data::IsRefilledButtonChoice(k.control))
                if (const auto number = saved(k)) model.setItemIndex(k.control, *number);
    session.web.load(
        [&](const char* section, const char* key) { return ini.GetValue(section, key, nullptr); });
    return console;
}

// --- save ---------------------------------------------------------------------------------------

namespace {

using Spacing = ini::Document::Spacing;

// `existing` with the settings written into it.
ini::Document Filled(const Session& session, std::string_view existing) {
    ini::Document file(existing);
    for (const SettingKey& k : SettingKeys()) file.set(k.section, k.key, ValueText(session, k));
    session.web.save([&](const char* section, const char* key, const char* value) {
        file.set(section, key, value);
    });
    return file;
}

std::string Written(const ini::Document& file, Spacing spacing) {
    std::string out = file.text(spacing);
    // Keys before the first section come first; one whose name starts with the bytes of a
    // byte-order mark would make the next load take them for the file's encoding. A blank line
    // keeps them a name.
    for (std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (std::string_view(out).starts_with(mark)) return "\n" + out;
    return out;
}

// The text without its blank lines, which the INI format skips. A first line break stays: it
// keeps a first key whose name starts with the bytes of a byte-order mark a name.
std::string WithoutBlankLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    if (text.starts_with('\n')) out.push_back('\n');
    for (const char c : text)
        if (c != '\n' || (!out.empty() && out.back() != '\n')) out.push_back(c);
    return out;
}

}  // namespace

std::string SettingsFileText(const Session& session, std::string_view existing) {
    return Written(Filled(session, existing), Spacing::Spaced);
}

std::optional<std::string> SettingsFileTextWithinLimit(const Session& session,
                                                       std::string_view existing) {
    // Each text below reads back as the document it was written from, so the next save, which
    // tries the same forms in the same order, writes it again.
    const ini::Document file = Filled(session, existing);
    for (const Spacing spacing : {Spacing::Spaced, Spacing::Tight})
        if (std::string text = Written(file, spacing); text.size() <= kSettingsFileLimit)
            return text;
    // Without the blank lines among its comments too, the text is another document (the text's
    // own comments are no longer set apart from the first line's): the one written is that
    // document's, spaced when that fits.
    const ini::Document bare(WithoutBlankLines(Written(file, Spacing::Tight)));
    for (const Spacing spacing : {Spacing::Spaced, Spacing::Tight})
        if (std::string text = Written(bare, spacing); text.size() <= kSettingsFileLimit)
            return text;
    return std::nullopt;
}

}  // namespace kw
