// Option switches, the header bar's indicator strips, colour swatches and colour choices, the
// celebration picks and the strength templates. The event handlers are registered by name;
// start-up runs ShotColor_1Change to ShotColor_4Change through the session.
#pragma once

#include <cstdint>
#include <string_view>

namespace kw {

class Model;

// The skill combos of the D-pad tab, cbbSkills0 to cbbSkills6, are tinted with the colour that
// the tab's script lights for their slot, and white where it lights none: the script writes its
// colour lines while "add color indication" (led_Color_Z18) is on and one of the five slots
// (cbbSkills0 to cbbSkills4) has a skill, one line per slot with the colour picked from the colour
// menu for it. The one-way and additional skills (slots 5 and 6) get no colour line.
inline constexpr int kLitSlots = 5;
inline constexpr int kSkillSlots = 7;
void ShowSlotColors(Model& model);

}  // namespace kw
