// The Elite controller's switch-buttons script: holding the switch button XBOXElite_4 and
// pressing a bank button makes that bank active (switch_skills) until another bank is chosen;
// the paddles then run the active bank's skills (PaddleSkills rows 1 to 3). The paddles are
// unmapped from the game, and the script has no additional-skill buttons.
#include <array>
#include <string>
#include <string_view>

#include "blocks/frame.h"
#include "blocks/mods_combos.h"
#include "data/controls.h"
#include "generators/current/elite.h"
#include "generators/current/elite_pieces.h"
#include "generators/current/sections.h"

namespace kw::current {

namespace {

using script::Writer;
using text::Blanks;
using text::Cat;
using text::Rule;

void WriteTitle(Writer& out) {
    out.rows({
        R"(//==============   XBOX ONE Elite Controller  ==================\\)",
        "//" + Rule('-', 71),
        R"(//==\\//==\\//==        SWITCH BUTTONS        ==//==\\//==\\//==)",
        "//" + Rule('-', 71),
        script::BlankLine(73),
    });
}

// The variables of this script: Repeat while skill 2, 3 or 26 is used, and the active bank,
// bank 1 at the start.
void WriteOwnVariables(Model& model, Writer& out) {
    if (Used(model, 2) || Used(model, 3) || Used(model, 26)) out.line("int Repeat;", 50);
    out.line("int switch_skills = 1;", 61);
}

// While the switch button is held, a press of a bank button in use makes that bank the active
// one; the bank buttons do not reach the game meanwhile.
void WriteBankSelection(Model& model, Writer& out) {
    static constexpr std::array<std::string_view, 3> kBankButtons = {
        controls::elite::Bank1, controls::elite::Bank2, controls::elite::Bank3};
    out.line("      if ( get_val(" + Button(model, controls::elite::SwitchButton) + ")) {");
    for (std::size_t b = 0; b < kBankButtons.size(); ++b)
        if (model.itemIndex(kBankButtons[b]) > 0)
            out.line(Cat("          if(event_press(", Button(model, kBankButtons[b]),
                         ")) switch_skills = ", b + 1, ";", Blanks(1)));
    for (std::string_view bank : kBankButtons)
        if (model.itemIndex(bank) > 0)
            out.line(Cat("          set_val(", Button(model, bank), ",  0) ;", Blanks(1)));
    out.line("      }", 47);
    out.blanks(48);
}

}  // namespace

void GenerateEliteSwitchScript(Session& session) {
    Model& model = session.model();
    MarkPaddleSkills(model, 1, 3);
    // The additional skills have no trigger in this script, yet their combos are written.
    MarkAdditionalSkills(model);

    Writer out(model.at(blocks::kScriptBuffer));
    out.clear();
    WriteOpening(session, out,
                 {.afterNotice = {BlankLine(73), BlankLine(71), BlankLine(71)},
                  .afterBanner = {BlankLine(71), BlankLine(73), BlankLine(73)}});
    WriteTitle(out);
    WriteBankComments(model, out);
    WriteUnmapping(out);

    WriteDeclarations(
        model, out,
        {.doubleClickEdit = controls::edition16::DoubleClickTime, .delayDefines = true});
    blocks::EmitButtonLayoutAndSkillList(model, out);
    WriteCelebrationDeclarations(model, out);
    WriteFixedVariables(model, out, {.leadingBlankLines = 2});
    WriteOwnVariables(model, out);
    WriteFinesseVariable(model, out);
    WriteShotPowerAndTwoScriptsSlot(model, out, {}, {.leadingBlank = false});
    WriteMainOpening(model, out, {.leadingBlank = false});

    WriteVmSpeed(model, out);
    blocks::EmitLeftStickSensitivity(model, out);
    WriteOpenUp(model, out);
    WriteCelebrations(model, out, {.rowsFromPicks = true});
    WriteBridge(model, out, {.secondTapBlank = 41});
    WriteDefense(model, out);
    WriteTwoScripts(model, out, {.showLabel = false});
    WriteTimedFinish(model, out);
    WriteTimedFinesse(model, out);
    WritePenaltyToggle(model, out);
    WriteFreeKickToggle(model, out,
                        {.opening = {{"\t   //" + Rule('-', 41), 49},
                                     {"\t   // hold L1/LB and press SHARE/VIEW", 49},
                                     {"\t   if(get_val(PS4_L1)){", 50}},
                         .toggle = {"    if(onoff_FK) { f_FREE_KICK (); }", 51}});
    WriteLowDrivenShot(model, out, {.pressTrailingBlanks = 21, .closingBlankLines = 1});
    WriteShotPowerSwitch(model, out,
                         {.releaseLeading = 10,
                          .releaseTrailing = 4,
                          .blankAfterRelease = false,
                          .restrictionForm = {.shortComment = true, .sprintLineWidth = 48}});
    out.blanks(48);
    WriteFinessePowerRestriction(model, out);

    WriteAllModsSwitch(
        out, {.leadingBlanks = {48, 71, 72, 72},
              .comment = {"      // ON / OFF All Skills   hold XB Start and press A / CROSS", 72},
              .hold = {"      if(get_val(1)){", 71},
              .toggle = {"         if(event_press(19))OnOffMods=!OnOffMods;", 71}});
    WriteZone(model, out,
              {.indent = 10,
               .stickIndent = 14,
               .calcIndent = 15,
               .widths = {72, 71, 70, 74, 74, 74, 70, 72, 38}});
    WriteBankSelection(model, out);
    WriteBanks(model, out, BankScript::Switch);
    WriteExtraButtons(model, out);
    WritePaddleSafeguards(model, out);
    WriteFinishingMains(model, out, {.passLimits = false});
    WriteAllModsClosing(out, {.closing = {"     }// ON / OFF mods", 48}, .trailingBlank = true});

    WriteMainClosing(model, out);
    out.blanks(64);
    blocks::EmitModsAndSkillCombos(model, out);
}

}  // namespace kw::current
