// The tail of the edition-17 script: the double-tap window, the direction combo that starts the
// active skill, the low driven shot and the bridge dribble, the combos of the skills the script
// uses, the celebration template and the functions.
#include <string>

#include "blocks/choices.h"
#include "blocks/mods_combos.h"
#include "data/controls.h"
#include "generators/other/edition17.h"
#include "generators/other/editions.h"

namespace kw::editions {

using script::Writer;
using text::Blanks;
using text::Cat;
using text::Rule;

namespace {

// A slot's run line in the direction combo: its run statement, with a test of SKill in front
// for the items from 15 on.
std::optional<std::string> RunLine(const Model& model, std::int32_t item, std::int32_t id) {
    if (item <= 0) return std::nullopt;
    constexpr std::int32_t kLastSelfTesting = 14;
    const std::string guard = item > kLastSelfTesting ? Cat("if( SKill==", id, ")") : "";
    return Cat(Blanks(6), guard, model.item(controls::edition17::RunStatements, id));
}

// DRIVEN_SHOT as a finesse shot (cyAdvLed9), else as a plain one (cyAdvLed10).
void WriteDrivenShot(const Model& model, Writer& out) {
    if (!On(model, controls::button_layout::LowDrivenShot)) return;
    if (!On(model, controls::button_layout::LowDrivenFinesse)) {
        if (On(model, controls::button_layout::LowDrivenPlain))
            blocks::EmitPlainDrivenShot(model, out);
        return;
    }
    const std::string finesse = "   if( Finesse ) set_val(FinesseShot,100);";
    const std::string shot = "   set_val(ShotBtn,100);";
    out.rows({
        "combo DRIVEN_SHOT  {",
        finesse,
        shot,
        "   wait(100);",
        shot,
        "   if( Finesse ){ set_val(PlayerRun,100); set_val(FinesseShot,100); }",
        "   wait(40);",
        shot,
        finesse,
        Cat("   wait(", Number(model, controls::button_layout::LowDrivenPower), "- 140);",
            Blanks(12)),
        finesse,
        "   set_val(ShotBtn,  0);",
        "   wait(60);",
        finesse,
        shot,
        "   wait(100);",
        "   }",
    });
}

}  // namespace

ComboSet Edition17Combos(const Edition17Run& run) {
    ComboSet combos = CombosOfSkills(run.used, Edition::Seventeen);
    // The juggling section of the main block runs JUGGLING for the chest flick too.
    combos.add(Combo::Juggling, run.juggling);
    return combos;
}

void WriteEdition17Tail(const Model& model, Writer& out, const Edition17Run& run) {
    if (run.doubleTap) blocks::EmitOneTap(out);

    DirectionCombo direction{.blockSprint = true};
    for (std::size_t slot = 1; slot < kEdition17Slots; ++slot)
        direction.dpadRuns[slot - 1] = RunLine(model, run.item[slot], run.slotId[slot]);
    direction.defaultRun = RunLine(model, run.item[0], run.slotId[0]);
    WriteDirectionCombo(out, direction);

    WriteDrivenShot(model, out);
    if (On(model, controls::defence::Bridge)) {
        if (run.bridgeSprint) out.line("int right_on;");
        blocks::EmitBridgeDribbleCombo(out);
    }

    const ComboSet combos = Edition17Combos(run);
    WriteCombos(out, combos, /*compact=*/false);

    const bool celebrations = On(model, controls::celebrations::AddCelebrations);
    if (celebrations) {
        out.line(Cat("//", Rule('-', 62), Blanks(3)));
        out.lines(model.lines(controls::celebrations::SkillScriptTemplate));
    }
    WriteFunctions(out, {.colorLed = Checked(model, controls::edition17::ColourIndication) ||
                                     Checked(model, controls::shot_restriction::AddShotPower) ||
                                     (On(model, controls::penalties::ColourIndication) &&
                                      On(model, controls::penalties::PenaltyMod)) ||
                                     (On(model, controls::free_kicks::FreeKickMod) &&
                                      On(model, controls::free_kicks::ColourIndication)),
                         // The celebration template brings its own.
                         .nullDirectional = !celebrations,
                         .buttons = NeedsButtonFunction(combos),
                         .stickClicks = run.additional > 2 || combos[Combo::ChestFlick]});
}

}  // namespace kw::editions
