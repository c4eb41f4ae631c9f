// The right-stick tab's script: skill moves on flicks of the right stick in one of three modes
// (while a modifier is held, switched on and off by a double tap, always), two skills on extra
// buttons and, on request, the instant-skill slots. The block itself is shared with the Elite
// only-paddles script (right_stick_block.h).
#include <array>
#include <string>
#include <string_view>

#include "blocks/frame.h"
#include "blocks/mods_combos.h"
#include "data/controls.h"
#include "generators/current/right_stick_block.h"
#include "generators/current/sections.h"
#include "program/session.h"

namespace kw::current {

namespace {

using script::Writer;
using text::Blanks;
using text::Pad;
using text::Rule;

// The words RIGHT STICK in block letters, eight lines of 101 characters.
void WriteRightStickBanner(Writer& out) {
    // Built once on first use. The loop below writes each row with 101 as its width argument, so
    // every row is treated the same however long its text is.
    static const std::array<std::string_view, 8> kDrawing = {
        R"( $$$$$$$\  $$$$$$\  $$$$$$\  $$\   $$\ $$$$$$$$\     $$$$$$\  $$$$$$$$\ $$$$$$\  $$$$$$\  $$\   $$\)",
        R"( $$  __$$\ \_$$  _|$$  __$$\ $$ |  $$ |\__$$  __|   $$  __$$\ \__$$  __|\_$$  _|$$  __$$\ $$ | $$  |)",
        R"( $$ |  $$ |  $$ |  $$ /  \__|$$ |  $$ |   $$ |      $$ /  \__|   $$ |     $$ |  $$ /  \__|$$ |$$  /)",
        R"( $$$$$$$  |  $$ |  $$ |$$$$\ $$$$$$$$ |   $$ |      \$$$$$$\     $$ |     $$ |  $$ |      $$$$$  /)",
        R"( $$  __$$<   $$ |  $$ |\_$$ |$$  __$$ |   $$ |       \____$$\    $$ |     $$ |  $$ |      $$  $$<)",
        R"( $$ |  $$ |  $$ |  $$ |  $$ |$$ |  $$ |   $$ |      $$\   $$ |   $$ |     $$ |  $$ |  $$\ $$ |\$$\)",
        R"( $$ |  $$ |$$$$$$\ \$$$$$$  |$$ |  $$ |   $$ |      \$$$$$$  |   $$ |   $$$$$$\ \$$$$$$  |$$ | \$$\)",
        R"( \__|  \__|\______| \______/ \__|  \__|   \__|       \______/    \__|   \______| \______/ \__|  \__|)",
    };
    out.line("/*");
    for (std::string_view line : kDrawing) out.line(line, 101);
    out.line("*/");
    out.line("//" + Rule('=', 100));
}

// The words Instant Skill, written when the instant skills are combined with the stick.
void WriteInstantBanner(Writer& out) {
    out.line("//" + Rule('=', 72));
    out.line("/* ");
    // The blank rows around the smaller drawing use the same width, 73, that
    // WriteInstantSkillDrawing gives each of its rows.
    out.blanks(73);
    WriteInstantSkillDrawing(out);
    out.blanks(73);
    out.blanks(73);
    out.line(" */");
    out.line("//" + Rule('=', 72));
}

// The four flick flags are declared every time, even with no stick skill selected. WriteFlickPart
// always writes the reset rows that assign all four, whichever directions have skills. Temp and
// the instant slot flags are declared only under the same switches that write the code using them.
void WriteOwnVariables(Model& model, Writer& out) {
    if (On(model, controls::right_stick::DisableWhileHeld)) out.line("int Temp;", 10);
    if (Checked(model, controls::right_stick::CombineWithInstantSkills))
        WriteInstantSlotVariables(model, out);
    out.line("int flick_up;", 14);
    out.line("int flick_d;", 14);
    out.line("int flick_l;", 14);
    out.line("int flick_r;", 13);
}

}  // namespace

// Regenerates the whole right-stick script into the shared script buffer, then copies it. The
// sections are written in one fixed order: opening, banners, declarations and variables, the main
// block, then the combos. Each Write call checks its own switches and writes nothing when they are
// off, so the order can stay fixed.
KW_COMMAND(GenerateRightStickScript) {
    Model& model = session.model();
    // The instant skills are marked only when they are combined with the stick, which is the same
    // check that later writes their slot variables and slots.
    MarkSkills(model, controls::right_stick::Skills);
    if (Checked(model, controls::right_stick::CombineWithInstantSkills))
        MarkSkills(model, controls::instant::Skills);

    Control& buffer = model.at(blocks::kScriptBuffer);
    Writer out(buffer);
    // The buffer is cleared first, so running the command again replaces the previous script
    // instead of adding to it.
    out.clear();
    WriteOpening(session, out,
                 {.headerRule = blocks::HeaderRule::None,
                  .afterNotice = {BlankLine(71), "//" + Rule('=', 100)},
                  .afterBanner = {"//" + Rule('=', 100)}});
    WriteRightStickBanner(out);
    if (Checked(model, controls::right_stick::CombineWithInstantSkills)) WriteInstantBanner(out);

    // Every declaration and variable has to come before WriteMainOpening, because the lines inside
    // main read them.
    WriteDeclarations(model, out);
    blocks::EmitButtonLayoutAndSkillList(model, out);
    WriteCelebrationDeclarations(model, out);
    WriteFixedVariables(model, out);
    WriteOwnVariables(model, out);
    WriteFinesseVariable(model, out);
    WriteShotPowerAndTwoScriptsSlot(model, out);
    // Everything from here down to WriteMainClosing is written inside main's braces.
    WriteMainOpening(model, out);

    WriteVmSpeed(model, out);
    blocks::EmitLeftStickSensitivity(model, out);
    WriteFullPower(model, out);
    WriteChipShot(model, out);
    WriteCelebrations(model, out);
    WriteBridge(model, out);
    WriteDefense(model, out);
    WriteSprintFaster(model, out);
    WriteOpenUp(model, out);
    WriteTwoScripts(model, out);
    WriteTimedFinish(model, out);
    WriteTimedFinesse(model, out);
    WriteFinessePowerRestriction(model, out);
    WriteLedColorIndication(model, out, {.rightStickColour = true});
    WritePenaltyToggle(model, out);
    WriteFreeKickToggle(model, out);
    WriteLowDrivenShot(model, out);
    WriteShotPowerSwitch(model, out);
    WriteZone(model, out);

    // The mode block is called with default options, which give the right-stick script's form: the
    // RightStick flick text, instant slots allowed, and the on/off toggle written inside the
    // block.
    WriteRightStickBlock(model, out);
    WriteStickExtraButtons(model, out);

    WriteStartSensitivity(model, out);
    WriteExtraButtons(model, out);
    WriteFinishingMains(model, out);
    out.line("    // all Skills mode", 38);
    WriteMainClosing(model, out);
    // The combos come after WriteMainClosing, because that call ends main and writes the COMBO
    // BLOCKS heading.
    blocks::EmitModsAndSkillCombos(model, out);

    // The finished buffer is handed to CopyScript together with kCopySkillGenerate.
    blocks::CopyScript(session, buffer, blocks::kCopySkillGenerate);
}

}  // namespace kw::current
