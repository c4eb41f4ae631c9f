// The four console picks and the refill of the button choices.
#include "handlers/console.h"

#include <iterator>
#include <string>

#include "data/controls.h"
#include "handlers/elite.h"
#include "program/session.h"

namespace kw::console {

namespace {

// The Elite bank buttons, which offer an off entry before the console's buttons.
constexpr std::string_view kBanksWithOffEntry[] = {controls::elite::Bank1, controls::elite::Bank2,
                                                   controls::elite::Bank3};

struct ConsolePick {
    Console console;
    controls::Name buttons;  // the console's button list
    int banner;              // img2
    int penalty;             // img_Penalty
    int rightStick;          // LMDLImage19
    int freeKick;            // FK_Img
    int buttonLayout;        // imgButtonLayout
    bool playStation;        // placement of the free-kick edits
};
constexpr ConsolePick kPicks[] = {
    {Console::Xbox360, controls::lists::Xbox360Buttons, 63, 76, 80, 82, 14, false},
    {Console::XboxOne, controls::lists::XboxOneButtons, 64, 76, 80, 82, 14, false},
    {Console::Ps4, controls::lists::Ps4Buttons, 65, 75, 79, 81, 13, true},
    {Console::Ps3, controls::lists::Ps3Buttons, 66, 75, 79, 81, 13, true},
};

const ConsolePick& PickOf(Console console) {
    for (const ConsolePick& p : kPicks)
        if (p.console == console) return p;
    throw LayoutError("no such console");
}

// Left, Top of the free-kick power edits over each controller picture.
struct EditPlace {
    controls::Name edit;
    int xboxLeft, xboxTop;
    int playStationLeft, playStationTop;
};
constexpr EditPlace kShotEdits[] = {
    {controls::free_kicks::UpPower, 416, 141, 352, 109},     // D-pad up
    {controls::free_kicks::RightPower, 472, 179, 408, 147},  // D-pad right
    {controls::free_kicks::DownPower, 416, 221, 352, 189},   // D-pad down
    {controls::free_kicks::LeftPower, 368, 179, 304, 147},   // D-pad left
};

void PlaceShotEdits(Model& model, bool playStation) {
    for (const EditPlace& p : kShotEdits) {
        Control& edit = model.at(p.edit);
        edit.left = playStation ? p.playStationLeft : p.xboxLeft;
        edit.top = playStation ? p.playStationTop : p.xboxTop;
    }
}

}  // namespace

void RefillControllerButtonLists(Model& model) {
    const LineList& current = model.lines(controls::lists::CurrentConsoleButtons);
    for (std::string_view name : data::RefilledButtonChoices()) {
        Control& combo = model.at(name);
        const std::int32_t remembered = combo.itemIndex;
        LineList items = current;
        for (std::size_t bank = 0; bank < std::size(kBanksWithOffEntry); ++bank)
            if (name == kBanksWithOffEntry[bank])
                items.insert(items.begin(), "Modifier_" + std::to_string(bank + 1) + "_OFF");
        model.setItems(combo, std::move(items));
        // The number survives the refill; a new text runs the change handler.
        model.setItemIndex(combo, remembered);
    }
}

void PlaceShotEditsForXbox(Model& model) { PlaceShotEdits(model, false); }
void PlaceShotEditsForPlayStation(Model& model) { PlaceShotEdits(model, true); }

void Pick(Model& model, Console console) {
    const ConsolePick& pick = PickOf(console);
    const LineList& buttons = model.lines(pick.buttons);
    model.setItems(model.at(controls::lists::CurrentConsoleButtons), buttons);
    model.tables().consoleKind = static_cast<std::int32_t>(console);
    model.at(controls::header::ConsoleBanner).listIndex = pick.banner;
    model.at(controls::penalties::ControllerPicture).listIndex = pick.penalty;
    model.at(controls::right_stick::ControllerPicture).listIndex = pick.rightStick;
    model.at(controls::free_kicks::ControllerPicture).listIndex = pick.freeKick;
    model.at(controls::button_layout::LayoutPicture).listIndex = pick.buttonLayout;
    PlaceShotEdits(model, pick.playStation);
    // Only the Xbox One pick fills the script views' auto-completion list.
    if (console == Console::XboxOne)
        model.setItems(model.at(controls::window::ButtonNameCompletion), buttons);
    // The refill runs the change handlers of the Elite tab's bank buttons, which load a bank into
    // the paddle skill boxes or empty them, and tint every bank button in use. A console pick
    // never costs a paddle skill, nor shows another bank: the boxes, the current bank and the
    // bank buttons' colours are put back as the user left them.
    const elite::BankView shown = elite::SaveBankView(model);
    RefillControllerButtonLists(model);
    elite::RestoreBankView(model, shown);
}

}  // namespace kw::console

KW_HANDLER(LMDImg_XB360Click) { kw::console::Pick(session.model(), kw::console::Console::Xbox360); }
KW_HANDLER(LMDImg_XB1Click) { kw::console::Pick(session.model(), kw::console::Console::XboxOne); }
KW_HANDLER(LMDImg_PS4Click) { kw::console::Pick(session.model(), kw::console::Console::Ps4); }
KW_HANDLER(LMDImg_PS3Click) { kw::console::Pick(session.model(), kw::console::Console::Ps3); }
KW_HANDLER(RefillControllerButtonLists) {
    kw::console::RefillControllerButtonLists(session.model());
}
KW_HANDLER(PlaceShotEditsForXbox) { kw::console::PlaceShotEditsForXbox(session.model()); }
KW_HANDLER(PlaceShotEditsForPlayStation) {
    kw::console::PlaceShotEditsForPlayStation(session.model());
}
