// The shot-power script of the shot-restriction tab: four shot powers with their LED colours,
// picked with the D-pad while a switch button is held; a shot is released once it has been held
// for the chosen power, with the finesse-shot limit and the low driven shot by their switches.
// The script stays in the hidden buffer after it has been copied.
#include <string>

#include "blocks/frame.h"
#include "blocks/mods_combos.h"
#include "data/controls.h"
#include "generators/current/sections.h"
#include "program/session.h"

namespace kw::single {
namespace {

using script::Writer;
using text::Blanks;
using text::Rule;

// The start power and its colour: the script starts at the first power with its colour shown.
void WriteVariablesAndInit(Model& model, Writer& out) {
    const std::string power = Number(model, controls::shot_restriction::UpPower);
    out.line(Rule('/', 66));
    out.line("// variables", 13);
    current::WriteFinesseVariable(model, out);
    out.line("int ShootPower    = " + power + "; // Shot Power" + Blanks(2));
    out.blanks(43);
    out.line("init {");
    out.line("     ShootPower = " + power + ";" + Blanks(2));
    out.line("    " + ColourStatement(model, controls::shot_restriction::UpColour) + "  //  " +
             ColourName(model, controls::shot_restriction::UpColour));
    out.line("}");
}

}  // namespace

KW_COMMAND(GenerateShotPowerScript) {
    Model& model = session.model();
    for (controls::Name colour : controls::shot_restriction::Colours)
        if (model.itemIndex(colour) < 0) model.at(colour).itemIndex = 0;

    Control& buffer = model.at(blocks::kScriptBuffer);
    Writer out(buffer);
    out.clear();
    blocks::EmitHeader(session, out);
    blocks::EmitCelebrationsNoticeBox(out);
    blocks::EmitButtonLayout(model, out, blocks::LayoutDefines::WithoutPassAndModifier);
    WriteVariablesAndInit(model, out);

    out.line("main {// main block start", 90).blanks(90);
    current::WriteLowDrivenShot(model, out);
    // The switch, and the shot held no longer than ShootPower with sprint cancelled meanwhile.
    current::WriteShotPowerSwitch(model, out,
                                  {.always = true,
                                   .leadingBlank = false,
                                   .releaseOnFourLines = true,
                                   .fourLineWidths = {42, 41, 40, 41},
                                   .blankBeforeLine7 = 41,
                                   .close = {"     }", 9},
                                   .blankAfterClose = false,
                                   .restrictionForm = {.shortComment = true,
                                                       .sprintLineWidth = 56,
                                                       .sprintLineFirst = true,
                                                       .rule = {"    //" + Rule('-', 77), 84},
                                                       .close = {"    }", 78},
                                                       .closingBlankLine = 78}});
    current::WriteFinessePowerRestriction(model, out,
                                          {.comment = {"    //  Finesse Power Restriction", 87},
                                           .test = {"\tif (get_val(FinesseShot) ) {", 82},
                                           .close = {"    }", 88}});
    out.line("}// main block end", 77);
    out.line("    " + Rule('/', 48), 54);
    out.line("    //  combo block and functions", 54);

    if (On(model, controls::button_layout::LowDrivenShot))
        blocks::EmitDrivenShotCombo(model, out, {.finesseTests = true});
    blocks::EmitColorFunction(out,
                              {.heading = false, .indent = " ", .width = 54, .closeWidth = 54});

    blocks::CopyScript(session, buffer, blocks::kCopyShotPower);
}

}  // namespace kw::single
