#include "blocks/choices.h"

#include <algorithm>

#include "data/controls.h"
#include "data/layout.h"
#include "text/text.h"

namespace kw {

namespace {

constexpr int kLastSkillId = 49;

// The colour combo's index, a combo with no selection counting as its first colour.
std::int32_t ColourIndex(const Model& model, std::string_view combo) {
    return std::max<std::int32_t>(model.itemIndex(combo), 0);
}

// Blanks at the ends of a caption are the layout's spacing, not part of the name.
std::string Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// The caption of the tab of the main page control that holds the control; "" for none.
std::string TabCaption(const Model& model, const Control& c) {
    for (const auto& page : model.controls())
        if (page->kind == Kind::Page && page->page == c.page &&
            EqualsNoCase(page->parent, data::kPageControl))
            return Trimmed(page->caption);
    return {};
}

}  // namespace

ChoiceError::ChoiceError(int index, const std::string& pickLine)
    : ListIndexError(index), message_(std::string(ListIndexError::what()) + "\r\n" + pickLine) {}

NumberFieldError::NumberFieldError(const std::string& text, const std::string& fieldLine)
    : ConversionError(text), message_(std::string(ConversionError::what()) + "\r\n" + fieldLine) {}

namespace {
// "“LABEL” on the TAB tab": a control as the error boxes of a script name it, without the colon
// that ends the label of a field's row.
std::string NamedOnItsTab(const Model& model, const Control& c) {
    std::string label = ControlLabel(c).empty() ? c.name : ControlLabel(c);
    if (label.ends_with(':')) label = Trimmed(label.substr(0, label.size() - 1));
    const std::string tab = TabCaption(model, c);
    return "\u201C" + label + "\u201D" + (tab.empty() ? "" : " on the " + tab + " tab");
}
}  // namespace

std::string PickLine(const Model& model, const Control& box, Pick what) {
    static constexpr const char* kWhat[] = {"a button", "a skill", "a celebration"};
    return std::string("Pick ") + kWhat[static_cast<int>(what)] + " for " +
           NamedOnItsTab(model, box) + ".";
}

std::string Number(const Model& model, std::string_view field) {
    const Control& c = model.at(field);
    if (!c.numberField) throw LayoutError(c.name + " is read as a number but is no number field");
    if (const auto number = text::WholeNumber(c.text)) return std::to_string(*number);
    throw NumberFieldError(c.text, "Type a whole number in " + NamedOnItsTab(model, c) + ".");
}

const std::string& ItemChosen(const Model& model, std::string_view list, std::int32_t index,
                              std::string_view box, Pick what) {
    try {
        return model.item(list, index);
    } catch (const ListIndexError& e) {
        throw ChoiceError(e.index(), PickLine(model, model.at(box), what));
    }
}

const std::string& Chosen(const Model& model, std::string_view box, Pick what) {
    return ItemChosen(model, box, model.itemIndex(box), box, what);
}

bool On(const Model& model, std::string_view led) { return model.ledValue(led); }

bool Checked(const Model& model, std::string_view box) { return model.checked(box); }

std::int32_t SkillId(const Model& model, std::string_view combo) { return model.itemIndex(combo); }

bool Used(const Model& model, std::int32_t skillId) { return model.tables().isUsed(skillId); }

const std::string& ColourStatement(const Model& model, std::string_view combo) {
    return model.item(controls::lists::ColourStatements, ColourIndex(model, combo));
}

const std::string& ColourName(const Model& model, std::string_view combo) {
    return model.item(combo, ColourIndex(model, combo));
}

void SelectFirstColourWhereNone(Model& model, std::span<const std::string_view> colourCombos) {
    for (std::string_view name : colourCombos) {
        Control& combo = model.at(name);
        if (combo.itemIndex < 0) model.setItemIndex(combo, 0);
    }
}

void MarkSkills(Model& model, std::span<const std::string_view> skillCombos) {
    for (std::string_view combo : skillCombos) {
        const std::int32_t id = SkillId(model, combo);
        if (id >= 1 && id <= kLastSkillId) model.tables().markUsed(id);
    }
}

}  // namespace kw
