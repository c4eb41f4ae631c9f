// The finishing and passing mods of the special-mods tab: their main-block sections, written by
// the skill generators inside their main block, and their declarations and combos, written into
// the script's tail by the mods-and-skill-combos emitter.
#pragma once

#include "blocks/writer.h"
#include "model/model.h"

namespace kw::blocks {

// Main-block sections. The two finishing sections write unconditionally (their callers test
// led_UltimateFinishing / led_DynamicFinishing); the pass limits test their own switches.
void EmitUltimateFinishingMain(const Model& model, script::Writer& out);
void EmitDynamicFinishingMain(const Model& model, script::Writer& out);
void EmitPassLimitsMain(const Model& model, script::Writer& out);

// Tail blocks, written unconditionally; the tail tests the switches.
// Ultimate finishing: after_cross_timer, Ultimate_Finishing, Inside_Box_Finishing and
// OutSide_Box_Shoot.
void EmitUltimateFinishingBlock(const Model& model, script::Writer& out);
// Dynamic finishing: the banner, its variables and Dynamic_Shoot. When the ultimate-finishing
// block stands in the same script (led_UltimateFinishing on) it has declared after_cross_timer
// already, so this block leaves that one declaration out: the script declares it once.
void EmitDynamicFinishingBlock(const Model& model, script::Writer& out);
// The aim function INSIDE_BOX_AIM.
void EmitInsideBoxAim(script::Writer& out);
// The pass-limit variables and combos of the switches that are on.
void EmitPassLimitsDeclarations(const Model& model, script::Writer& out);

}  // namespace kw::blocks
