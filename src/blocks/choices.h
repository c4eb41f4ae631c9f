// Reading the user's choices for a script: the one set of readers that every emitter and
// generator uses. They live in the model's namespace, so a call such as
// On(model, controls::defence::Bridge) finds them from any script-writing namespace.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "model/control.h"
#include "model/model.h"

namespace kw {

// An LED switch is on.
bool On(const Model& model, std::string_view led);
// A check box is checked.
bool Checked(const Model& model, std::string_view box);
// The selected item text of a button combo. A combo with no selection (a console change can
// leave one empty) throws ButtonChoiceError, whose message names the box.
const std::string& Button(const Model& model, std::string_view combo);

// The list-index error of a button read, with a second line that tells the user which box to
// fix: "Pick a button for “LABEL” on the TAB tab."
class ButtonChoiceError : public ListIndexError {
public:
    ButtonChoiceError(int index, const std::string& pickLine);
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The second line of a button read's error box for a combo: its label as the window shows it
// (its caption, or else the role the layout gives it, with a capital first letter) and the
// caption of the tab it sits on.
std::string PickAButtonLine(const Model& model, const Control& combo);
// An edit's text as typed.
const std::string& Text(const Model& model, std::string_view edit);
// The skill id chosen in a skill combo (its ItemIndex; 0 none, -1 no selection).
std::int32_t SkillId(const Model& model, std::string_view combo);
// Skill id 1..60 is marked in UsedSkills.
bool Used(const Model& model, std::int32_t skillId);
// The colour statement (ListBox2 line) and the colour name of a colour combo; a combo with no
// selection reads as its first colour.
const std::string& ColourStatement(const Model& model, std::string_view combo);
const std::string& ColourName(const Model& model, std::string_view combo);
// Sets each colour combo with no selection to its first colour, the one its script line reads.
void SelectFirstColourWhereNone(Model& model, std::span<const std::string_view> colourCombos);

// Marks in UsedSkills every id 1 to 49 that one of the skill combos holds.
void MarkSkills(Model& model, std::span<const std::string_view> skillCombos);
inline void MarkSkills(Model& model, std::initializer_list<std::string_view> skillCombos) {
    MarkSkills(model, std::span(skillCombos.begin(), skillCombos.size()));
}

}  // namespace kw
