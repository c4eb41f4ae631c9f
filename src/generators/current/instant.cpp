// The instant-skills tab's script: while the modifier is held, each slot's buttons start its
// skill at once, to the left or to the right (slots 1 to 3) or without a side (slot 4).
#include <string>

#include "blocks/frame.h"
#include "blocks/mods_combos.h"
#include "data/controls.h"
#include "generators/current/sections.h"
#include "program/session.h"

namespace kw::current {

namespace {

using script::Writer;
using text::Rule;

// The title: the words Instant Skill in block letters inside a comment.
void WriteTitle(Writer& out) {
    out.blanks(73);
    out.line("//" + Rule('-', 71));
    out.blanks(73);
    out.line("/* ");
    out.blanks(73);
    out.blanks(73);
    WriteInstantSkillDrawing(out);
    out.blanks(73);
    out.blanks(73);
    out.line(" */");
}

}  // namespace

KW_COMMAND(GenerateInstantSkillsScript) {
    Model& model = session.model();
    MarkSkills(model, controls::instant::Skills);

    Control& buffer = model.at(blocks::kScriptBuffer);
    Writer out(buffer);
    out.clear();
    WriteOpening(session, out);
    WriteTitle(out);

    WriteDeclarations(model, out);
    blocks::EmitButtonLayoutAndSkillList(model, out);
    WriteCelebrationDeclarations(model, out);
    WriteFixedVariables(model, out, {.skill = false, .onOffMods = false});
    WriteInstantSlotVariables(model, out);
    WriteFinesseVariable(model, out);
    WriteShotPowerAndTwoScriptsSlot(model, out);
    WriteMainOpening(model, out);

    WriteVmSpeed(model, out);
    blocks::EmitLeftStickSensitivity(model, out);
    WriteFullPower(model, out);
    WriteChipShot(model, out);
    WriteSprintFaster(model, out);
    WriteDefense(model, out);
    WriteTwoScripts(model, out);
    WriteCelebrations(model, out);
    WriteBridge(model, out, {.secondTapBlank = 39});
    WriteTimedFinish(model, out);
    WriteTimedFinesse(model, out);
    WriteFinessePowerRestriction(model, out);
    WriteLedColorIndication(model, out);
    WritePenaltyToggle(model, out);
    WriteLowDrivenShot(model, out);
    WriteShotPowerSwitch(model, out, {.releaseOnFourLines = true});
    WriteZone(model, out);
    WriteFreeKickToggle(model, out, {.toggle = {"    if(onoff_FK) { f_FREE_KICK (); }", 51}});
    WriteOpenUp(model, out);

    // The instant-skill block runs while the modifier is held.
    out.blanks(57);
    out.blanks(40);
    out.line("    if(get_val(MODIFIER)){//" + Rule('-', 40));
    out.blanks(69);
    WriteInstantSlots(model, out);
    WriteStartSensitivity(model, out);
    WriteExtraButtons(model, out);
    out.line("    } ");

    WriteFinishingMains(model, out);
    WriteMainClosing(model, out);
    blocks::EmitModsAndSkillCombos(model, out);
    blocks::CopyScript(session, buffer, blocks::kCopySkillGenerate);
}

}  // namespace kw::current
