// The expected lines that the single-purpose scripts (penalties, free kicks, timed finishing,
// shot power) share, written out for the tests.
#pragma once

#include <string>
#include <string_view>

#include "model/model.h"
#include "support/script_compare.h"

namespace kw::test {

// "//" and hyphens, n characters in all.
std::string RuleN(std::size_t n);

// The title block: the opening line, the title, 39 and 38 blanks, "    game   :" + game, 38
// blanks, the author line, two lines of 38 blanks, the closing line, two lines of 38 blanks; each
// line 38 characters unless its own width is given.
Lines TitleBlock(const std::string& open, std::size_t openWidth, const std::string& title,
                 std::size_t titleWidth, const std::string& game, const std::string& close,
                 std::size_t closeWidth);

// 66 slashes, "// YOUR BUTTON LAYOUT " and the seven layout defines, from the choices' buttons.
Lines SevenLayoutDefines(const Model& model);

// The four stick defines, normal or after "// STICKS WAS SWITCHED".
Lines StickDefines(bool normal);

// The five CurrentSlot lines (28 characters each).
Lines TwoScriptsSlot();

// The three two-scripts lines of the main block, loading the next or the previous slot.
Lines TwoScriptsLines(const Model& model, bool first);

// The penalty switch, from its 50 blanks down to the second line of 51 blanks.
Lines PenaltySwitch();

// Rule 64, "//LED INDICATION" (57), rule 64 and colorled.
Lines LedIndicationFunction();

// The timed-finish lines: press-sensitive (plain or ruled) or instant.
Lines TimedFinishPress(const Model& model, bool ruled);
Lines TimedFinishInstant();

// The timed finesse finish lines, started by its own button or by finesse and shot.
Lines TimedFinesseCustom(const Model& model);
Lines TimedFinesseDefault();

// The LED colour heading (two lines of 37).
Lines LedColourHeading();

// "}// end of main block" (53) and the COMBO BLOCKS banner of 54.
Lines MainEndAndComboBanner();

// DRIVEN_SHOT as the single-purpose scripts write it, finesse or plain, with the low driven shot
// power as the script writes it.
Lines SingleDrivenShot(bool finesse, const std::string& time);

}  // namespace kw::test
