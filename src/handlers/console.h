// The console pick: which console's button identifiers every button choice offers, the pictures
// that follow the console and the placement of the free-kick power edits.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/consoles.h"
#include "model/model.h"

namespace kw::console {

using data::Console;

// One console pick: copies the console's button list into LBox_CurrentControler, sets
// ConsoleKind, the console banner and the large pictures, places the free-kick edits (and, for
// the Xbox One, fills the script views' auto-completion list), then refills the button choices;
// the Elite tab's paddle skill boxes and current bank stay as they were.
void Pick(Model& model, Console console);

// Refills every button choice of data::RefilledButtonChoices() from LBox_CurrentControler,
// keeping each choice's ItemIndex; XBOXElite_1 to XBOXElite_3 get their off entry as item 0.
void RefillControllerButtonLists(Model& model);

// Moves CurvyEdit1 to CurvyEdit4 over the Xbox or the PlayStation controller picture.
void PlaceShotEditsForXbox(Model& model);
void PlaceShotEditsForPlayStation(Model& model);

}  // namespace kw::console
