/*
 * Two constant tables, one per tab, share a single lookup. It gives skills 21 to 24 and 28 their
 * own entries and every other id the table's last entry. DpadAdditionalStart derives its kind of
 * start from the D-pad entry.
 */
#include "data/additional_skill.h"

namespace kw::data {

namespace {

// Additional skills 21 to 24 and 28 have a trigger of their own; every other skill the last one.
struct TriggerTable {
    AdditionalSkillTrigger press21, doubleTap22, hold23, hold24, press28, other;
};

// Returns a reference into a table with static storage, so the reference stays valid. Zero,
// negative and unlisted ids all get `other`.
const AdditionalSkillTrigger& TriggerOf(const TriggerTable& table, std::int32_t skill) {
    switch (skill) {
        case 21: return table.press21;
        case 22: return table.doubleTap22;
        case 23: return table.hold23;
        case 24: return table.hold24;
        case 28: return table.press28;
        default: return table.other;
    }
}

constexpr TriggerTable kEdition17Triggers{
    {7, false, -1, "Press button :"}, {7, false, -1, "Double tap :"},
    {7, true, 8, "Hold button :"},    {7, true, 5, "Hold button :"},
    {6, false, 8, "Press button :"},  {7, true, 8, "Hold button :"}};

constexpr TriggerTable kDpadTriggers{{7, false, -1, "press"}, {7, false, -1, "double tap :"},
                                     {7, true, 8, "hold"},    {7, true, 5, "hold"},
                                     {5, false, 8, "press"},  {7, true, 8, "hold"}};

}  // namespace

const AdditionalSkillTrigger& Edition17AdditionalTrigger(std::int32_t skill) {
    return TriggerOf(kEdition17Triggers, skill);
}

const AdditionalSkillTrigger& DpadAdditionalTrigger(std::int32_t skill) {
    return TriggerOf(kDpadTriggers, skill);
}

AdditionalStart DpadAdditionalStart(std::int32_t skill) {
    const AdditionalSkillTrigger& trigger = DpadAdditionalTrigger(skill);
    if (trigger.secondShown) return AdditionalStart::HoldAndPress;
    // Only the double-tap entry gives DoubleTap. It is found by address because its numbers alone
    // match the press entry's. Traced: skill 22 gives DoubleTap, 21 or 28 give Press, and 23, 24
    // or any other id such as 5 give HoldAndPress.
    return &trigger == &kDpadTriggers.doubleTap22 ? AdditionalStart::DoubleTap
                                                  : AdditionalStart::Press;
}

}  // namespace kw::data
