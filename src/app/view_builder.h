// Builds the widgets of the main window from the model's controls and the window's arrangement:
// the header bar, the page control with its 14 tabs, each tab's groups of controls, and the
// status bar.
#pragma once

#include <QWidget>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/bound_controls.h"
#include "app/dispatcher.h"
#include "app/sheet_layout.h"

namespace kw::gui {

class ViewBuilder {
public:
    explicit ViewBuilder(Dispatcher& dispatcher);

    QWidget* headerBar(QWidget* parent);
    PageControlView* pages(QWidget* parent);
    BoundControl* statusBar(QWidget* parent);

    // A group box of a tab and the controls whose visibility decides whether it shows.
    struct Group {
        QWidget* box;
        std::vector<const Control*> members;
    };

    std::vector<BoundControl*> bound;  // every bound control, in creation order
    std::vector<Group> groups;
    std::unordered_map<std::string, BoundControl*> byName;  // lower-case name
    // Controls the arrangement does not place (shown in a "More" group) and arrangement rows
    // that name no control; both stay empty while arrangement and layout agree.
    std::vector<std::string> unarranged;
    std::vector<std::string> missing;

private:
    BoundControl* bind(Control& control, QWidget* parent);
    // The groups of a tab sheet (or page, or panel) in their columns, inside `host`.
    void fillSheet(std::string_view sheet, QWidget* host);
    QWidget* group(const GroupSpec& plan, QWidget* parent, std::vector<const Control*>& placed);
    void addOverlays(const Control& base, QWidget* baseWidget);
    Control* find(std::string_view name);
    const std::vector<Control*>& childrenOf(std::string_view parent);

    Dispatcher& dispatcher_;
    std::unordered_map<std::string, std::vector<Control*>> children_;  // by lower-case parent
};

}  // namespace kw::gui
