// The edition-17 script: the choices of one generation, read once, and the tail of the script
// (its combos and functions), which edition17_combos.cpp writes.
#pragma once

#include <array>
#include <cstdint>

#include "blocks/writer.h"
#include "generators/other/edition_combos.h"
#include "model/model.h"

namespace kw::editions {

// The five skill slots: the default skill (Z17_skill1, on the view/share button), then the D-pad
// up, right, down and left (Z17_skill2 to Z17_skill5).
inline constexpr std::size_t kEdition17Slots = 5;

struct Edition17Run {
    // Each slot's ItemIndex and the id the script prints and runs for it: item 22 (In-Air
    // Rainbow) runs skill 27 (V Drag Back); every other item runs its own id.
    std::array<std::int32_t, kEdition17Slots> item{};
    std::array<std::int32_t, kEdition17Slots> slotId{};
    // The used-skill table: the slots' items and ids, the one-direction skill and the
    // additional skill while they are on.
    SkillMarks used{};
    // The additional skill's ItemIndex while EnAdditSkill is checked, else -1.
    std::int32_t additional = -1;
    // The script needs `tap` and ONE_TAP: a run button or the one-direction button on a double
    // click, or the bridge dribble on a double tap of sprint.
    bool doubleTap = false;
    // Juggling while PaceCtrol is held and the chest flick during it: for the additional
    // skills 25 (juggling ball) and 26 (juggling ball with chest flick).
    bool juggling = false;
    bool chestFlick = false;
    // The bridge dribble by a double tap of sprint sets right_on.
    bool bridgeSprint = false;
};

// Reads the choices of one generation.
Edition17Run ReadEdition17(const Model& model);

// The combos the script carries: those of the used skills, JUGGLING also for the juggling
// section of the main block.
ComboSet Edition17Combos(const Edition17Run& run);

// The tail of the script, after the COMBO BLOCKS banner.
void WriteEdition17Tail(const Model& model, script::Writer& out, const Edition17Run& run);

}  // namespace kw::editions
