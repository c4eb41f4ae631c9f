// How the window arranges the controls of each tab sheet: groups under captions that say what
// their controls do, set in columns. A row names its control, optionally a label control before
// it and small companions after it, every one through its constant of data/controls.h. The
// companions of a group's rows form a column of their own beside the rows, which Tab reaches after
// the rows.
#pragma once

#include <string_view>
#include <vector>

#include "data/controls.h"

namespace kw::gui {

// One row of a group. A plain row is its control alone, so a group lists it by its constant;
// Labelled and With make the others.
struct RowPlan {
    RowPlan(controls::Name control) : control(control) {}  // implicit: a plain row reads as one

    controls::Name control;
    controls::Name label;  // a label control shown before the control, or empty
    std::vector<controls::Name> companions;
};

// A row whose control has a label control of its own before it.
inline RowPlan Labelled(controls::Name label, controls::Name control) {
    RowPlan row(control);
    row.label = label;
    return row;
}

// A row whose control has small companions (a lamp, a colour, a swatch) after it.
template <typename... Names>
RowPlan With(controls::Name control, Names... companions) {
    RowPlan row(control);
    row.companions = {controls::Name(companions)...};
    return row;
}

struct GroupPlan {
    int column;
    const char* title;  // "" for controls that need no frame
    std::vector<RowPlan> rows;
};

struct SheetPlan {
    controls::Name sheet;  // a tab sheet, a page of the special-mods page control or a panel
    std::vector<GroupPlan> groups;
};

const std::vector<SheetPlan>& SheetPlans();
const SheetPlan* FindSheetPlan(std::string_view sheet);

// A control laid over another one: part `part` of `parts` equal parts across it, or, with
// `parts` 0, where its Left and Top put it.
struct OverlayPlan {
    controls::Name overlay;
    controls::Name base;
    int part;
    int parts;
};

const std::vector<OverlayPlan>& OverlayPlans();

}  // namespace kw::gui
