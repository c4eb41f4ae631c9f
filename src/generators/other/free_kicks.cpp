// The free-kicks script: the free-kick mod, switched on and off by holding L1 and pressing SHARE,
// with the penalty mod (led_Penalty) and the timed-finish, timed-finesse and low-driven-shot mods
// of the shot tab added by their switches. Its button on the free-kick tab stays hidden; the
// command is complete all the same.
#include "blocks/frame.h"
#include "blocks/mods_combos.h"
#include "data/controls.h"
#include "generators/current/sections.h"
#include "generators/other/single_scripts.h"
#include "program/session.h"

namespace kw::single {
namespace {

using script::Writer;
using text::Blanks;

TitleBlock Title(bool penalty) {
    return {
        {"/*", 4},
        penalty ? Ln{"    ZOTA 22 FREE KICKS MOD v 1.0 & PENALTY MOD v 1.0", 53}
                : Ln{"    ZOTA 22 FREE KICKS MOD v 1.0", 38},
        "ZOTA 22",
        {" */", 3},
    };
}

// The LED colour lines and colorled: while the free-kick colours are on, or the penalty mod
// with its colours.
bool LedColours(const Model& model) {
    return On(model, controls::free_kicks::ColourIndication) ||
           (On(model, controls::penalties::PenaltyMod) &&
            On(model, controls::penalties::ColourIndication));
}

}  // namespace

KW_COMMAND(GenerateFreeKicksScript) {
    Model& model = session.model();
    Control& buffer = model.at(blocks::kScriptBuffer);
    Writer out(buffer);
    const bool penalty = On(model, controls::penalties::PenaltyMod);

    out.clear();
    WriteTitleBlock(out, Title(penalty));
    blocks::EmitButtonLayout(model, out, blocks::LayoutDefines::WithoutPassAndModifier);
    out.line("int LX,LY;", 10);
    WriteStickDefines(model, out);
    current::WriteFinesseVariable(model, out);
    WriteTimedFinesseVariable(model, out);
    current::WriteShotPowerAndTwoScriptsSlot(model, out, {.variable = false},
                                             {.leadingBlank = false});
    WritePlainMainOpening(out, 47);

    current::WriteTwoScripts(model, out);
    current::WriteLedColorIndication(model, out, {.freeKick = current::ModIn::Always});
    current::WriteTimedFinish(model, out, {.ruledPressSensitive = true});
    current::WriteTimedFinesse(model, out);
    current::WriteLowDrivenShot(model, out);
    if (penalty) WritePenaltySwitch(model, out, AfterPenaltySwitch::KeepMainOpen);
    current::WriteFreeKickToggle(
        model, out, {.toggle = {"     if(onoff_FK){ f_FREE_KICK (); }", 49}, .always = true});
    WriteMainEndAndComboBanner(out, {51});

    out.lines(model.lines(controls::free_kicks::ModTemplate));
    WriteTimedFinishingCombos(model, out);
    if (On(model, controls::button_layout::LowDrivenShot))
        blocks::EmitDrivenShotCombo(model, out, {.finesseTests = true});
    if (penalty) out.lines(model.lines(controls::penalties::ModTemplate));
    if (LedColours(model)) WriteLedIndicationFunction(out);

    blocks::CopyScript(session, buffer, blocks::kCopySingleScript);
}

}  // namespace kw::single
