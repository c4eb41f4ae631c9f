// Highlight lists of the skill tabs, enable rules of the optional skill combos, and the button
// choices and labels of the additional skill on the edition-16, edition-17 and main skill tabs.
#include "handlers/highlights.h"

#include <cstddef>
#include <string>
#include <vector>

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
void Highlight(Model& model, const char* listName, std::int32_t firstRow,
               const std::vector<Marker>& markers) {
    Control& list = model.at(listName);
    list.selected.assign(list.items.size(), false);
    const auto rows = static_cast<std::int32_t>(list.selected.size());
    for (std::int32_t r = firstRow; r < rows; ++r)
        for (const Marker& m : markers)
            if (m.itemIndex == r && r + m.offset < rows)
                list.selected[static_cast<std::size_t>(r + m.offset)] = true;
}

std::vector<Marker> Family(Model& model, const char* prefix, int first, int last) {
    std::vector<Marker> out;
    for (int n = first; n <= last; ++n)
        out.push_back({model.at(prefix + std::to_string(n)).itemIndex});
    return out;
}

// --- additional skill buttons and labels ---------------------------------------------------------

struct AdditionalSkillControls {
    const char* skill;  // the additional skill combo
    const char* firstButton;
    const char* firstLabel;
    const char* secondButton;  // shown or hidden together with its label
    const char* secondLabel;
};

// How the additional skill is triggered, shown by the button choices.
struct Trigger {
    std::int32_t firstItem;
    bool secondShown;
    std::int32_t secondItem;  // -1: left as it is
    const char* firstLabel;
};

void Apply(Model& model, const AdditionalSkillControls& controls, const Trigger& t) {
    model.setItemIndex(controls.firstButton, t.firstItem);
    Control& second = model.at(controls.secondButton);
    second.visible = t.secondShown;
    model.at(controls.secondLabel).visible = t.secondShown;
    if (t.secondItem >= 0) model.setItemIndex(second, t.secondItem);
    model.at(controls.firstLabel).caption = t.firstLabel;
}

// Button items (positions in every console's list): 5 right stick press, 6 left bumper,
// 7 left trigger, 8 left stick press.
constexpr AdditionalSkillControls kEdition16{"Z16_AdditionalSkills", "cb_ControllerInput5",
                                             "LMDLabel17", "cb_ControllerInput6", "LMDLabel26"};

void Edition16Labels(Model& model) {
    const std::int32_t skill = model.itemIndex(kEdition16.skill);
    if (skill < 0) return;
    if (skill == 0) return Apply(model, kEdition16, {7, false, -1, "Double tap :"});
    Apply(model, kEdition16, {7, true, skill == 2 ? 5 : 8, "Hold button :"});
}

// The edition-17 and main skill tabs: additional skills 21 to 24 and 28 have their own trigger.
struct TriggerTable {
    Trigger press21, doubleTap22, hold23, hold24, press28, other;
};

const Trigger& TriggerOf(const TriggerTable& table, std::int32_t skill) {
    switch (skill) {
        case 21: return table.press21;
        case 22: return table.doubleTap22;
        case 23: return table.hold23;
        case 24: return table.hold24;
        case 28: return table.press28;
        default: return table.other;
    }
}

constexpr AdditionalSkillControls kEdition17{"CBAddSkill", "Z17_CtrInput5", "LMDLabel11",
                                             "Z17_CtrInput6", "LMDLabel13"};
constexpr TriggerTable kEdition17Triggers{
    {7, false, -1, "Press button :"}, {7, false, -1, "Double tap :"},
    {7, true, 8, "Hold button :"},    {7, true, 5, "Hold button :"},
    {6, false, 8, "Press button :"},  {7, true, 8, "Hold button :"}};

constexpr AdditionalSkillControls kMainTab{"cbbSkills6", "Z17_CtrInput12", "lb_hold",
                                           "Z17_CtrInput13", "lb_press"};
constexpr TriggerTable kMainTabTriggers{{7, false, -1, "press"}, {7, false, -1, "double tap :"},
                                        {7, true, 8, "hold"},    {7, true, 5, "hold"},
                                        {5, false, 8, "press"},  {7, true, 8, "hold"}};

void ApplyTriggerTable(Model& model, const AdditionalSkillControls& controls,
                       const TriggerTable& table) {
    Apply(model, controls, TriggerOf(table, model.itemIndex(controls.skill)));
}

bool IsSender(Model& model, const Control* sender, const char* name) {
    return sender != nullptr && sender == model.find(name);
}

void EnableFrom(Model& model, const char* combo, bool on) { model.at(combo).enabled = on; }

}  // namespace

AdditionalTrigger MainTabAdditionalTrigger(std::int32_t skill) {
    const Trigger& trigger = TriggerOf(kMainTabTriggers, skill);
    if (trigger.secondShown) return AdditionalTrigger::HoldAndPress;
    return &trigger == &kMainTabTriggers.doubleTap22 ? AdditionalTrigger::DoubleTap
                                                     : AdditionalTrigger::Press;
}

void HighlightEdition16(Session& session) {
    Model& model = session.model();
    std::vector<Marker> markers = Family(model, "Z16_Skills", 1, 5);
    if (model.checked("LMDCheckBoxOneDir"))
        markers.push_back({model.itemIndex("Z16_OneDirSkills"), 15});
    if (model.checked("LMDCheckBoxAdditionalSkills"))
        markers.push_back({model.itemIndex("Z16_AdditionalSkills"), 21});
    Highlight(model, "LMDTextListBox2", 0, markers);
}

void HighlightEdition17(Session& session) {
    Model& model = session.model();
    std::vector<Marker> markers = Family(model, "Z17_skill", 1, 5);
    if (model.checked("EnOneDirSkill")) markers.push_back({model.itemIndex("CBOneDirSkill")});
    if (model.checked("EnAdditSkill")) markers.push_back({model.itemIndex("CBAddSkill")});
    Highlight(model, "LMDTextListBox4", 0, markers);
}

void HighlightMainSkills(Session& session) {
    Model& model = session.model();
    std::vector<Marker> markers = Family(model, "cbbSkills", 0, 4);
    if (model.ledValue("led_OneWaySkills")) markers.push_back({model.itemIndex("cbbSkills5")});
    if (model.ledValue("led_AddSkills")) markers.push_back({model.itemIndex("cbbSkills6")});
    Highlight(model, "lst1", 1, markers);
}

void HighlightInstantSkills(Session& session) {
    Model& model = session.model();
    std::vector<Marker> markers;
    for (const char* name : {"Skill_1_L", "Skill_1_R", "Skill_2", "Skill_3", "Skill_4"})
        markers.push_back({model.itemIndex(name)});
    Highlight(model, "SkillsList_ZOTA18", 1, markers);
}

void HighlightOneWaySkills(Session& session) {
    Model& model = session.model();
    std::vector<Marker> markers = Family(model, "OW_Skill", 1, 4);
    markers.push_back({model.itemIndex("ComboSkill3")});
    markers.push_back({model.itemIndex("ComboSkill4")});
    Highlight(model, "LBOneWaySkills", 1, markers);
}

// --- change handlers of the skill combos ---------------------------------------------------------

KW_HANDLER(Z16_Skills2Change) {
    if (IsSender(session.model(), sender, kEdition16.skill)) Edition16Labels(session.model());
    HighlightEdition16(session);
}

KW_HANDLER(Z17_skill1Change) {
    Model& model = session.model();
    if (IsSender(model, sender, kEdition17.skill))
        ApplyTriggerTable(model, kEdition17, kEdition17Triggers);
    HighlightEdition17(session);
}

KW_HANDLER(cbb4Change) {
    Model& model = session.model();
    model.at("lb_press").caption = "press";
    if (IsSender(model, sender, kMainTab.skill))
        ApplyTriggerTable(model, kMainTab, kMainTabTriggers);
    HighlightMainSkills(session);
    // Whether the script writes its colour lines depends on the slots having skills.
    ShowSlotColors(model);
}

KW_HANDLER(Skill_1_LChange) { HighlightInstantSkills(session); }
KW_HANDLER(OW_Skill1Change) { HighlightOneWaySkills(session); }

// --- enable rules ------------------------------------------------------------------------------

KW_HANDLER(LMDCheckBoxOneDirChange) {
    EnableFrom(session.model(), "Z16_OneDirSkills", session.model().checked("LMDCheckBoxOneDir"));
    HighlightEdition16(session);
}
KW_HANDLER(LMDCheckBoxAdditionalSkillsChange) {
    EnableFrom(session.model(), "Z16_AdditionalSkills",
               session.model().checked("LMDCheckBoxAdditionalSkills"));
    HighlightEdition16(session);
}
KW_HANDLER(EnOneDirSkillChange) {
    EnableFrom(session.model(), "CBOneDirSkill", session.model().checked("EnOneDirSkill"));
}
KW_HANDLER(EnAdditSkillChange) {
    EnableFrom(session.model(), "CBAddSkill", session.model().checked("EnAdditSkill"));
}
KW_HANDLER(led_OneWaySkillsClick) {
    EnableFrom(session.model(), "cbbSkills5", session.model().ledValue("led_OneWaySkills"));
}
KW_HANDLER(led_AddSkillsClick) {
    EnableFrom(session.model(), "cbbSkills6", session.model().ledValue("led_AddSkills"));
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
