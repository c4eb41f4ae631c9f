// Builds the widgets of the main window from the model's controls and the window's arrangement:
// the header bar, the page control with its 14 tabs, the status bar, and each tab's groups of
// controls when the tab is first shown.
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
    // The page control with a tab per page; a page's widgets are built on its first showing.
    PageControlView* pages(QWidget* parent);
    BoundControl* statusBar(QWidget* parent);

    // The bound control of a model control; nullptr when it has none or its page is not built.
    BoundControl* boundOf(const Control& c) const;
    BoundControl* boundOf(std::string_view name) const;
    // The bound controls made since the last call, and whether any group came with them: they
    // show nothing of the model until refreshed.
    std::vector<BoundControl*> takeNew();
    // Shows each group that holds one of these controls while any of its members is visible,
    // and every group made since the last call.
    void showGroups(const std::vector<Control*>& changed);

    // Controls the arrangement does not place (shown in a "More" group) and arrangement rows
    // that name no control, of the pages built so far; both stay empty while arrangement and
    // layout agree.
    std::vector<std::string> unarranged;
    std::vector<std::string> missing;

private:
    // A group box of a tab and the controls whose visibility decides whether it shows.
    struct Group {
        QWidget* box;
        std::vector<const Control*> members;
    };

    BoundControl* bind(Control& control, QWidget* parent);
    QWidget* buildPage(int index, QWidget* parent);
    // The widget of a tab sheet (or page) with its groups, named after it.
    QWidget* sheet(const Control& page, QWidget* parent);
    // The groups of a tab sheet (or page, or panel) in their columns, inside `host`.
    void fillSheet(std::string_view sheet, QWidget* host);
    QWidget* group(const GroupPlan& plan, QWidget* parent, std::vector<const Control*>& placed);
    void addOverlays(const Control& base, QWidget* baseWidget);
    void showGroup(const Group& g);
    Control* find(std::string_view name);
    const std::vector<Control*>& childrenOf(std::string_view parent);

    Dispatcher& dispatcher_;
    std::unordered_map<std::string, std::vector<Control*>> children_;  // by lower-case parent
    std::unordered_map<const Control*, BoundControl*> bound_;
    std::vector<BoundControl*> new_;
    std::vector<Group> groups_;
    std::size_t groupsShown_ = 0;  // groups made before the last showGroups
    std::unordered_map<const Control*, std::vector<std::size_t>> groupsOf_;
    std::vector<const Control*> pageSheets_;  // the main page control's pages by index
};

}  // namespace kw::gui
