// The Elite controller's only-paddles script: each back paddle runs one skill directly
// (PaddleSkills row 0), with the additional double-tap buttons, a switch of all skills on VIEW
// and A, and, when ChkBoxCombine is ticked, the right-stick tab's flick skills in the same script.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "blocks/finishing.h"
#include "blocks/frame.h"
#include "blocks/mods_combos.h"
#include "data/controls.h"
#include "generators/current/elite.h"
#include "generators/current/elite_pieces.h"
#include "generators/current/right_stick_block.h"
#include "generators/current/sections.h"

namespace kw::current {

namespace {

using script::Writer;
using text::Blanks;
using text::Cat;
using text::Rule;

// Row 0 of PaddleSkills is the only-paddles row; the same constant is used to mark the skills and
// to read each paddle's skill.
constexpr int kOnlyPaddlesRow = 0;

// The right-stick skills join this script while the right-stick tab's ChkBoxCombine is visible
// and ticked.
bool CombinedWithRightStick(const Model& model) {
    // A ticked box that is hidden does not count, so the right-stick skills stay out unless the
    // box is shown as well as ticked.
    return model.visible(controls::right_stick::CombineWithPaddles) &&
           Checked(model, controls::right_stick::CombineWithPaddles);
}

void WriteTitle(Writer& out) {
    out.rows({
        "//" + Rule('=', 13) + "  XBOX ONE Elite Controller   " + Rule('=', 15) + R"(\\)",
        R"(//==\\//==\\//==        ONLY PADDLES      ==//==\\//==\\//==)",
        "//" + Rule('-', 71),
        script::BlankLine(73),
    });
}

// Each paddle with the skill its combo shows (the only-paddles row in this mode).
void WritePaddleComments(Model& model, Writer& out) {
    // Each row is the paddle's own comment prefix, the name of the skill in its combo, and a
    // closing marker.
    for (const Paddle& paddle : Paddles())
        out.line(Cat(paddle.comment, SkillName(model, paddle.nameCombo), "//\\"));
}

void WriteFlickVariables(Model& model, Writer& out) {
    // The four flick variables are declared only when the right-stick block that uses them is
    // written, under the same test.
    if (!CombinedWithRightStick(model)) return;
    out.rows(
        {{"int flick_up;", 14}, {"int flick_d;", 14}, {"int flick_l;", 14}, {"int flick_r;", 13}});
}

// Each paddle runs its skill on one press (led_TapBtn on) or on a double tap.
void WritePaddles(Model& model, Writer& out) {
    static constexpr std::array<std::pair<std::string_view, std::size_t>, 4> kHeadings = {{
        {"      // Paddle Right 1", 39},
        {"      // Paddle Right 2", 39},
        {"      // Paddle Left 1", 38},
        {"      // Paddle Left 2", 38},
    }};
    // Followed directly by the run statement.
    static constexpr std::array<std::string_view, 4> kOnePress = {
        "      if (event_press(XB1_PR1)){  right_on = 1;",
        "      if (event_press(XB1_PR2)){ right_on = 1;",
        "      if (event_press(XB1_PL1)){ right_on = 0;",
        "      if (event_press(XB1_PL2)){  right_on = 0;",
    };
    // The blank line after the double-tap lines: 43 wide, 42 for left 2.
    static constexpr std::array<std::size_t, 4> kAfterDoubleTap = {43, 43, 43, 42};

    // A rule of 73 slashes opens the paddle block.
    out.line(Rule('/', 73));
    // The index ties each entry of Paddles() to kHeadings, kOnePress and kAfterDoubleTap, which
    // hold four entries each in the order right 1, right 2, left 1, left 2.
    for (std::size_t i = 0; i < Paddles().size(); ++i) {
        const Paddle& paddle = Paddles()[i];
        // Every heading after the first gets a blank row of width 48 in front of it.
        if (i > 0) out.blanks(48);
        out.line(kHeadings[i].first, kHeadings[i].second);
        out.line(Blanks(6) + "//" + Rule('-', 62), 70);
        const std::int32_t id = PaddleSkill(model, kOnlyPaddlesRow, paddle);
        // A paddle with no skill (id 0 or below) keeps its heading and rule but gets no run line
        // and no closing rule.
        if (id <= 0) continue;
        const std::string& statement = PaddleRunStatement(model, id, paddle.nameCombo);
        if (On(model, controls::elite::PaddlesOnOnePress)) {
            // In one-press form the whole handler is a single line: the press test, right_on set
            // to 1 for right paddles or 0 for left ones, then the run statement.
            out.line(std::string(kOnePress[i]) + statement);
            continue;
        }
        // Otherwise the double-tap form sets right_on from the paddle's rightOn.
        WriteDoubleTap(out, DoubleTapForm::Paddles, paddle.id, paddle.rightOn, statement);
        out.blanks(kAfterDoubleTap[i]);
        // Only the first paddle, right 1, gets an extra blank row of width 54 after its double
        // tap.
        if (i == 0) out.blanks(54);
        out.line(Blanks(6) + "//" + Rule('-', 62), 71);
    }
}

// The right-stick tab's block in this script's own form, ended by its own comment line.
void WriteRightStickSkills(Model& model, Writer& out) {
    if (!CombinedWithRightStick(model)) return;
    // The right-stick block is written in the Elite paddles flick form, without instant skills,
    // and closed by its own end-of-modifier line.
    WriteRightStickBlock(model, out,
                         {.flicks = FlickText::ElitePaddles,
                          .instantSkills = false,
                          .alwaysOnClosing = {"    }// end of modifier button", 32},
                          .onOffBlankLine = false,
                          .onOffToggleInBlock = false});
    WriteStickExtraButtons(model, out, {.firstDoubleTapInSecondForm = true});
    out.line("     //--- END OF RIGHT STICK SKILLS", 40);
}

}  // namespace

void GenerateElitePaddlesScript(Session& session) {
    Model& model = session.model();
    // Only row 0 is marked, since first and last are both kOnlyPaddlesRow.
    MarkPaddleSkills(model, kOnlyPaddlesRow, kOnlyPaddlesRow);
    // The right-stick skills are marked only under the same condition that writes their flick
    // variables and block, so UsedSkills matches the script.
    if (CombinedWithRightStick(model)) MarkSkills(model, controls::right_stick::Skills);
    MarkAdditionalSkills(model);

    Writer out(model.at(blocks::kScriptBuffer));
    out.clear();
    WriteOpening(session, out,
                 {.afterNotice = {BlankLine(71), BlankLine(71)},
                  .afterBanner = {BlankLine(73), BlankLine(73)}});
    WriteTitle(out);
    WritePaddleComments(model, out);
    WriteUnmapping(out);

    // Unlike the use-modifiers script, this one also asks for the delay defines.
    WriteDeclarations(
        model, out,
        {.doubleClickEdit = controls::edition16::DoubleClickTime, .delayDefines = true});
    blocks::EmitButtonLayoutAndSkillList(model, out);
    WriteCelebrationDeclarations(model, out);
    WriteFlickVariables(model, out);
    WriteFixedVariables(model, out, {.leadingBlankLines = 2});
    WriteFinesseVariable(model, out);
    WriteShotPowerAndTwoScriptsSlot(model, out, {}, {.leadingBlank = false});
    out.blanks(47);
    WriteMainOpening(model, out, {.trailingBlank = false});

    WriteVmSpeed(model, out);
    blocks::EmitLeftStickSensitivity(model, out);
    WriteSprintFaster(model, out);
    WriteFullPower(model, out);
    WriteChipShot(model, out);
    WriteCelebrations(model, out, {.rowsFromPicks = true});
    // The bridge's run line clears right_on before it runs BRIDGE_DRIBBLE.
    WriteBridge(model, out,
                {.secondTapBlank = 39,
                 .runLine = "                  right_on = 0;combo_run(BRIDGE_DRIBBLE);"});
    WriteDefense(model, out);
    WriteTwoScripts(model, out);
    WriteTimedFinesse(model, out);
    WriteFinessePowerRestriction(model, out);
    WriteLedColorIndication(model, out);
    WritePenaltyToggle(model, out);
    WriteFreeKickToggle(model, out,
                        {.opening = {{"\t    //" + Rule('-', 41), 50},
                                     {" \t  // hold L1/LB and press SHARE/VIEW", 49},
                                     {"\t    if(get_val(PS4_L1)){", 51}},
                         .toggle = {"    if(onoff_FK) { f_FREE_KICK ();  }", 50}});
    WriteLowDrivenShot(model, out);
    WriteShotPowerSwitch(model, out,
                         {.releaseLeading = 10,
                          .releaseTrailing = 0,
                          .blankAfterRelease = false,
                          .restrictionForm = {.shortComment = true}});

    // The right stick's on/off double tap stands outside the switch of all skills, so that it
    // switches the skills back on too.
    if (CombinedWithRightStick(model)) WriteOnOffToggle(model, out);
    // Holding VIEW and pressing A flips OnOffMods, and A is then set to 0; the sections up to
    // WriteAllModsClosing sit inside this switch.
    WriteAllModsSwitch(
        out, {.leadingBlanks = {48, 64, 61},
              .comment = {"      // ON / OFF All Skills   hold VIEW/SHARE and press A/CROSS", 92},
              .hold = {"      if(get_val(XB1_VIEW)){", 62},
              .toggle = {"         if(event_press(XB1_A))OnOffMods=!OnOffMods;" + Blanks(1)},
              .release = {"         set_val(XB1_A,0);", 50}});
    // The zone is indented deeper here (8, stick 12, calculation 13) than in the use-modifiers
    // script.
    WriteZone(model, out,
              {.indent = 8,
               .stickIndent = 12,
               .calcIndent = 13,
               .widths = {70, 69, 68, 72, 72, 72, 68, 70, 38}});
    WriteAdditionalSkills(model, out);
    WritePaddles(model, out);
    // A blank row, a rule of width 71 and another blank row close off the paddle block.
    out.rows(
        {script::BlankLine(42), {Blanks(6) + "//" + Rule('-', 62), 71}, script::BlankLine(42)});
    WriteOpenUp(model, out);
    // The right-stick skills come after the paddles and open-up sections, still inside the switch
    // of all skills.
    WriteRightStickSkills(model, out);
    WriteStartSensitivity(model, out);
    out.rows({script::BlankLine(48), script::BlankLine(48)});
    WriteExtraButtons(model, out);
    WritePaddleSafeguards(model, out);
    // Pass limits are kept out of the finishing mains here because they are emitted as their own
    // main after the switch closes.
    WriteFinishingMains(model, out, {.passLimits = false});
    // Here the switch is closed with a commented closing line and a trailing blank row.
    WriteAllModsClosing(out, {.closing = {"     }// ON / OFF mods", 48}, .trailingBlank = true});
    blocks::EmitPassLimitsMain(model, out);

    WriteMainClosing(model, out);
    // A blank row of width 64 separates the closing of main from the mods and skill combos.
    out.blanks(64);
    blocks::EmitModsAndSkillCombos(model, out);
}

}  // namespace kw::current
