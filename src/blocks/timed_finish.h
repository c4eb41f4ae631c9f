// The timed-finishing combos of the shot-restriction and timed-finish tab. Only the combos,
// functions and variables: the main-block sections that start them belong to the generators.
#pragma once

#include "blocks/writer.h"
#include "model/model.h"

namespace kw::blocks {

// Combo TimedFinish when led_TimedFinish is on, otherwise TimedFinishFullPOwer when
// led_TFInstant is on, otherwise nothing; never both. led_PingTF adds tf_ping to its pause.
void EmitTimedFinishCombo(const Model& model, script::Writer& out);

// The timed finesse finish, always written (the callers test led_TimedFinesse): tff_ping when
// led_TFF is on, InstantTimedFinish, CORNER, CORNER_FIX_MOVE, its variables and
// Timed_Finesse_Finish.
void EmitTimedFinesseFinish(const Model& model, script::Writer& out);

}  // namespace kw::blocks
