// The Elite controller's use-modifiers script: up to three modifier buttons, each a bank of four
// paddle skills (PaddleSkills rows 1 to 3); while a modifier is held a paddle press runs that
// bank's skill. Two additional buttons run one more skill each on a double tap.
#include "blocks/frame.h"
#include "blocks/mods_combos.h"
#include "data/controls.h"
#include "generators/current/elite.h"
#include "generators/current/elite_pieces.h"
#include "generators/current/sections.h"

namespace kw::current {

namespace {

using script::Writer;
using text::Rule;

// The two banner rows name the controller and then the mode, so a reader of the generated script
// can tell this use-modifiers script from the other two Elite scripts.
void WriteTitle(Writer& out) {
    out.rows({
        R"(//==============   XBOX ONE Elite Controller ==================\\)",
        "//" + Rule('-', 71),
        script::BlankLine(73),
        R"(//==\\//==\\//==        USE MODIFIERS      ==//==\\//==\\//==)",
        "//" + Rule('-', 71),
        script::BlankLine(73),
    });
}

// The two additional skills are named whether or not their buttons are in use.
void WriteAdditionalSkillComments(Model& model, Writer& out) {
    // Three marker rows head the list, then one row with each additional skill's name, split by a
    // single marker row.
    out.rows({{R"(///\)", 62}, {R"(///\ Aditional Skills)", 62}, {R"(///\)", 62}});
    out.line(R"(///\ )" + SkillName(model, controls::elite::LeftAdditionalSkill));
    out.line(R"(///\)", 62);
    out.line(R"(///\ )" + SkillName(model, controls::elite::RightAdditionalSkill));
}

// Blue while no modifier is held; the switchable shot power's colours take the LED instead.
void WriteDefaultColour(Model& model, Writer& out) {
    out.blanks(66);
    if (!Checked(model, controls::shot_restriction::AddShotPower))
        out.line("           colorled(2,0,0,0);   //  Blue", 41);
    out.blanks(66);
    out.blanks(66);
}

}  // namespace

// Everything is written into the hidden script buffer; the tab's generate command copies that
// buffer after this returns.
void GenerateEliteModifiersScript(Session& session) {
    Model& model = session.model();
    // The rows are inclusive, so 1 to 3 marks the three modifier banks and leaves row 0, the
    // only-paddles row, unmarked.
    MarkPaddleSkills(model, 1, 3);
    MarkAdditionalSkills(model);

    // Clearing first means each call rewrites the whole script rather than adding to the previous
    // one.
    Writer out(model.at(blocks::kScriptBuffer));
    out.clear();
    WriteOpening(session, out,
                 {.afterNotice = {BlankLine(71), BlankLine(71), BlankLine(71)},
                  .afterBanner = {BlankLine(71), BlankLine(73)}});
    WriteTitle(out);
    WriteBankComments(model, out);
    WriteAdditionalSkillComments(model, out);

    // The double-tap time is read from the edition16 tab's DoubleClickTime edit.
    WriteDeclarations(model, out, {.doubleClickEdit = controls::edition16::DoubleClickTime});
    blocks::EmitButtonLayoutAndSkillList(model, out);
    WriteCelebrationDeclarations(model, out);
    WriteFixedVariables(model, out, {.leadingBlankLines = 2});
    WriteFinesseVariable(model, out);
    WriteShotPowerAndTwoScriptsSlot(model, out, {}, {.leadingBlank = false});
    WriteMainOpening(model, out, {.leadingBlank = false});

    WriteVmSpeed(model, out);
    blocks::EmitLeftStickSensitivity(model, out);
    WriteCelebrations(model, out, {.rowsFromPicks = true});
    // Unlike the only-paddles script, the bridge here carries a comment naming the sprint button
    // as the double click.
    WriteBridge(model, out,
                {.doubleClickComment = {"      //   double click : Sprint Button );", 47},
                 .secondTapBlank = 43});
    WriteDefense(model, out);
    WriteTwoScripts(model, out);
    WritePenaltyToggle(model, out);
    WriteFreeKickToggle(model, out, {.toggle = {"    if(onoff_FK) { f_FREE_KICK (); }", 51}});
    WriteTimedFinish(model, out);
    WriteTimedFinesse(
        model, out,
        {.defaultStart = {"    if(get_val(FinesseShot) && !get_val(PaceCtrol) ){", 54}});
    WriteLowDrivenShot(model, out, {.closingBlankLines = 1});
    WriteShotPowerSwitch(model, out,
                         {.releaseLeading = 20,
                          .releaseTrailing = 0,
                          .blankAfterRelease = false,
                          .restrictionForm = {.shortComment = true, .sprintLineWidth = 50}});
    // Three blank rows of width 48 separate the shot power switch from the finesse power
    // restriction.
    out.rows({script::BlankLine(48), script::BlankLine(48), script::BlankLine(48)});
    WriteFinessePowerRestriction(model, out);

    // Every section written from here up to WriteAllModsClosing sits inside the switch of all
    // skills.
    WriteAllModsSwitch(out);
    WriteOpenUp(model, out);
    WriteAdditionalSkills(model, out);
    WriteDefaultColour(model, out);
    WriteZone(model, out, {.stickIndent = 4, .widths = {66, 65, 64, 64, 64, 64, 64, 66, 38}});
    // The banks are written in their modifier form, one bank per held modifier.
    WriteBanks(model, out, BankScript::Modifiers);
    WritePaddleSafeguards(model, out);
    WriteExtraButtons(model, out);
    // Pass limits are left out here, and this script writes no separate pass-limits main either.
    WriteFinishingMains(model, out, {.passLimits = false});
    WriteAllModsClosing(out);

    WriteMainClosing(model, out);
    out.line("//" + Rule('=', 59), 62);
    // The mods and skill combos follow the closing of main and a rule of 59 equals signs.
    blocks::EmitModsAndSkillCombos(model, out);
}

}  // namespace kw::current
