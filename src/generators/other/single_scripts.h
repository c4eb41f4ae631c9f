// The pieces that the single-purpose scripts of the penalties, free-kicks and shot tabs share:
// their title block, the opening of their main block, the penalty switch that the penalties
// script ends its main block with and the free-kicks script adds, the "COMBO BLOCKS" banner, the
// colour function under its heading, and the timed-finishing combos with the names they need.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "blocks/writer.h"
#include "model/model.h"

namespace kw::single {

using script::Ln;

// A title block of twelve lines, each padded to 38 characters unless its row says otherwise:
// the opening line, the title, blank lines of 39 and 38, "    game   :" and the game, a blank
// line, the author line, two blank lines, the closing line and two blank lines.
struct TitleBlock {
    Ln open;
    Ln title;
    std::string_view game;
    Ln close;
};
void WriteTitleBlock(script::Writer& out, const TitleBlock& title);

// The stick defines: normal while led_SkillsStick is on, otherwise swapped.
void WriteStickDefines(const Model& model, script::Writer& out);

// The opening of a main block without a banner: N blanks, "main {" padded to N, N blanks.
void WritePlainMainOpening(script::Writer& out, std::size_t width);

// The penalty switch: holding L1 and pressing OPTIONS turns the penalty mod on and off, and
// fPenalties runs while it is on. The penalties script closes its main block after it ("}//end
// of main block"); the free-kicks script keeps the main block open and writes a blank line of 52
// there. Then three rules and blank lines.
enum class AfterPenaltySwitch { CloseMain, KeepMainOpen };
void WritePenaltySwitch(Model& model, script::Writer& out, AfterPenaltySwitch after);

// "}// end of main block" (53) after blank lines of the given widths, then the "COMBO BLOCKS"
// banner of four lines of 54 characters.
void WriteMainEndAndComboBanner(script::Writer& out, std::initializer_list<std::size_t> blanks);

// colorled under the heading "//LED INDICATION", as the penalties and free-kicks scripts write it.
void WriteLedIndicationFunction(script::Writer& out);

// --- timed finishing ----------------------------------------------------------------------------
// The timed finesse finish steers the stick through right_on and LA, which only the skill scripts
// declare otherwise: these scripts declare them in the same form while led_TimedFinesse is on.

// "int right_on ;" while led_TimedFinesse is on.
void WriteTimedFinesseVariable(const Model& model, script::Writer& out);

// The timed-finish combo (by its switches), and while led_TimedFinesse is on the timed finesse
// finish followed by LA.
void WriteTimedFinishingCombos(const Model& model, script::Writer& out);

}  // namespace kw::single
