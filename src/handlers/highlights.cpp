// Highlight lists of the skill tabs, enable rules of the optional skill combos, and the button
// choices and labels of the additional skill on the edition-16, edition-17 and main skill tabs.
#include "handlers/highlights.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "data/additional_skill.h"
#include "data/controls.h"
#include "handlers/options.h"
#include "program/session.h"

namespace kw {

namespace {

// A combo whose ItemIndex marks a row: row ItemIndex + offset is highlighted.
struct Marker {
    std::int32_t itemIndex;
    std::int32_t offset = 0;
};

// Deselects every row, then highlights the row of each marker, scanning from `firstRow` to the
// last row (rows before it are never highlighted). A combo with no selection marks nothing and a
// skill chosen twice is highlighted once.
void Highlight(Model& model, controls::Name listName, std::int32_t firstRow,
               const std::vector<Marker>& markers) {
    Control& list = model.at(listName);
    list.selected.assign(list.items.size(), false);
    const auto rows = static_cast<std::int32_t>(list.selected.size());
    for (std::int32_t r = firstRow; r < rows; ++r)
        for (const Marker& m : markers)
            if (m.itemIndex == r && r + m.offset < rows)
                list.selected[static_cast<std::size_t>(r + m.offset)] = true;
}

std::vector<Marker> Family(Model& model, std::span<const controls::Name> combos) {
    std::vector<Marker> out;
    for (controls::Name combo : combos) out.push_back({model.at(combo).itemIndex});
    return out;
}

// --- additional skill buttons and labels ---------------------------------------------------------

struct AdditionalSkillControls {
    controls::Name skill;  // the additional skill combo
    controls::Name firstButton;
    controls::Name firstLabel;
    controls::Name secondButton;  // shown or hidden together with its label
    controls::Name secondLabel;
};

using Trigger = data::AdditionalSkillTrigger;

void Apply(Model& model, const AdditionalSkillControls& controls, const Trigger& t) {
    model.setItemIndex(controls.firstButton, t.firstItem);
    Control& second = model.at(controls.secondButton);
    second.visible = t.secondShown;
    model.at(controls.secondLabel).visible = t.secondShown;
    if (t.secondItem >= 0) model.setItemIndex(second, t.secondItem);
    model.at(controls.firstLabel).caption = t.firstLabel;
}

// Button items (positions in every console's list): 7 left trigger, 5 right stick press, 8 left
// stick press.
constexpr AdditionalSkillControls kEdition16{
    controls::edition16::AdditionalSkill, controls::edition16::AdditionalFirstButton,
    controls::edition16::AdditionalFirstLabel, controls::edition16::AdditionalSecondButton,
    controls::edition16::AdditionalSecondLabel};

void Edition16Labels(Model& model) {
    const std::int32_t skill = model.itemIndex(kEdition16.skill);
    if (skill < 0) return;
    if (skill == 0) return Apply(model, kEdition16, {7, false, -1, "Double tap :"});
    Apply(model, kEdition16, {7, true, skill == 2 ? 5 : 8, "Hold button :"});
}

constexpr AdditionalSkillControls kEdition17{
    controls::edition17::AdditionalSkill, controls::edition17::AdditionalFirstButton,
    controls::edition17::AdditionalFirstLabel, controls::edition17::AdditionalSecondButton,
    controls::edition17::AdditionalSecondLabel};

constexpr AdditionalSkillControls kMainTab{
    controls::dpad::AdditionalSkill, controls::dpad::AdditionalFirstButton,
    controls::dpad::AdditionalFirstLabel, controls::dpad::AdditionalSecondButton,
    controls::dpad::AdditionalSecondLabel};

bool IsSender(Model& model, const Control* sender, controls::Name name) {
    return sender != nullptr && sender == model.find(name);
}

void EnableFrom(Model& model, controls::Name combo, bool on) { model.at(combo).enabled = on; }

}  // namespace

void HighlightEdition16(Session& session) {
    Model& model = session.model();
    std::vector<Marker> markers = Family(model, controls::edition16::DpadSkills);
    if (model.checked(controls::edition16::EnableOneDirection))
        markers.push_back({model.itemIndex(controls::edition16::OneDirectionSkill), 15});
    if (model.checked(controls::edition16::EnableAdditional))
        markers.push_back({model.itemIndex(controls::edition16::AdditionalSkill), 21});
    Highlight(model, controls::edition16::SkillsInUse, 0, markers);
}

void HighlightEdition17(Session& session) {
    Model& model = session.model();
    std::vector<Marker> markers = Family(model, controls::edition17::DpadSkills);
    if (model.checked(controls::edition17::EnableOneDirection))
        markers.push_back({model.itemIndex(controls::edition17::OneDirectionSkill)});
    if (model.checked(controls::edition17::EnableAdditional))
        markers.push_back({model.itemIndex(controls::edition17::AdditionalSkill)});
    Highlight(model, controls::edition17::SkillsInUse, 0, markers);
}

void HighlightMainSkills(Session& session) {
    Model& model = session.model();
    std::vector<Marker> markers = Family(model, controls::dpad::ButtonSkills);
    if (model.ledValue(controls::dpad::AddOneWaySkill))
        markers.push_back({model.itemIndex(controls::dpad::OneWaySkill)});
    if (model.ledValue(controls::dpad::AddAdditionalSkill))
        markers.push_back({model.itemIndex(controls::dpad::AdditionalSkill)});
    Highlight(model, controls::dpad::SkillsInUse, 1, markers);
}

void HighlightInstantSkills(Session& session) {
    Model& model = session.model();
    Highlight(model, controls::instant::SkillsInUse, 1, Family(model, controls::instant::Skills));
}

void HighlightOneWaySkills(Session& session) {
    Model& model = session.model();
    std::vector<Marker> markers = Family(model, controls::one_way::Skills);
    markers.push_back({model.itemIndex(controls::one_way::Skill3Follow)});
    markers.push_back({model.itemIndex(controls::one_way::Skill4Follow)});
    Highlight(model, controls::one_way::SkillsInUse, 1, markers);
}

// --- change handlers of the skill combos ---------------------------------------------------------

KW_HANDLER(Z16_Skills2Change) {
    if (IsSender(session.model(), sender, kEdition16.skill)) Edition16Labels(session.model());
    HighlightEdition16(session);
}

KW_HANDLER(Z17_skill1Change) {
    Model& model = session.model();
    if (IsSender(model, sender, kEdition17.skill))
        Apply(model, kEdition17,
              data::Edition17AdditionalTrigger(model.itemIndex(kEdition17.skill)));
    HighlightEdition17(session);
}

KW_HANDLER(cbb4Change) {
    Model& model = session.model();
    model.at(controls::dpad::AdditionalSecondLabel).caption = "press";
    if (IsSender(model, sender, kMainTab.skill))
        Apply(model, kMainTab, data::DpadAdditionalTrigger(model.itemIndex(kMainTab.skill)));
    HighlightMainSkills(session);
    // Whether the script writes its colour lines depends on the slots having skills.
    ShowSlotColors(model);
}

KW_HANDLER(Skill_1_LChange) { HighlightInstantSkills(session); }
KW_HANDLER(OW_Skill1Change) { HighlightOneWaySkills(session); }

// --- enable rules ------------------------------------------------------------------------------

KW_HANDLER(LMDCheckBoxOneDirChange) {
    EnableFrom(session.model(), controls::edition16::OneDirectionSkill,
               session.model().checked(controls::edition16::EnableOneDirection));
    HighlightEdition16(session);
}
KW_HANDLER(LMDCheckBoxAdditionalSkillsChange) {
    EnableFrom(session.model(), controls::edition16::AdditionalSkill,
               session.model().checked(controls::edition16::EnableAdditional));
    HighlightEdition16(session);
}
KW_HANDLER(EnOneDirSkillChange) {
    EnableFrom(session.model(), controls::edition17::OneDirectionSkill,
               session.model().checked(controls::edition17::EnableOneDirection));
}
KW_HANDLER(EnAdditSkillChange) {
    EnableFrom(session.model(), controls::edition17::AdditionalSkill,
               session.model().checked(controls::edition17::EnableAdditional));
}
KW_HANDLER(led_OneWaySkillsClick) {
    EnableFrom(session.model(), controls::dpad::OneWaySkill,
               session.model().ledValue(controls::dpad::AddOneWaySkill));
}
KW_HANDLER(led_AddSkillsClick) {
    EnableFrom(session.model(), controls::dpad::AdditionalSkill,
               session.model().ledValue(controls::dpad::AddAdditionalSkill));
}

// --- "Refresh list" buttons ----------------------------------------------------------------------

// The edition-16 tab's button, and the same button under the highlight lists of the main skill,
// instant, one-way and edition-17 tabs: each refreshes the list of its own tab. Run by code with
// no sender, it refreshes the edition-16 list.
KW_HANDLER(LMDSpeedButton14Click) {
    switch (sender ? sender->page : -1) {
        case 0: return HighlightMainSkills(session);
        case 2: return HighlightInstantSkills(session);
        case 4: return HighlightOneWaySkills(session);
        case 12: return HighlightEdition17(session);
        default: return HighlightEdition16(session);
    }
}

}  // namespace kw
