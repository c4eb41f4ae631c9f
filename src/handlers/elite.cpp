// Elite controller tab: the three modes, the modifier or bank buttons, the paddle skill combos
// and the paddle table that the Elite scripts read.
#include "handlers/elite.h"

#include <string>

#include "data/controls.h"
#include "data/elite_modes.h"
#include "program/session.h"

namespace kw {

namespace {

constexpr int kBanks = 3;
constexpr int kPaddles = 4;

// Pictures of the window's picture list.
constexpr std::int32_t kLampOff = 20;         // lamp of bank n on: 20 + n
constexpr std::int32_t kDeviceBankBase = 31;  // device picture of bank n: 31 + n
constexpr std::int32_t kDeviceOnlyPaddles = 35;
constexpr std::int32_t kDeviceNoBank = 36;  // the controller with no bank named
constexpr std::int32_t kPanelModifiers = 26;
constexpr std::int32_t kPanelSwitchButtons = 30;
constexpr std::int32_t kPaddleNoSkill = 0;
constexpr std::int32_t kPaddleForward = 39;
constexpr std::int32_t kPaddleRight = 40;
constexpr std::int32_t kPaddleLeft = 41;

Control& BankCombo(Model& model, int bank) {
    return model.at(controls::elite::Banks[static_cast<std::size_t>(bank - 1)]);
}
Control& Lamp(Model& model, int bank) {
    return model.at(controls::elite::BankLamps[static_cast<std::size_t>(bank - 1)]);
}
Control& PaddleCombo(Model& model, int paddle) {
    return model.at(controls::elite::Paddles[static_cast<std::size_t>(paddle - 1)]);
}

std::int32_t Mode(const Model& model) { return model.at(controls::elite::Mode).listIndex; }
bool BankInUse(Model& model, int bank) { return BankCombo(model, bank).itemIndex > 0; }

// The paddle combos show one row of the paddle table in one colour. Set from code, so no
// paddle change handler runs and the paddle pictures stay as they are.
void ShowPaddleRow(Model& model, int row, std::uint32_t color) {
    for (int c = 1; c <= kPaddles; ++c) {
        Control& combo = PaddleCombo(model, c);
        model.setItemIndex(combo, model.tables().paddleSkills[row][c]);
        combo.color = color;
    }
}

// The device picture names the set of paddle skills that the paddle boxes show: the paddles' own
// in the only-paddles mode; in the other modes the bank they show (the current bank), or none.
void ShowDevicePicture(Model& model) {
    const std::int32_t mode = Mode(model);
    if (!data::IsEliteMode(mode)) return;
    const std::int32_t bank = model.tables().currentModifier;
    std::int32_t picture = kDeviceOnlyPaddles;
    if (mode != data::kEliteOnlyPaddles)
        picture = bank >= 1 && bank <= kBanks ? kDeviceBankBase + bank : kDeviceNoBank;
    model.at(controls::elite::DevicePicture).listIndex = picture;
}

// After the banks in use or the shown set changed: the skills list marks the skills of the paddles
// that count, and the device picture names the shown set.
void ShowPaddleSets(Session& session) {
    MarkAssignedSkills(session);
    ShowDevicePicture(session.model());
}

// Bank n's change handler: the bank is switched on or off, by the user or by a console pick that
// changed the button's text; the device picture and the skills list follow.
void BankChange(Session& session, int bank) {
    Model& model = session.model();
    Control& combo = BankCombo(model, bank);
    if (combo.itemIndex > 0) {
        Lamp(model, bank).listIndex = kLampOff + bank;
        combo.color = elite::BankTint(bank);
        session.tables().currentModifier = bank;
        ShowModifierSkillSet(session, bank);
    } else {
        Lamp(model, bank).listIndex = kLampOff;
        combo.color = colors::clWhite;
        session.tables().currentModifier = 0;
        ClearModifierSkillSet(session, bank);
    }
    ShowPaddleSets(session);
}

// Bank n's focus-in handler. The focus on a bank button that is off changes no bank: the paddle
// boxes still show the bank they showed, and the next paddle change goes to that bank, not
// nowhere.
void BankEnter(Session& session, int bank) {
    Model& model = session.model();
    Control& combo = BankCombo(model, bank);
    if (combo.itemIndex > 0) {
        combo.color = elite::BankTint(bank);
        session.tables().currentModifier = bank;
        ShowModifierSkillSet(session, bank);
    } else {
        combo.color = colors::clWhite;
    }
    ShowDevicePicture(model);
}

void BankExit(Session& session, int bank) {
    BankCombo(session.model(), bank).color = colors::clWhite;
}

bool IsSwitchButton(Session& session, const Control* sender) {
    return sender != nullptr && sender == session.model().find(controls::elite::SwitchButton);
}

// The generate button lies under the mode pictures in the window; its stacking order is the
// view's business, so the model has nothing to change here.
void BringGenerateButtonToFront(Session&) {}

// A mode switch: the mode's controls, the bank hints among them, and its paddle skills.
void SwitchMode(Session& session, std::int32_t mode) {
    Model& model = session.model();
    if (Mode(model) == mode) return;
    model.at(controls::elite::Mode).listIndex = mode;
    elite::ShowModeControls(session, mode);
    RefreshModifierView(session);
}

// Focus-in of paddle combo c.
void PaddleEnter(Session& session, int paddle) { session.tables().focusedSkillSlot = paddle; }

// A user's change of paddle combo c: only the combo that took the focus last writes the table.
void PaddleChange(Session& session, int paddle) {
    Model& model = session.model();
    Tables& tables = session.tables();
    const std::int32_t skill = PaddleCombo(model, paddle).itemIndex;
    if (tables.focusedSkillSlot == paddle) {
        if (Mode(model) == data::kEliteOnlyPaddles)
            tables.paddleSkills[0][paddle] = skill;
        else if (tables.currentModifier >= 1 && tables.currentModifier <= kBanks)
            tables.paddleSkills[tables.currentModifier][paddle] = skill;
        MarkAssignedSkills(session);
    }
    // The tests run in this order and the last true one wins, so no selection (-1) shows the
    // forward arrow.
    std::int32_t picture = kPaddleNoSkill;
    if (skill > 14) picture = paddle <= 2 ? kPaddleRight : kPaddleLeft;
    if (skill < 15) picture = kPaddleForward;
    if (skill == 0) picture = kPaddleNoSkill;
    model.at(controls::elite::PaddleDirections[static_cast<std::size_t>(paddle - 1)]).listIndex =
        picture;
}

}  // namespace

namespace elite {
void ShowModeControls(Session& session, std::int32_t mode) {
    if (!data::IsEliteMode(mode)) return;
    Model& model = session.model();
    const bool banks = mode != data::kEliteOnlyPaddles;
    const bool switchButton = mode == data::kEliteSwitchButtons;
    Control& panel = model.at(controls::elite::ModePanel);
    panel.visible = banks;
    if (banks) panel.listIndex = switchButton ? kPanelSwitchButtons : kPanelModifiers;
    for (int n = 1; n <= kBanks; ++n) {
        Control& combo = BankCombo(model, n);
        combo.visible = banks;
        // The hint names the buttons' role in the mode; the only-paddles mode hides them and
        // leaves it. Set with the mode's controls, a restart in a mode gives its hint too.
        if (banks) combo.hint = switchButton ? "Switch Button" : "Modifier Button";
        Lamp(model, n).visible = banks;
    }
    model.at(controls::elite::SwitchButton).visible = switchButton;
    model.at(controls::elite::SwitchButtonPicture).visible = switchButton;
}

BankView SaveBankView(const Model& model) {
    BankView view;
    for (int c = 1; c <= kPaddles; ++c) {
        const Control& combo = model.at(controls::elite::Paddles[static_cast<std::size_t>(c - 1)]);
        view.boxes[static_cast<std::size_t>(c - 1)] = {combo.itemIndex, combo.color};
    }
    view.currentBank = model.tables().currentModifier;
    for (int n = 1; n <= kBanks; ++n)
        view.bankColors[static_cast<std::size_t>(n - 1)] =
            model.at(controls::elite::Banks[static_cast<std::size_t>(n - 1)]).color;
    return view;
}

void RestoreBankView(Model& model, const BankView& view) {
    for (int c = 1; c <= kPaddles; ++c) {
        Control& combo = PaddleCombo(model, c);
        const BankView::Box& box = view.boxes[static_cast<std::size_t>(c - 1)];
        model.setItemIndex(combo, box.skill);
        combo.color = box.color;
    }
    model.tables().currentModifier = view.currentBank;
    for (int n = 1; n <= kBanks; ++n)
        BankCombo(model, n).color = BankInUse(model, n)
                                        ? view.bankColors[static_cast<std::size_t>(n - 1)]
                                        : colors::clWhite;
    ShowDevicePicture(model);
}

std::uint32_t BankTint(int bank) {
    switch (bank) {
        case 1: return colors::clLime;
        case 2: return colors::clAqua;
        case 3: return colors::clFuchsia;
        default: return colors::clWhite;
    }
}
}  // namespace elite

void ShowModifierSkillSet(Session& session, int bank) {
    if (bank < 1 || bank > kBanks) return;
    ShowPaddleRow(session.model(), bank, elite::BankTint(bank));
}

void ClearModifierSkillSet(Session& session, int bank) {
    if (bank < 1 || bank > kBanks) return;
    Model& model = session.model();
    for (int c = 1; c <= kPaddles; ++c) {
        Control& combo = PaddleCombo(model, c);
        model.setItemIndex(combo, -1);
        combo.color = colors::clWhite;
    }
}

void MarkAssignedSkills(Session& session) {
    Model& model = session.model();
    Control& list = model.at(controls::elite::SkillsInUse);
    const auto& table = model.tables().paddleSkills;
    list.selected.assign(list.items.size(), false);
    auto markRow = [&](int row) {
        for (int c = 1; c <= kPaddles; ++c) {
            const std::int32_t id = table[row][c];
            if (id >= 0 && id < static_cast<std::int32_t>(list.selected.size()))
                list.selected[static_cast<std::size_t>(id)] = true;
        }
    };
    const std::int32_t mode = Mode(model);
    if (mode == data::kEliteOnlyPaddles) {
        markRow(0);
    } else if (mode == data::kEliteUseModifiers || mode == data::kEliteSwitchButtons) {
        for (int n = 1; n <= kBanks; ++n)
            if (BankInUse(model, n)) markRow(n);
    }
}

void ReenterActiveBanks(Session& session) {
    Model& model = session.model();
    for (int n = 1; n <= kBanks; ++n) {
        if (!BankInUse(model, n)) continue;
        session.tables().currentModifier = n;
        BankChange(session, n);
        BankEnter(session, n);
        // The focus leaves the bank re-entered before, whose button turns white again: only the
        // last one's stays tinted. The window also sends the combo a Tab key; moving the focus
        // on is the view's part.
        session.giveFocus(BankCombo(model, n));
    }
}

void RefreshModifierView(Session& session) {
    Model& model = session.model();
    const std::int32_t mode = Mode(model);
    if (mode == data::kEliteOnlyPaddles) {
        // The boxes show the paddles' own skills, no bank's.
        ShowPaddleRow(model, 0, colors::clWhite);
        session.tables().currentModifier = 0;
    } else if (mode == data::kEliteUseModifiers || mode == data::kEliteSwitchButtons) {
        ReenterActiveBanks(session);
    }
    ShowPaddleSets(session);
    BringGenerateButtonToFront(session);
}

// --- event handlers ---------------------------------------------------------------------------

KW_HANDLER(LMD_UseModifiersClick) { SwitchMode(session, data::kEliteUseModifiers); }
KW_HANDLER(LMD_StoreBtnsClick) { SwitchMode(session, data::kEliteSwitchButtons); }
KW_HANDLER(LMD_OnlyPaddlesClick) {
    SwitchMode(session, data::kEliteOnlyPaddles);
    BringGenerateButtonToFront(session);
}

// The switch button XBOXElite_4 is bound to bank 3's handlers, but it is no bank button: its
// change and its focus leave bank 3, the current bank and the paddle skill boxes as they are.
KW_HANDLER(XBOXElite_1Change) { BankChange(session, 1); }
KW_HANDLER(XBOXElite_2Change) { BankChange(session, 2); }
KW_HANDLER(XBOXElite_3Change) {
    if (!IsSwitchButton(session, sender)) BankChange(session, 3);
}
KW_HANDLER(XBOXElite_1Enter) { BankEnter(session, 1); }
KW_HANDLER(XBOXElite_2Enter) { BankEnter(session, 2); }
KW_HANDLER(XBOXElite_3Enter) {
    if (!IsSwitchButton(session, sender)) BankEnter(session, 3);
}
KW_HANDLER(XBOXElite_1Exit) { BankExit(session, 1); }
KW_HANDLER(XBOXElite_2Exit) { BankExit(session, 2); }
KW_HANDLER(XBOXElite_3Exit) { BankExit(session, 3); }

KW_HANDLER(LMD_Img_1Click) {
    BankChange(session, 1);
    BankEnter(session, 1);
}
KW_HANDLER(LMD_Img_2Click) {
    BankChange(session, 2);
    BankEnter(session, 2);
}
KW_HANDLER(LMD_Img_3Click) {
    BankChange(session, 3);
    BankEnter(session, 3);
}

KW_HANDLER(LMDSkills_1Enter) { PaddleEnter(session, 1); }
KW_HANDLER(LMDSkills_2Enter) { PaddleEnter(session, 2); }
KW_HANDLER(LMDSkills_3Enter) { PaddleEnter(session, 3); }
KW_HANDLER(LMDSkills_4Enter) { PaddleEnter(session, 4); }
KW_HANDLER(LMDSkills_1Change) { PaddleChange(session, 1); }
KW_HANDLER(LMDSkills_2Change) { PaddleChange(session, 2); }
KW_HANDLER(LMDSkills_3Change) { PaddleChange(session, 3); }
KW_HANDLER(LMDSkills_4Change) { PaddleChange(session, 4); }

}  // namespace kw
