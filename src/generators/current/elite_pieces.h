// The pieces that only the Elite controller scripts share: the paddles and their fixed order, the
// skill marking of the paddle table, the bank comments and the bank sections of the modifier and
// switch scripts, the double-tap lines of a button or paddle, the additional double-tap buttons,
// the switch that turns all mods on and off, the unmapping of the paddles, the second shot-power
// restriction, the block of the buttons mapped onto the paddles and the paddle zeroing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "blocks/choices.h"
#include "blocks/writer.h"
#include "model/model.h"
#include "program/session.h"

namespace kw::current {

// One back paddle of the Elite controller. Every paddle list of the scripts is written in the
// order of Paddles(): right 1, right 2, left 1, left 2.
struct Paddle {
    std::string_view id;         // the script's identifier, "XB1_PR1"
    int column;                  // its column of PaddleSkills
    std::string_view nameCombo;  // the skill combo that names its skill, elite::PaddlePR1
    std::string_view comment;    // the opening of its comment line, "///\ Paddle Right 1 : "
    int rightOn;                 // the side its skills exit to: 1 right, 0 left
};
const std::array<Paddle, 4>& Paddles();

// The paddle table's skill id of a paddle in a row (0 the only-paddles row, 1 to 3 the banks).
std::int32_t PaddleSkill(const Model& model, int row, const Paddle& paddle);

// The statement that runs a skill from a paddle or an additional button: ListBox_SkillsRun at
// the skill id, which the skill combo `box` chose (its paddle's combo, an additional skill). It
// begins with a blank and ends with the "}" that closes the trigger's branch.
const std::string& PaddleRunStatement(const Model& model, std::int32_t id, std::string_view box);

// --- marking -------------------------------------------------------------------------------
// Marks in UsedSkills every id 1 to 49 that PaddleSkills rows first..last hold.
void MarkPaddleSkills(Model& model, int firstRow, int lastRow);
// While led_AditionalBtns is on, marks the skills of AditionalSkillLeft and AditionalSkillRight.
void MarkAdditionalSkills(Model& model);

// --- comments and declarations ---------------------------------------------------------------
// For banks 1 to 3, whether in use or not: the bank button and the skill of each paddle.
void WriteBankComments(Model& model, script::Writer& out);
// "unmap" of the four paddles, under its heading.
void WriteUnmapping(script::Writer& out);

// --- main block ------------------------------------------------------------------------------
// The double-tap lines: a first press of the button starts ONE_TAP, a second press within
// time_to_dblclick sets right_on and runs the statement. The modifier script writes them for its
// additional buttons and bank paddles; the switch and only-paddles scripts for their paddles,
// indented two blanks further.
enum class DoubleTapForm { Buttons, Paddles };
void WriteDoubleTap(script::Writer& out, DoubleTapForm form, std::string_view button, int rightOn,
                    const std::string& statement);

// The additional double-tap buttons XBOXElite_5 (left) and XBOXElite_6 (right), while
// led_AditionalBtns is on; each button's lines only when its skill is above 0.
void WriteAdditionalSkills(Model& model, script::Writer& out);

// The switch that turns every mod on and off (a held button and a press toggle OnOffMods),
// and the opening of the block that OnOffMods guards. The modifier script's form is the default.
struct AllModsSwitchOptions {
    std::vector<std::size_t> leadingBlanks = {64, 61};
    script::Ln comment = {"      // ON / OFF All Skills   hold XB Start and press A / CROSS", 92};
    script::Ln hold = {"      if(get_val(1)){", 55};
    script::Ln toggle = {"         if(event_press(19))OnOffMods=!OnOffMods;", 50};
    script::Ln release = {"         set_val(19,0);", 47};
};
void WriteAllModsSwitch(script::Writer& out, const AllModsSwitchOptions& options = {});

// The bank sections of the banks in use: while a modifier is held (the modifier script) or
// while switch_skills names the bank (the switch script), a paddle runs the bank's skill.
enum class BankScript { Modifiers, Switch };
void WriteBanks(Model& model, script::Writer& out, BankScript script);

// What keeps the paddles' presses from the game, in this order: the shot-power restriction once
// more (when LMDLongShotPower or ChBox_AddPowerShot is checked), the buttons that the controller
// maps onto the paddles (cb_ControllerInput13 to 16, while led_BlockMapedBtns is on) zeroed while
// their paddle is pressed, and the four paddles zeroed.
void WritePaddleSafeguards(Model& model, script::Writer& out);

// The end of the block that OnOffMods guards; the modifier script's form is the default.
struct AllModsClosingOptions {
    script::Ln closing = {"     }// ON / OFF All Mods", 52};
    bool trailingBlank = false;  // a blank line (69) after the rule
};
void WriteAllModsClosing(script::Writer& out, const AllModsClosingOptions& options = {});

}  // namespace kw::current
