// Tells a view which controls changed since it last looked, so that it touches only their
// widgets. Handlers write control values directly, so the tracker keeps a copy of every control
// as last seen and compares; a look costs one pass over the model's values and no view work.
#pragma once

#include <cstddef>
#include <vector>

#include "model/model.h"

namespace kw {

class ChangeTracker {
public:
    // Until the first look every control counts as changed.
    explicit ChangeTracker(const Model& model) : model_(model) {}

    // The controls whose values differ from the last look, in the model's order; from now on
    // their present values count as seen.
    std::vector<Control*> changes();

private:
    const Model& model_;
    std::vector<Control> seen_;  // by position in the model
};

}  // namespace kw
