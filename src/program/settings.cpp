#include "program/settings.h"

// Only the narrow-character interface is used: the file is read and written as plain bytes.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // the Debian header keeps its template bodies behind this
#include <SimpleIni.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "handlers/console.h"
#include "program/session.h"

namespace kw {

// --- the keys -----------------------------------------------------------------------------------

namespace {

struct Bound {
    const char* control;
    int fallback;
};

std::vector<SettingKey> BuildKeys() {
    std::vector<SettingKey> keys;
    auto add = [&](const char* section, std::string key, SettingBinding binding,
                   std::string control, std::string fallback) {
        keys.push_back(
            {section, std::move(key), binding, std::move(control), 0, 0, std::move(fallback)});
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
             {{"XBOXElite_1", 0}, {"XBOXElite_2", 0}, {"XBOXElite_3", 0}, {"XBOXElite_4", 0}});
    for (int row = 0; row <= 3; ++row)
        for (int col = 1; col <= 4; ++col) {
            add("SKILLS", "Modifier_" + std::to_string(row) + "_" + std::to_string(col), B::Paddle,
                "", "0");
            keys.back().row = row;
            keys.back().col = col;
        }
    add("MENU", "ON_OFF", B::Picture, "LMDImg_Modifiers", "28");
    numbered("Z17Buttons", "btn", 1, B::ItemIndex,
             {{"Z17_CtrInput1", 7},
              {"Z17_CtrInput2", 6},
              {"Z17_CtrInput3", 3},
              {"Z17_CtrInput4", 5},
              {"Z17_CtrInput5", 7},
              {"Z17_CtrInput6", 8},
              {"Z17_CtrInput7", 7},
              {"Z17_CtrInput8", 7},
              {"cb_BL_1", 6},
              {"cb_BL_2", 7},
              {"cb_BL_3", 3},
              {"cb_BL_4", 18},
              {"cb_BL_5", 4},
              {"cb_ControllerInput12", 5},
              {"cb_ControllerInput13", 19},
              {"cb_ControllerInput14", 20},
              {"cb_ControllerInput15", 17},
              {"cb_ControllerInput16", 18},
              {"cb_BL_6", 19},
              {"Z17_CtrInput31", 8},
              {"Z17_CtrInput32", 5},
              {"Z17_CtrInput33", 5},
              {"cb_BL_7", 20},
              {"cb_BL_8", 17}});
    add("ShotPowerText", "edt1", B::Text, "ShotPower_1", "220");
    add("ShotPowerText", "edt2", B::Text, "ShotPower_2", "270");
    add("ShotPowerText", "edt3", B::Text, "ShotPower_3", "300");
    add("ShotPowerText", "edt4", B::Text, "ShotPower_4", "350");
    add("ShotPowerText", "edt5", B::Text, "LMDFinesseShotPower", "350");
    numbered("Z17Skills", "cb", 1, B::ItemIndex,
             {{"Z17_skill1", 0},
              {"Z17_skill2", 0},
              {"Z17_skill3", 0},
              {"Z17_skill4", 0},
              {"Z17_skill5", 0},
              {"CBOneDirSkill", 0},
              {"CBAddSkill", 0},
              {"XBOXElite_5", 0},
              {"XBOXElite_6", 0},
              {"AditionalSkillLeft", 0},
              {"AditionalSkillRight", 0},
              {"Z17_CtrInput9", 3},
              {"Z17_CtrInput10", 7},
              {"Z17_CtrInput11", 5},
              {"Z17_CtrInput12", 7},
              {"Z17_CtrInput13", 5},
              {"Z17_CtrInput14", 6}});
    numbered("Celebrations", "item", 1, B::ItemIndex,
             {{"LMDCelebration1", 1},
              {"LMDCelebration2", 2},
              {"LMDCelebration3", 3},
              {"LMDCelebration4", 4}});
    // The same six combos as Z17Skills cb12 to cb17, read after them, so these win.
    numbered("ZOTA_18", "control_", 1, B::ItemIndex,
             {{"Z17_CtrInput9", 3},
              {"Z17_CtrInput10", 6},
              {"Z17_CtrInput11", 5},
              {"Z17_CtrInput12", 6},
              {"Z17_CtrInput13", 5},
              {"Z17_CtrInput14", 6}});
    numbered("ZOTA_18_Skills", "skill_", 1, B::ItemIndex,
             {{"cbbSkills0", 0},
              {"cbbSkills1", 0},
              {"cbbSkills2", 0},
              {"cbbSkills3", 0},
              {"cbbSkills4", 0},
              {"cbbSkills5", 0},
              {"cbbSkills6", 0}});
    numbered("Bollean_val", "val_", 1, B::Led,
             {{"led_OneTap", 0},
              {"OW_Skill_OneTap", 0},
              {"led_OneWaySkills", 0},
              {"led_AddSkills", 0},
              {"led_DoubleTap", 1},
              {"OW_Skill_DblTap", 0},
              {"led_SkillsStick", 1}});
    numbered("ZOTA_18_Instant", "ctr", 1, B::ItemIndex,
             {{"Z17_CtrInput15", 6},
              {"Z17_CtrInput16", 7},
              {"Z17_CtrInput17", 3},
              {"Z17_CtrInput18", 20},
              {"Z17_CtrInput19", 17},
              {"Z17_CtrInput20", 19},
              {"Z17_CtrInput21", 18},
              {"Z17_CtrInput22", 5},
              {"Skill_1_L", 0},
              {"Skill_2", 0},
              {"Skill_3", 0},
              {"Skill_4", 0},
              {"Skill_1_R", 0},
              {"Z17_CtrInput25", 8},
              {"Z17_CtrInput24", 5},
              {"Z17_CtrInput36", 8}});
    numbered("COLORS", "cb_", 1, B::ItemIndex,
             {{"Color_1", 2}, {"Color_2", 3}, {"Color_3", 4}, {"Color_4", 1}, {"Color_5", 5}});
    numbered("PowerSHot", "cb_", 1, B::ItemIndex,
             {{"ShotColor_1", 2}, {"ShotColor_2", 3}, {"ShotColor_3", 4}, {"ShotColor_4", 1}});
    return keys;
}

// One INI document as this program reads and writes it: plain bytes, "key=value", no multi-line
// values, no quotes, one value per key (a repeated key keeps its first place and its last value).
void Configure(CSimpleIniA& ini) {
    ini.SetUnicode(false);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetQuotes(false);
    ini.SetSpaces(false);
}

// A line that opens a section name with "[" but has no "]" is no section line; the parser would
// skip it but keep a broken section name (running into the next lines) for the keys after it,
// so such lines are dropped first and those keys stay in the section before.
std::string WithoutBrokenSectionLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(" \t");
        const bool broken = first != std::string_view::npos && line[first] == '[' &&
                            line.find(']', first) == std::string_view::npos;
        if (!broken) out.append(line);
        if (end < text.size()) out.push_back(text[end]);
        start = end + 1;
    }
    return out;
}

void Parse(CSimpleIniA& ini, std::string_view text) {
    // The file's UTF-8 byte-order mark goes first, so that the line check sees a first line that
    // opens a section as the parser will.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::string clean = WithoutBrokenSectionLines(text);
    if (!clean.empty()) ini.LoadData(clean.data(), clean.size());
}

// The comment lines after the last section or key of a file (with the blank lines between them),
// each ended by a line break: the parser keeps a comment only with the entry that follows it, so a
// save adds these back at the end. Comment lines that open the file belong to the file itself.
std::string TrailingComment(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
    }
    auto isComment = [](std::string_view l) {
        const std::size_t first = l.find_first_not_of(" \t");
        return first != std::string_view::npos && (l[first] == ';' || l[first] == '#');
    };
    auto isEntry = [&](std::string_view l) {
        const std::size_t first = l.find_first_not_of(" \t");
        if (first == std::string_view::npos || isComment(l)) return false;
        if (l[first] == '[') return l.find(']', first) != std::string_view::npos;
        const std::size_t eq = l.find('=');
        return eq != std::string_view::npos && eq > first;
    };
    std::size_t from = 0;
    while (from < lines.size() && !lines[from].empty() &&
           (lines[from][0] == ';' || lines[from][0] == '#'))
        ++from;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (isEntry(lines[i])) from = std::max(from, i + 1);
    std::string out;
    std::size_t blanks = 0;
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (isComment(lines[i])) {
            out.append(out.empty() ? 0 : blanks, '\n');
            out.append(lines[i]).push_back('\n');
            blanks = 0;
        } else if (lines[i].find_first_not_of(" \t") == std::string_view::npos) {
            ++blanks;
        }
    }
    return out;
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
        // An INI value is one line: a line break would start keys of its own.
        case SettingBinding::Text: return WithoutLineBreaks(model.at(k.control).text);
    }
    return {};
}

}  // namespace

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
                const char* raw = ini.GetValue(k.section.c_str(), k.key.c_str(), nullptr);
                model.at(k.control).text = raw ? raw : k.fallback;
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
                case SettingBinding::Picture: model.at(k.control).listIndex = value; break;
                case SettingBinding::Led: model.setLedValue(k.control, value != 0); break;
                case SettingBinding::Text: break;
            }
        }
        // The saved console is applied before any button choice is restored, so that a saved
        // number counts positions in that console's list (the paddles, touch and motion entries
        // included) and in the off entry of the Elite bank buttons.
        if (section == "ControllerEntry")
            session.step([&] { console::ApplySavedConsole(session, console); });
    }
    // A handler that the load ran may have set a button choice read before it (loading the main
    // tab's additional skill sets its trigger buttons); the file's own number is set again.
    for (std::string_view section : SettingSectionLoadOrder())
        for (const SettingKey& k : SettingKeys())
            if (k.section == section && k.binding == SettingBinding::ItemIndex &&
                console::IsRefilledButtonChoice(k.control))
                if (const auto number = saved(k)) model.setItemIndex(k.control, *number);
    session.web.load(
        [&](const char* section, const char* key) { return ini.GetValue(section, key, nullptr); });
    return console;
}

// --- save ---------------------------------------------------------------------------------------

std::string SettingsFileText(const Session& session, std::string_view existing) {
    CSimpleIniA ini;
    Configure(ini);
    Parse(ini, existing);
    for (const SettingKey& k : SettingKeys())
        ini.SetValue(k.section.c_str(), k.key.c_str(), ValueText(session, k).c_str());
    session.web.save([&](const char* section, const char* key, const char* value) {
        ini.SetValue(section, key, WithoutLineBreaks(value).c_str());
    });
    std::string out;
    ini.Save(out);
    // The file starts with what it says: blank lines that a section of no keys leaves go.
    out.erase(0, out.find_first_not_of('\n'));
    out += TrailingComment(existing);
    // Keys before the first section come first; one whose name starts with the bytes of a
    // byte-order mark would make the next load take them for the file's encoding. A blank line
    // keeps them a name.
    for (std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (std::string_view(out).starts_with(mark)) return "\n" + out;
    return out;
}

}  // namespace kw
