// The four console picks and the refill of the button choices.
#include "handlers/console.h"

#include <string>

#include "handlers/elite.h"
#include "program/session.h"

namespace kw::console {

namespace {

// The button choices, found by prefix and number in this order; missing names are skipped.
struct Pattern {
    const char* prefix;
    int first;
    int last;
};
constexpr Pattern kButtonChoices[] = {
    {"cb_BL_", 1, 8},     {"LMDcb_", 1, 14},       {"cb_ControllerInput", 1, 20},
    {"XBOXElite_", 1, 4}, {"Z17_CtrInput", 1, 36},
};
constexpr std::string_view kEliteBanks = "XBOXElite_";
constexpr int kBanksWithOffEntry = 3;

struct ConsolePick {
    Console console;
    const char* picture;  // the header-bar picture whose click picks it
    const char* buttons;  // the console's button list
    int banner;           // img2
    int penalty;          // img_Penalty
    int rightStick;       // LMDLImage19
    int freeKick;         // FK_Img
    int buttonLayout;     // imgButtonLayout
    bool playStation;     // placement of the free-kick edits
};
constexpr ConsolePick kPicks[] = {
    {Console::Xbox360, "LMDImg_XB360", "ListBoxCONS_2", 63, 76, 80, 82, 14, false},
    {Console::XboxOne, "LMDImg_XB1", "ListBoxCONS_1", 64, 76, 80, 82, 14, false},
    {Console::Ps4, "LMDImg_PS4", "ListBoxCONS_3", 65, 75, 79, 81, 13, true},
    {Console::Ps3, "LMDImg_PS3", "ListBoxCONS_4", 66, 75, 79, 81, 13, true},
};

const ConsolePick& PickOf(Console console) {
    for (const ConsolePick& p : kPicks)
        if (p.console == console) return p;
    throw LayoutError("no such console");
}

// Left, Top of the free-kick power edits over each controller picture.
struct EditPlace {
    const char* edit;
    int xboxLeft, xboxTop;
    int playStationLeft, playStationTop;
};
constexpr EditPlace kShotEdits[] = {
    {"CurvyEdit1", 416, 141, 352, 109},  // D-pad up
    {"CurvyEdit2", 472, 179, 408, 147},  // D-pad right
    {"CurvyEdit3", 416, 221, 352, 189},  // D-pad down
    {"CurvyEdit4", 368, 179, 304, 147},  // D-pad left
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
    const LineList& current = model.lines("LBox_CurrentControler");
    for (const Pattern& pattern : kButtonChoices) {
        for (int n = pattern.first; n <= pattern.last; ++n) {
            Control* combo = model.find(pattern.prefix, n);
            if (!combo) continue;
            const std::int32_t remembered = combo->itemIndex;
            LineList items = current;
            if (pattern.prefix == kEliteBanks && n <= kBanksWithOffEntry)
                items.insert(items.begin(), "Modifier_" + std::to_string(n) + "_OFF");
            model.setItems(*combo, std::move(items));
            // The number survives the refill; a new text runs the change handler.
            model.setItemIndex(*combo, remembered);
        }
    }
}

bool IsRefilledButtonChoice(std::string_view name) {
    for (const Pattern& pattern : kButtonChoices) {
        const std::string_view prefix = pattern.prefix;
        if (name.size() <= prefix.size() || !EqualsNoCase(name.substr(0, prefix.size()), prefix))
            continue;
        // A decimal number without leading zeros, as the names are built.
        const std::string_view digits = name.substr(prefix.size());
        int n = 0;
        for (char d : digits) {
            if (d < '0' || d > '9' || (n == 0 && d == '0') || n > pattern.last) return false;
            n = n * 10 + (d - '0');
        }
        return n >= pattern.first && n <= pattern.last;
    }
    return false;
}

void PlaceShotEditsForXbox(Model& model) { PlaceShotEdits(model, false); }
void PlaceShotEditsForPlayStation(Model& model) { PlaceShotEdits(model, true); }

void Pick(Model& model, Console console) {
    const ConsolePick& pick = PickOf(console);
    const LineList& buttons = model.lines(pick.buttons);
    model.setItems(model.at("LBox_CurrentControler"), buttons);
    model.tables().consoleKind = static_cast<std::int32_t>(console);
    model.at("img2").listIndex = pick.banner;
    model.at("img_Penalty").listIndex = pick.penalty;
    model.at("LMDLImage19").listIndex = pick.rightStick;
    model.at("FK_Img").listIndex = pick.freeKick;
    model.at("imgButtonLayout").listIndex = pick.buttonLayout;
    PlaceShotEdits(model, pick.playStation);
    // Only the Xbox One pick fills the script views' auto-completion list.
    if (console == Console::XboxOne) model.setItems(model.at("AComplete_ConsEntry"), buttons);
    // The refill runs the change handlers of the Elite tab's bank buttons, which load a bank into
    // the paddle skill boxes or empty them. A console pick never costs a paddle skill: the boxes
    // and the current bank are put back as the user left them.
    const elite::PaddleView paddles = elite::SavePaddleView(model);
    RefillControllerButtonLists(model);
    elite::RestorePaddleView(model, paddles);
}

std::string_view PickPictureFor(std::int32_t savedConsole) {
    if (savedConsole <= 0) return {};
    if (savedConsole > 4) savedConsole = 1;
    return PickOf(static_cast<Console>(savedConsole)).picture;
}

void ApplySavedConsole(Session& session, std::int32_t savedConsole) {
    std::string_view picture = PickPictureFor(savedConsole);
    if (picture.empty()) return;
    session.run(std::string(picture) + "Click", &session.model().at(picture));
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
