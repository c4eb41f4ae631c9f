// The Elite controller tab: mode pictures, modifier or bank buttons, paddle skill combos and the
// list that highlights the skills given to paddles. The event handlers are registered by name;
// the functions here are what start-up and other code call directly.
#pragma once

#include <array>
#include <cstdint>

#include "model/model.h"

namespace kw {

class Session;

namespace elite {

// Shows the controls of a mode (data/elite_modes.h): the panel picture, the bank buttons with their
// lamps and the switch button. Any other mode: nothing.
void ShowModeControls(Session& session, std::int32_t mode);

// Tint of the bank button and paddle combos while bank n (1..3) is shown; white otherwise.
std::uint32_t BankTint(int bank);

// Which bank the tab shows: what the paddle skill boxes LMDSkills_1 to LMDSkills_4 show (skill
// and colour), which bank they belong to (CurrentModifier) and the bank buttons' colours. Put
// back from code, so no handler runs; the device picture then names that bank again, and a bank
// button whose bank is no longer in use stays white.
struct BankView {
    struct Box {
        std::int32_t skill = -1;
        std::uint32_t color = 0;
    };
    std::array<Box, 4> boxes;
    std::int32_t currentBank = 0;
    std::array<std::uint32_t, 3> bankColors{};
};
BankView SaveBankView(const Model& model);
void RestoreBankView(Model& model, const BankView& view);

}  // namespace elite

// The paddle combos show row n (1..3) of the paddle table in bank n's tint; any other n: nothing.
void ShowModifierSkillSet(Session& session, int bank);
// The paddle combos lose their selection and turn white, for n of 1..3; any other n: nothing.
void ClearModifierSkillSet(Session& session, int bank);
// Rebuilds the highlight of LMDTextListBox3 from the paddle table and the mode.
void MarkAssignedSkills(Session& session);
// For each bank 1..3 whose button is not on its off entry, in order: makes it the current bank,
// runs its change and enter handlers and gives its combo the focus (as a user's move of the focus
// does, whitening the button of the bank before). The last one stays shown, its button tinted.
void ReenterActiveBanks(Session& session);
// Shows the mode's paddle skills (row 0 in white for only-paddles, which shows no bank, else the
// active banks again), marks the skills of the paddles that count, shows the device picture of
// the shown set and brings the generate button to the front.
void RefreshModifierView(Session& session);

}  // namespace kw
