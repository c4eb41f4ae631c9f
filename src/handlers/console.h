// The console pick: which console's button identifiers every button choice offers, the pictures
// that follow the console and the placement of the free-kick power edits.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/model.h"

namespace kw {
class Session;
}

namespace kw::console {

// ConsoleKind values; 0 means no console picked yet.
enum class Console : std::int32_t { Xbox360 = 1, XboxOne = 2, Ps4 = 3, Ps3 = 4 };

// One console pick: copies the console's button list into LBox_CurrentControler, sets
// ConsoleKind, the console banner and the large pictures, places the free-kick edits (and, for
// the Xbox One, fills the script views' auto-completion list), then refills the button choices;
// the Elite tab's paddle skill boxes and current bank stay as they were.
void Pick(Model& model, Console console);

// Refills every button choice found by the name patterns from LBox_CurrentControler, keeping
// each choice's ItemIndex; XBOXElite_1 to XBOXElite_3 get their off entry as item 0.
void RefillControllerButtonLists(Model& model);

// The control is one of the button choices that a console pick refills.
bool IsRefilledButtonChoice(std::string_view name);

// Moves CurvyEdit1 to CurvyEdit4 over the Xbox or the PlayStation controller picture.
void PlaceShotEditsForXbox(Model& model);
void PlaceShotEditsForPlayStation(Model& model);

// The console picture whose click applies a saved console number: above 4 counts as 1 (Xbox
// 360); 0 or less gives "" (no pick).
std::string_view PickPictureFor(std::int32_t savedConsole);

// Applies a saved console number at start-up: runs the pick handler of its picture with that
// picture as the sender, or nothing for 0 or less.
void ApplySavedConsole(Session& session, std::int32_t savedConsole);

}  // namespace kw::console
