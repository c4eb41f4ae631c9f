// The edition-16 script: the choices of one generation, read once, and the tail of the script
// (the direction combo, the skill combos and the functions), which edition16_combos.cpp writes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "blocks/writer.h"
#include "generators/other/edition_combos.h"
#include "model/model.h"

namespace kw::editions {

// The five skill slots: the default skill (Z16_Skills1), then the D-pad up, right, down and
// left (Z16_Skills2 to Z16_Skills5).
inline constexpr std::size_t kEdition16Slots = 5;

struct Edition16Run {
    // Each slot's ItemIndex; -1 when it has no selection, which counts as no skill. A slot's
    // skill id is its ItemIndex + 1.
    std::array<std::int32_t, kEdition16Slots> item{};
    // The local used-skill table: the slots' ids, the one-direction skill (ItemIndex + 16) and
    // the additional skill (ItemIndex + 22) while their boxes are ticked.
    SkillMarks marks{};
    // The additional skill's ItemIndex while its box is ticked, else nullopt.
    std::optional<std::int32_t> additional;
};

Edition16Run ReadEdition16(const Model& model);

// The text of a combo's selected item, empty when it has no selection.
const std::string& SelectedOrEmpty(const Model& model, std::string_view combo);

// The tail of the script, after the COMBO BLOCKS banner.
void WriteEdition16Tail(const Model& model, script::Writer& out, const Edition16Run& run);

}  // namespace kw::editions
