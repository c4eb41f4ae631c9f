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
// What a choice box offers, as the line of its error box that names it says: "Pick a button
// for ...", "Pick a skill for ...", "Pick a celebration for ...".
enum class Pick { Button, Skill, Celebration };

// The list-index error of a choice read, with a second line that tells the user which box to
// fix: "Pick a skill for “LABEL” on the TAB tab."
class ChoiceError : public ListIndexError {
public:
    ChoiceError(int index, const std::string& pickLine);
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The conversion error of a number field read, with a second line that tells the user which
// field to fix: "Type a whole number in “LABEL” on the TAB tab."
class NumberFieldError : public ConversionError {
public:
    NumberFieldError(const std::string& text, const std::string& fieldLine);
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The second line of a choice read's error box for a box: its label as the window shows it (its
// caption, or else the role the layout gives it, with a capital first letter) and the caption of
// the tab it sits on.
std::string PickLine(const Model& model, const Control& box, Pick what);

// A read of a list at an index that a choice box gave: its ItemIndex, or a table entry that the
// box writes. An index the list does not have (a box with no selection, a number from a
// hand-edited settings file) stops the script with a ChoiceError that names the box.
const std::string& ItemChosen(const Model& model, std::string_view list, std::int32_t index,
                              std::string_view box, Pick what);
// The selected item text of a choice box.
const std::string& Chosen(const Model& model, std::string_view box, Pick what);

// The selected item text of a button combo (a console change can leave one empty).
inline const std::string& Button(const Model& model, std::string_view combo) {
    return Chosen(model, combo, Pick::Button);
}
// The skill a skill combo shows, and the line of a list (a run list, a name list) at its skill
// id.
inline const std::string& SkillName(const Model& model, std::string_view combo) {
    return Chosen(model, combo, Pick::Skill);
}
inline const std::string& SkillLine(const Model& model, std::string_view list,
                                    std::string_view combo) {
    return ItemChosen(model, list, model.itemIndex(combo), combo, Pick::Skill);
}
// The number of a number field, written in plain decimal form as the scripts take it ("+300",
// " 300" and "0300" give "300"). A text that is no whole number (only code puts one there: the
// user's edit of it is refused when it ends) stops the script with a NumberFieldError that names
// the field, so that the text never reaches a script.
std::string Number(const Model& model, std::string_view field);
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
