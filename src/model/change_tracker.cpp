/*
 * Reports the controls whose values differ from the copy kept at the last look, compares them by
 * position with Control's defaulted equality, and updates that copy as it goes.
 */
#include "model/change_tracker.h"

namespace kw {

std::vector<Control*> ChangeTracker::changes() {
    const auto& controls = model_.controls();
    std::vector<Control*> changed;
    // When the control count differs from the copy, as on the first look, every control is
    // reported and copied anew.
    if (seen_.size() != controls.size()) {
        seen_.clear();
        seen_.reserve(controls.size());
        for (const auto& c : controls) {
            seen_.push_back(*c);
            changed.push_back(c.get());
        }
        return changed;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Control& now = *controls[i];
        if (now == seen_[i]) continue;
        seen_[i] = now;
        changed.push_back(&now);
    }
    return changed;
}

}  // namespace kw
