#include "blocks/choices.h"

#include <algorithm>

namespace kw {

namespace {

constexpr int kLastSkillId = 49;

// The colour combo's index, a combo with no selection counting as its first colour.
std::int32_t ColourIndex(const Model& model, std::string_view combo) {
    return std::max<std::int32_t>(model.itemIndex(combo), 0);
}

}  // namespace

bool On(const Model& model, std::string_view led) { return model.ledValue(led); }

bool Checked(const Model& model, std::string_view box) { return model.checked(box); }

const std::string& Button(const Model& model, std::string_view combo) {
    return model.selectedText(combo);
}

const std::string& Text(const Model& model, std::string_view edit) { return model.text(edit); }

std::int32_t SkillId(const Model& model, std::string_view combo) { return model.itemIndex(combo); }

bool Used(const Model& model, std::int32_t skillId) { return model.tables().isUsed(skillId); }

const std::string& ColourStatement(const Model& model, std::string_view combo) {
    return model.item("ListBox2", ColourIndex(model, combo));
}

const std::string& ColourName(const Model& model, std::string_view combo) {
    return model.item(combo, ColourIndex(model, combo));
}

void MarkSkills(Model& model, std::initializer_list<std::string_view> skillCombos) {
    for (std::string_view combo : skillCombos) {
        const std::int32_t id = SkillId(model, combo);
        if (id >= 1 && id <= kLastSkillId) model.tables().markUsed(id);
    }
}

}  // namespace kw
