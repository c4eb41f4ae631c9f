// The tail of every current-edition skill script: everything after the main block. The
// declarations, combos and functions of the mods switched on anywhere in the window, one combo
// for every skill the script uses, the zone and penalty templates, the analog functions and the
// colour function.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "blocks/writer.h"
#include "model/model.h"
#include "model/tables.h"

namespace kw::blocks {

// Appends the tail. Reads the switches and edits of the mods, UsedSkills and the combine
// indexes; changes nothing but the buffer.
void EmitModsAndSkillCombos(const Model& model, script::Writer& out);

// The combos of skill 47 (FOUR_TOUCH_TURN_cmb) and skill 48 (SKILLED_BRIDGE_cmb), each followed
// by an empty line.
void EmitFourTouchTurnCombo(script::Writer& out);
void EmitSkilledBridgeCombo(script::Writer& out);

// "int tap;" and ONE_TAP, the double-tap window that the main blocks use: it keeps `tap` TRUE
// for time_to_dblclick milliseconds.
void EmitOneTap(script::Writer& out);

// The combo DRIVEN_SHOT of the low driven shot (the caller tests led_DrivenShot): the finesse
// variant while cyAdvLed9 is on, otherwise the plain variant while cyAdvLed10 is on, otherwise
// nothing. The text of CurvyEditLowDriven is spliced as typed; the script subtracts the 140.
struct DrivenShotOptions {
    // The single-purpose scripts' finesse variant: it opens with the Finesse test in place of the
    // finesse and player-run presses, and its second player-run press adds the finesse button
    // while Finesse holds.
    bool finesseTests = false;
};
void EmitDrivenShotCombo(const Model& model, script::Writer& out,
                         const DrivenShotOptions& options = {});

// DRIVEN_SHOT in its plain form (cyAdvLed10): finesse, player run and shot held for the
// CurvyEditLowDriven time, spliced as typed.
void EmitPlainDrivenShot(const Model& model, script::Writer& out);

// The analog function LA: the left stick (MOVE_X, MOVE_Y) set to (x, y).
void EmitLeftStickFunction(script::Writer& out);

// Whether a block's lines carry their trailing blanks.
enum class Padding { Widths, None };

// colorled, which the colour statements of the window's colour lists call: the function's six
// lines under a heading of two rules.
struct ColorFunctionOptions {
    bool heading = true;  // the shot-power script writes the function alone
    // The penalties and free-kicks scripts: {"//LED INDICATION", 57}.
    script::Ln title = {"//SKILLS LED INDICATION", 64};
    std::string_view indent = {};       // before each line; the shot-power script: one blank
    std::size_t width = 29;             // of the first five lines (the shot-power script: 54)
    std::size_t closeWidth = 41;        // of "}// func end" (the shot-power script: 54)
    Padding padding = Padding::Widths;  // the edition scripts write the lines without blanks
};
void EmitColorFunction(script::Writer& out, const ColorFunctionOptions& options = {});

// BRIDGE_DRIBBLE, the bridge dribble of the ledBridge mod, followed by an empty line.
void EmitBridgeDribbleCombo(script::Writer& out);

// The skill ids 1..49 whose combos the tail writes (index = id; index 0 is never set): an id
// counts when its UsedSkills slot holds that id. The skill named by the combine block counts
// too (CombineIdx3 while ledCombine3 is on, CombineIdx4 while ledCombine4 is on), so that the
// combo which MENU_COMBINE starts stands in every script that carries MENU_COMBINE, whichever
// generator wrote it.
std::array<bool, 50> SkillsInTail(const Model& model);

}  // namespace kw::blocks
