// The main window's fixed lists by picker label and by control name, and the picture roles.
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <utility>

#include "data/builders.h"
#include "data/controls.h"

namespace kw::data {

namespace {

// Width of the rule that RunListRule builds: "//" followed by this many hyphens.
constexpr std::size_t kRuleHyphens = 71;

// Console button lists: item k is the adapter's button number k.
Lines XboxOne() {
    // Twenty-five names: the 21 buttons every console has (up to XB1_X), then the four paddles
    // XB1_PR1 to XB1_PL2.
    return {"XB1_XBOX", "XB1_VIEW", "XB1_MENU",  "XB1_RB", "XB1_RT", "XB1_RS", "XB1_LB",
            "XB1_LT",   "XB1_LS",   "XB1_RX",    "XB1_RY", "XB1_LX", "XB1_LY", "XB1_UP",
            "XB1_DOWN", "XB1_LEFT", "XB1_RIGHT", "XB1_Y",  "XB1_B",  "XB1_A",  "XB1_X",
            "XB1_PR1",  "XB1_PR2",  "XB1_PL1",   "XB1_PL2"};
}

Lines Xbox360() {
    // Twenty-one names; only the second item goes through text::Pad to width 13, and it stays in
    // that padded form in the list.
    return {"XB360_XBOX",  text::Pad("XB360_BACK", 13),
            "XB360_START", "XB360_RB",
            "XB360_RT",    "XB360_RS",
            "XB360_LB",    "XB360_LT",
            "XB360_LS",    "XB360_RX",
            "XB360_RY",    "XB360_LX",
            "XB360_LY",    "XB360_UP",
            "XB360_DOWN",  "XB360_LEFT",
            "XB360_RIGHT", "XB360_Y",
            "XB360_B",     "XB360_A",
            "XB360_X"};
}

Lines Ps4() {
    // Thirty names: the 21 shared buttons, then the accelerometer, gyro and touch inputs.
    return {"PS4_PS",     "PS4_SHARE", "PS4_OPTIONS", "PS4_R1",    "PS4_R2",     "PS4_R3",
            "PS4_L1",     "PS4_L2",    "PS4_L3",      "PS4_RX",    "PS4_RY",     "PS4_LX",
            "PS4_LY",     "PS4_UP",    "PS4_DOWN",    "PS4_LEFT",  "PS4_RIGHT",  "PS4_TRIANGLE",
            "PS4_CIRCLE", "PS4_CROSS", "PS4_SQUARE",  "PS4_ACCX",  "PS4_ACCY",   "PS4_ACCZ",
            "PS4_GYROX",  "PS4_GYROY", "PS4_GYROZ",   "PS4_TOUCH", "PS4_TOUCHX", "PS4_TOUCHY"};
}

Lines Ps3() {
    // Twenty-five names: the 21 shared buttons, then three accelerometer axes and one gyro entry.
    return {"PS3_PS",     "PS3_SELECT", "PS3_START",    "PS3_R1",     "PS3_R2",
            "PS3_R3",     "PS3_L1",     "PS3_L2",       "PS3_L3",     "PS3_RX",
            "PS3_RY",     "PS3_LX",     "PS3_LY",       "PS3_UP",     "PS3_DOWN",
            "PS3_LEFT",   "PS3_RIGHT",  "PS3_TRIANGLE", "PS3_CIRCLE", "PS3_CROSS",
            "PS3_SQUARE", "PS3_ACCX",   "PS3_ACCY",     "PS3_ACCZ",   "PS3_GYRO"};
}

// Buttons21 keeps XboxOne's first 21 items, which leaves out the four paddles at indices 21 to 24.
constexpr std::size_t kSharedButtons = 21;  // the buttons every console has

// The seven calls of the scripts' colour function, by colour index.
Lines ColourStatements() {
    // Some statements end in a blank and others do not; they are kept exactly as written. Their
    // order matches kLitColors, so statement k lights colour k.
    return {"colorled(2,0,0,0);",  "colorled(0,2,0,0); ", "colorled(0,0,2,0); ",
            "colorled(0,0,0,2); ", "colorled(2,0,2,0);",  "colorled(0,2,2,0);",
            "colorled(2,2,2,2);"};
}

// Copies the first count items. There is no bounds check, so count must not exceed list.size().
// The 50-item skill list covers the 15, 29 and 46 taken below.
Lines FirstItems(const Lines& list, std::size_t count) {
    return Lines(list.begin(), list.begin() + count);
}

std::map<Picker, Lines> BuildItemLists() {
    // The skill list is built once and then sliced three times. DpadSkills is built separately
    // because its item 42 has its own spelling.
    const Lines skills = detail::CurrentSkillNames(false);
    return {
        {Picker::Buttons21, FirstItems(XboxOne(), kSharedButtons)},
        {Picker::Buttons25, XboxOne()},
        {Picker::Skills, skills},
        {Picker::DpadSkills, detail::CurrentSkillNames(true)},
        {Picker::FirstSkills15, FirstItems(skills, 15)},
        {Picker::FirstSkills29, FirstItems(skills, 29)},
        {Picker::CombineSkills, FirstItems(skills, 46)},
        {Picker::Celebrations, detail::CelebrationItems()},
        {Picker::Edition17Skills, detail::Edition17Names()},
        {Picker::Edition16Skills, detail::Edition16Names()},
        {Picker::Edition16OneDirection, detail::Edition16OneDirNames()},
        {Picker::Edition16Additional, detail::Edition16AddNames()},
        {Picker::Sides, {"LEFT", "RIGHT"}},
        {Picker::Clicks, {"One Click", "Double Click"}},
        {Picker::VmSpeeds, {"Default.", "8 ms.", "6 ms", "4 ms.", "2 ms.", "1 ms."}},
        {Picker::Edition17Marks, detail::Edition17MarkNames()},
        {Picker::Edition16Marks, detail::Edition16MarkNames()},
    };
}

// Each char is cast to unsigned char before std::tolower, because passing a negative char value to
// it is undefined.
std::string Lowered(std::string_view name) {
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Keyed by the lowered control name.
std::map<std::string, Lines, std::less<>> BuildControlLines() {
    // Built once because two controls, the instant run statements and the right-stick run texts,
    // share the same lines.
    const Lines instant = detail::InstantRunList();
    const std::pair<std::string_view, Lines> controls[] = {
        {controls::lists::XboxOneButtons, XboxOne()},
        {controls::lists::Xbox360Buttons, Xbox360()},
        {controls::lists::Ps4Buttons, Ps4()},
        {controls::lists::Ps3Buttons, Ps3()},
        {controls::lists::ColourStatements, ColourStatements()},
        {controls::dpad::RunStatements, detail::DpadRunList()},
        {controls::elite::RunTexts, detail::SkillsRunList()},
        {controls::instant::RunStatements, instant},
        {controls::right_stick::RunTexts, instant},
        {controls::one_way::RunStatements, detail::OneWayRunList()},
        {controls::one_way::CombineMenu, detail::CombineMenu()},
        {controls::edition16::RunStatements, detail::Edition16RunList()},
        {controls::edition17::RunStatements, detail::Edition17RunList()},
        {controls::mods::FullPowerCombo, detail::FullPowerTemplate()},
        {controls::mods::ChipShotCombo, detail::ChipShotTemplate()},
        {controls::defence::StepOverBoost, detail::StepOverBoostTemplate()},
        {controls::defence::ZoneFunction, detail::ZoneFunctionTemplate()},
        {controls::celebrations::SkillScriptTemplate, detail::AddCelebrationTemplate()},
        {controls::celebrations::ScriptTemplate, detail::CelebrateTemplate()},
        {controls::penalties::ModTemplate, detail::PenaltyTemplate()},
        {controls::free_kicks::ModTemplate, detail::FreeKickTemplate()},
        {controls::mods::UltimateFinishingHelp, detail::UltimateFinishingHelp()},
        {controls::mods::DynamicFinishingHelp, detail::DynamicFinishingHelp()},
    };
    // The transparent comparator std::less<> lets Find look up a std::string_view key without
    // building a std::string.
    std::map<std::string, Lines, std::less<>> byName;
    // Names are stored lowered, so lookups ignore letter case. If two names lowered to the same
    // key, emplace would keep the first one.
    for (const auto& [name, lines] : controls) byName.emplace(Lowered(name), lines);
    return byName;
}

template <typename Map>
const Lines* Find(const Map& map, std::string_view key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Roles of the picture list's meaningful indices; every other index is decorative.
struct PictureRoleEntry {
    int index;
    std::string_view role;
};

// A sparse table in ascending index order. Indices left out, such as 12 or 15 to 19, have no role.
// Indices 0 to 4 all share the role "blank".
constexpr PictureRoleEntry kPictureRoles[] = {
    {0, "blank"},
    {1, "blank"},
    {2, "blank"},
    {3, "blank"},
    {4, "blank"},
    {5, "swatch-blue"},
    {6, "swatch-red"},
    {7, "swatch-green"},
    {8, "swatch-pink"},
    {9, "swatch-aqua"},
    {10, "swatch-yellow"},
    {11, "swatch-white"},
    {13, "button-layout-playstation"},
    {14, "button-layout-xbox"},
    {20, "bank-off"},
    {21, "bank-1-on"},
    {22, "bank-2-on"},
    {23, "bank-3-on"},
    {26, "panel-modifiers"},
    {27, "mode-use-modifiers"},
    {28, "mode-only-paddles"},
    {29, "mode-switch-buttons"},
    {30, "panel-switch-buttons"},
    {31, "modifier-button"},
    {32, "device-bank-1"},
    {33, "device-bank-2"},
    {34, "device-bank-3"},
    {35, "device-only-paddles"},
    {36, "device-no-bank"},
    {39, "paddle-arrow-forward"},
    {40, "paddle-arrow-right"},
    {41, "paddle-arrow-left"},
    {50, "z17-bar-rest"},
    {51, "z17-bar-generate"},
    {52, "z17-bar-copy"},
    {53, "z17-bar-clear"},
    {62, "console-none"},
    {63, "console-xbox360"},
    {64, "console-xboxone"},
    {65, "console-ps4"},
    {66, "console-ps3"},
    {67, "help-rest"},
    {68, "help-forum"},
    {69, "help-update"},
    {70, "help-donation"},
    {75, "penalty-playstation"},
    {76, "penalty-xbox"},
    {79, "right-stick-playstation"},
    {80, "right-stick-xbox"},
    {81, "free-kick-playstation"},
    {82, "free-kick-xbox"},
};

}  // namespace

const std::string& RunListRule() {
    // A function-local static, so the 73-character rule is built on the first call and every later
    // call returns the same string.
    static const std::string rule = "//" + text::Rule('-', kRuleHyphens);
    return rule;
}

const Lines& ItemList(Picker list) {
    // Built on the first call. The map has an entry for each of Picker's 17 enumerators, so at()
    // can throw std::out_of_range only for a value outside the enum.
    static const auto lists = BuildItemLists();
    return lists.at(list);
}

const Lines* ControlLines(std::string_view controlName) {
    // The query is lowered the same way as the stored keys. For example, "listbox2" and "ListBox2"
    // both find the colour statements.
    static const auto lines = BuildControlLines();
    return Find(lines, Lowered(controlName));
}

std::string_view PictureRole(int index) {
    // A linear scan over the roles table. For example, index 13 returns
    // "button-layout-playstation", while index 12 matches no entry and the function returns an
    // empty view.
    for (const PictureRoleEntry& entry : kPictureRoles) {
        if (entry.index == index) return entry.role;
    }
    return "";
}

}  // namespace kw::data
