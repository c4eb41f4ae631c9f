// One widget per control of the choices model. A bound control copies its control's values into
// its widget (refresh) and turns what the user does on the widget into one action of the session
// (click, select, check, type, focus, right-click with the control's popup menu, mouse down, up,
// enter and leave). The widgets keep no value of their own that the model does not hold.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dispatcher.h"
#include "model/control.h"

class QAbstractButton;
class QKeyEvent;
class QStackedWidget;

namespace kw::gui {

class FlowLayout;

// The text a control without a caption of its own is shown with: its role, capitalised.
QString RoleText(const Control& c);
// The control's caption, or its role text when it has none.
QString CaptionOrRole(const Control& c);
// $00BBGGRR as a Qt colour.
QColor FromColorRef(std::uint32_t color);

// Belongs to its widget (a child QObject of it) and lives as long as the widget.
class BoundControl : public QObject {
    Q_OBJECT
public:
    BoundControl(Control& control, Dispatcher& dispatcher, QWidget* widget);

    Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }

    // A widget that shows, hides, enables and disables with the control (its row label).
    void addFollower(QWidget* follower);
    // The control sits where its Left and Top put it within its parent widget, a picture shown
    // at `scale` of its own size (the control's centre keeps its place on the picture): it moves
    // there now and at each refresh.
    void placeByModel(qreal scale);

    // Copies the control's values into the widget.
    void refresh();

protected:
    virtual void refreshValue() {}
    // Images and labels take the left mouse button themselves (mouse down, up and click).
    virtual bool takesLeftMouse() const { return false; }
    // Whether Space, Enter and Return work the control, as a click of the mouse does; those
    // controls are reached with Tab.
    virtual bool clickedByKeys() const { return false; }
    // The keyboard's click: the mouse's events on the control in the order a click gives them.
    virtual void keyClick();
    // Before a right click at `at` (in the coordinates of `watched`) is handed on.
    virtual void beforeRightClick(QObject* watched, const QPoint& at) {
        (void)watched;
        (void)at;
    }
    // Where the popup menu opens from the keyboard (the menu key, Shift+F10), on the screen:
    // under the widget's left end.
    virtual QPoint menuAnchor() const;
    // Starts watching a widget's focus, hover and mouse events for this control.
    void watch(QObject* object);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs one user action on this control. The widget then shows the model again, changed or
    // not: a widget that changed itself under the user's hand (a tab or a check box toggled, a
    // radio button) shows what the model kept, also when the action was dropped.
    bool act(const std::function<void(Session&)>& action);
    bool bound(Event e) const { return !control_.handler(e).empty(); }

    Dispatcher& dispatcher_;
    Control& control_;
    QWidget* widget_;

private:
    // A right click, from the mouse or the keyboard: the session's right click, then the
    // control's popup menu at `globalPos`, whose pick is the user's action on the item.
    void rightClick(const QPoint& globalPos);
    void openPopupMenu(const QPoint& globalPos);
    void place();

    std::vector<QPointer<QWidget>> followers_;
    bool placedByModel_ = false;
    qreal placeScale_ = 1.0;
    bool leftPressed_ = false;
    std::string tooltip_;
};

// A page control: its tabs drawn as flat buttons in one or two rows over the shown page, in more
// rows when the window is too narrow for them. A page may be built on its first showing: until
// then an empty stand-in holds its place in the stack. The strip is one Tab stop, the shown
// page's tab, as in other tabbed windows: the arrow keys open the tab before or after it, Home and
// End the first and the last.
class PageControlView : public BoundControl {
    Q_OBJECT
public:
    // Builds the widget of page `index`, to be shown in `stack`.
    using PageBuilder = std::function<QWidget*(int index, QStackedWidget* stack)>;

    PageControlView(Control& control, Dispatcher& dispatcher, QWidget* parent, int rows);
    // Adds the next page with its tab caption; the page builder makes it when it is first shown
    // (or asked for by ensurePage), so a strip's tabs may all be made before its pages.
    void addLazyPage(const QString& caption);
    void setPageBuilder(PageBuilder build) { build_ = std::move(build); }
    // Builds page `index` now when it has not been built yet.
    void ensurePage(int index);
    bool pageBuilt(int index) const;
    int pageCount() const { return static_cast<int>(tabs_.size()); }
    QStackedWidget* stack() const { return stack_; }
    QAbstractButton* tab(int index) const;

protected:
    void refreshValue() override;

private:
    // Adds the next page with its tab caption.
    void addPage(const QString& caption, QWidget* page);
    // A key pressed on a tab; true when it is the strip's.
    bool tabKey(QObject* tab, const QKeyEvent& key);

    std::vector<QAbstractButton*> tabs_;
    std::vector<bool> built_;
    FlowLayout* tabRows_;
    int rows_;
    // Enter and Return click a tab that has the focus; the arrow keys, Home and End move along
    // the strip.
    QObject* tabKeys_ = nullptr;
    QStackedWidget* stack_;
    PageBuilder build_;
};

// The widget of a control of any shown kind, created in `parent`; the bound control belongs to
// its widget. nullptr for kinds no widget stands for (hidden lists, menus, pages, the window).
BoundControl* MakeBoundControl(Control& control, Dispatcher& dispatcher, QWidget* parent);

}  // namespace kw::gui
