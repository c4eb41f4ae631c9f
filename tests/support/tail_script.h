// A choices model with every control the script blocks read, and a minimal script around the
// combo tail: what the skill generators declare before it, a main block with the finishing and
// pass-limit sections, and the tail. The blocks tests and the property test build on both.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "blocks/writer.h"
#include "model/model.h"

namespace kw::test {

// A model over the window layout, every control at its starting value.
std::unique_ptr<Model> BlocksModel();

// What an emitter writes into an empty buffer, as lines.
std::vector<std::string> Emit(const std::function<void(script::Writer&)>& emit);

// The tail alone (EmitModsAndSkillCombos) as its lines.
std::vector<std::string> Tail(const Model& model);

// The tail wrapped in a minimal script: the layout and skill defines, the fixed variables, the
// double-click time and the Finesse variable and celebration declarations under their switches,
// then a main block holding the ultimate- and dynamic-finishing sections (under their switches)
// and the pass-limit sections, then the tail.
std::vector<std::string> MinimalScript(const Model& model);

}  // namespace kw::test
