// The tail of the edition-16 script: the direction combo that starts the active skill, the
// combos of the skills the script uses and the functions. The combos are the edition-17
// script's lines, one blank line between two of them.
#include <string>

#include "blocks/choices.h"
#include "data/controls.h"
#include "generators/other/edition16.h"
#include "generators/other/editions.h"

namespace kw::editions {

using script::Writer;
using text::Blanks;
using text::Cat;

namespace {

// A slot's run line: its run statement, with a test of SKill in front from id 16 on (the
// statements of ids 1 to 15 test it themselves), and the skill's name.
std::optional<std::string> RunLine(const Model& model, std::int32_t item) {
    if (item < 0) return std::nullopt;
    constexpr std::int32_t kFirstBareStatement = 15;
    const std::string guard = item >= kFirstBareStatement ? Cat("if( SKill==", item + 1, ")") : "";
    return Cat(Blanks(6), guard, model.item(controls::edition16::RunStatements, item), " // ",
               model.item(controls::edition16::SkillsInUse, item));
}

}  // namespace

void WriteEdition16Tail(const Model& model, Writer& out, const Edition16Run& run) {
    DirectionCombo direction;
    for (std::size_t slot = 1; slot < kEdition16Slots; ++slot)
        direction.dpadRuns[slot - 1] = RunLine(model, run.item[slot]);
    direction.defaultRun = RunLine(model, run.item[0]);
    WriteDirectionCombo(out, direction);

    ComboSet combos = CombosOfSkills(run.marks, Edition::Sixteen);
    // Juggling runs for both juggling skills, the second one adding the chest flick.
    combos.add(Combo::Juggling, run.marks[26]);
    WriteCombos(out, combos, /*compact=*/true);

    constexpr std::int32_t kFirstJuggling = 3;  // "25.Juggling Ball 2*"
    WriteFunctions(out, {.zone15Spaced = true,
                         .colorLed = Checked(model, controls::edition16::ColourIndication) ||
                                     Checked(model, controls::shot_restriction::AddShotPower),
                         .buttons = NeedsButtonFunction(combos),
                         .stickClicks = run.additional && *run.additional >= kFirstJuggling});
}

}  // namespace kw::editions
