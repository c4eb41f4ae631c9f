// Fixed data of the main window: the console button lists, colour statements, skill and
// celebration tables, the pickers' item lists, the hidden run lists and the script templates.
// Everything here is built once on first use and never changes afterwards; code that has to
// rewrite a template line (the strength edits) works on its own copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kw {
struct Tables;
}

namespace kw::data {

using Lines = std::vector<std::string>;

// The item lists of the window's pickers and highlight lists.
enum class Picker {
    Buttons21,              // the 21 buttons every console has, as the Xbox One names them
    Buttons25,              // the Xbox One's 25 buttons, its paddles included
    Skills,                 // the list of 50 current-edition skills, "0. None" first
    DpadSkills,             // the same with item 42 spelt "42. Boosted Dierctional Nutmeg", as the
                            // D-pad tab and the Elite paddles show it
    FirstSkills15,          // the first 15 skills (one-way and additional skills)
    FirstSkills29,          // the first 29 skills (the D-pad tab's additional skill)
    CombineSkills,          // the first 46 skills (the one-way tab's combined skills)
    Celebrations,           // the 81 celebrations
    Edition17Skills,        // the 31 ZOTA 17 skills
    Edition16Skills,        // the 21 ZOTA 16 skills
    Edition16OneDirection,  // the six ZOTA 16 skills with one direction
    Edition16Additional,    // the five ZOTA 16 additional skills
    Sides,                  // LEFT, RIGHT
    Clicks,                 // one click, double click
    VmSpeeds,               // the six cycle times of the script
    Edition17Marks,         // the 31 names of the ZOTA 17 highlight list
    Edition16Marks,         // the 26 names of the ZOTA 16 highlight list
};
const Lines& ItemList(Picker list);

// Lines of a hidden list or memo of the main window by control name, compared without regard to
// letter case: ListBoxCONS_1..ListBoxCONS_4, ListBox2, LBZOTA20, ListBox_SkillsRun, LBoxZ18combos,
// lbRStickSkills, LBOneWay, LBoxCombine, ListBox3, ListBoxCombos, memoFullPower, memoChipShoot,
// lboxStepOverBoost, ZoneFunction, smemoAddCelebration, smemoCelebrate, lboxPenalty, lboxFreeKick,
// SyMemoRead, SyntaxMemo2. nullptr when the control has no fixed lines.
const Lines* ControlLines(std::string_view controlName);

// One current-edition skill: its picker text without the number prefix, the define the scripts
// set ACTIVE to, and the combo that performs it.
struct SkillInfo {
    int id;
    std::string_view name;
    std::string_view define;
    std::string_view combo;
};
const std::array<SkillInfo, 50>& CurrentSkills();  // index = id, row 0 = none

// The input step of one celebration (see CelebrationStepTable).
struct CelebrationStep {
    std::int32_t subCmd, btnId, btnVal, holdBtn;
};
const std::array<CelebrationStep, 81>& CelebrationStepTable();  // element r-1 = celebration r
// Fills the unit-level table CelebrationSteps from the step table, rows 1 to 81, as start-up
// does.
void FillCelebrationSteps(Tables& tables);

// The 81 celebration names without number or padding; element r-1 = celebration r.
const std::array<std::string_view, 81>& CelebrationNames();

// Role of a picture index of the window's picture list (for the view's drawing), "" if decorative.
std::string_view PictureRole(int index);

// Line 0 of every run list and of the combine menu: "//" followed by 71 hyphens.
const std::string& RunListRule();

// The colour that each of the seven colour statements (the lines of ListBox2) lights on the
// adapter, in the statements' order: a colour combo's index and the colour menu's items pick them
// in this order. The name is the one the window shows, the tint ($00BBGGRR) the one it paints.
struct LitColor {
    std::string_view name;
    std::uint32_t tint;
};
inline constexpr std::array<LitColor, 7> kLitColors = {{{"Blue", 0xFF9A00},
                                                        {"Red", 0x0000FF},
                                                        {"Green", 0x00FF00},
                                                        {"Pink", 0xFF00FF},
                                                        {"SkyBlue", 0xFFFF00},
                                                        {"Yellow", 0x00FFFF},
                                                        {"White", 0xFFFFFF}}};

}  // namespace kw::data
