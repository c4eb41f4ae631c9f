// The skill combos of the tail (tables of statements), used by the mods-and-skill-combos
// emitter only.
#pragma once

#include <array>

#include "blocks/writer.h"

namespace kw::blocks::detail {

// Which skills the tail carries, by id 1..49.
using SkillSet = std::array<bool, 50>;

// Skill 46: "int start;" and DRIBBLING_SKILL_cmb.
void EmitDribblingSkill(script::Writer& out);
// Skill 49: SCOOP_TURN_FAKE.
void EmitScoopTurnFake(script::Writer& out);
// The banner-headed combos of the used skills in their fixed order, BRIDGE_DRIBBLE (when
// `bridge`) between the combos of skills 41 and 42. With `combineLine` every one of them except
// BALL_ROLL_SCOOP_TURN ends with the line that asks the one-way script to run MENU_COMBINE.
void EmitSkillTable(const SkillSet& used, bool bridge, bool combineLine, script::Writer& out);

}  // namespace kw::blocks::detail
