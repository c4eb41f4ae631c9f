/*
 * Appends the shared pieces of the single-purpose scripts to a script::Writer, row by row, so each
 * piece lands wherever the caller's sequence of calls puts it. Pieces that depend on a switch read
 * the model's on/off controls to pick their defines or skip their combos; the rest are fixed rows
 * whose number is the width each line is padded to.
 */
#include "generators/other/single_scripts.h"

#include "blocks/choices.h"
#include "blocks/frame.h"
#include "blocks/mods_combos.h"
#include "blocks/timed_finish.h"
#include "data/controls.h"
#include "generators/current/sections.h"

namespace kw::single {

using script::BlankLine;
using script::Writer;
using text::Blanks;
using text::Rule;

namespace {
// "//" and hyphens, N characters in all.
std::string RuleLine(std::size_t n) { return "//" + Rule('-', n - 2); }
}  // namespace

void WriteTitleBlock(Writer& out, const TitleBlock& title) {
    out.rows({
        title.open,
        title.title,
        BlankLine(39),
        BlankLine(38),
        {"    game   :" + std::string(title.game), 38},
        BlankLine(38),
        {"    author :Kickwright", 38},
        BlankLine(38),
        BlankLine(38),
        title.close,
        BlankLine(38),
        BlankLine(38),
    });
}

void WriteStickDefines(const Model& model, Writer& out) {
    blocks::EmitStickDefines(out, On(model, controls::button_layout::SkillsOnRightStick)
                                      ? blocks::Sticks::Normal
                                      : blocks::Sticks::Swapped);
}

void WritePlainMainOpening(Writer& out, std::size_t width) {
    out.blanks(width).line("main {", width).blanks(width);
}

void WritePenaltySwitch(Model& model, Writer& out, AfterPenaltySwitch after) {
    current::WritePenaltyToggle(model, out,
                                {.always = true, .leadingBlankLines = 1, .closingBlankLines = 2});
    out.line(after == AfterPenaltySwitch::CloseMain ? Ln{"}//end of main block", 44}
                                                    : BlankLine(52));
    // RuleLine(73) is "//" plus 71 hyphens; the second rule is three blanks before a 64-character
    // rule, 67 characters padded to 69.
    out.rows({
        RuleLine(73),
        {Blanks(3) + RuleLine(64), 69},
        BlankLine(52),
    });
}

void WriteMainEndAndComboBanner(Writer& out, std::initializer_list<std::size_t> blanks) {
    // One blank line per width, written before the closing brace; {52, 51, 51} writes three.
    for (std::size_t n : blanks) out.blanks(n);
    out.rows({
        {"}// end of main block", 53},
        {RuleLine(53), 54},
        {Rule('/', 53), 54},
        {"//////  COMBO BLOCKS  " + Rule('/', 31), 54},
        {Rule('/', 53), 54},
    });
}

void WriteLedIndicationFunction(Writer& out) {
    blocks::EmitColorFunction(out, {.title = {"//LED INDICATION", 57}});
}

void WriteTimedFinesseVariable(const Model& model, Writer& out) {
    if (On(model, controls::shot_restriction::TimedFinesse)) current::WriteRightOnVariable(out);
}

void WriteTimedFinishingCombos(const Model& model, Writer& out) {
    blocks::EmitTimedFinishCombo(model, out);
    // Under the same switch that WriteTimedFinesseVariable tests, so right_on is declared exactly
    // when the finesse finish that uses it is written.
    if (!On(model, controls::shot_restriction::TimedFinesse)) return;
    blocks::EmitTimedFinesseFinish(model, out);
    blocks::EmitLeftStickFunction(out);
}

}  // namespace kw::single
