// How the window arranges the controls of each tab sheet: groups under captions that say what
// their controls do, set in columns. A row names its control, optionally a label control before
// it ("label>control") and small companions after it ("control+swatch"). The companions of a
// group's rows form a column of their own beside the rows, which Tab reaches after the rows.
#pragma once

#include <string_view>
#include <vector>

namespace kw::gui {

struct GroupPlan {
    int column;
    const char* title;  // "" for controls that need no frame
    std::vector<const char*> rows;
};

struct SheetPlan {
    const char* sheet;  // a tab sheet, a page of the special-mods page control or a panel
    std::vector<GroupPlan> groups;
};

const std::vector<SheetPlan>& SheetPlans();
const SheetPlan* FindSheetPlan(std::string_view sheet);

// A control laid over another one: part `part` of `parts` equal parts across it, or, with
// `parts` 0, where its Left and Top put it.
struct OverlayPlan {
    const char* overlay;
    const char* base;
    int part;
    int parts;
};

const std::vector<OverlayPlan>& OverlayPlans();

// One parsed row.
struct RowPlan {
    std::string_view label;  // a label control shown before the control, or empty
    std::string_view control;
    std::vector<std::string_view> companions;
};
RowPlan ParseRow(std::string_view row);

}  // namespace kw::gui
