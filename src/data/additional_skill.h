// How the additional skill of the D-pad skills tab and of the ZOTA 17 tab is started, by the
// skill picked: the tab's two button choices and their labels show it, and the D-pad script
// starts the skill the same way. Button items are positions in every console's list: 5 right
// stick press, 6 left bumper, 7 left trigger, 8 left stick press.
#pragma once

#include <cstdint>

namespace kw::data {

struct AdditionalSkillTrigger {
    std::int32_t firstItem;   // the item the first button choice is set to
    bool secondShown;         // the second button choice and its label are shown
    std::int32_t secondItem;  // the item the second choice is set to; -1: left as it is
    const char* firstLabel;   // the first button's label
};

// The ZOTA 17 tab's additional skill (ids of its own list).
const AdditionalSkillTrigger& Edition17AdditionalTrigger(std::int32_t skill);
// The D-pad skills tab's additional skill (current-edition ids).
const AdditionalSkillTrigger& DpadAdditionalTrigger(std::int32_t skill);

// How the D-pad tab's additional skill starts: a press of its first button, a double tap of it,
// or holding it and pressing the second.
enum class AdditionalStart { Press, DoubleTap, HoldAndPress };
AdditionalStart DpadAdditionalStart(std::int32_t skill);

}  // namespace kw::data
