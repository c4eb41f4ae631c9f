// The main window: a view over the program's session. Every widget stands for one control of
// the choices model; what the user does goes to the session, and after every action the widgets
// of the controls that changed show the model again. The header bar, the status bar and the tab
// strip are built with the window; a page's widgets are built when the page is first shown.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/dispatcher.h"
#include "model/change_tracker.h"
#include "program/session.h"

namespace kw::gui {

class BoundControl;
class PageControlView;
class ViewBuilder;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // With the Qt platform, the window is the platform's window: boxes stand over it and the
    // minimise command minimises it.
    explicit MainWindow(Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The program's start-up (creation handler, then first-show handler), then the window
    // shows the state it left.
    void startUp();
    // Copies the controls that changed since the last refresh into their widgets, building the
    // page that is to be shown when it has not been built yet; true when any widget was touched.
    bool refresh();
    // Brings the window up to date and paints what changed at once: a message box about to be
    // shown stands over the state it speaks of.
    void showModelNow();

    Dispatcher& dispatcher() { return dispatcher_; }
    // The widget of a control (nullptr when the control has none); a page not shown yet is
    // built for it.
    QWidget* widgetOf(std::string_view name);
    PageControlView* pages() const { return pages_; }
    // Whether page `index` of the tabs has been built.
    bool pageBuilt(int index) const;
    // Controls the window's arrangement does not place, and rows naming no control; every page
    // is built for them.
    const std::vector<std::string>& unarranged();
    const std::vector<std::string>& missing();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The first showing places the window on its screen and gives the focus (startFocus),
    // shown from the first frame on.
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Shows the model in the widgets made since the last call (a page just built).
    bool adoptNew();
    void syncFocus();
    // The widget that takes the focus when the window is first shown.
    QWidget* startFocus();
    // Opens the next tab (step 1) or the one before (-1), round from the last to the first.
    void turnPage(int step);
    // The default size, centred on the screen's work area with the frame; on a smaller screen
    // as large as the work area allows, frame included, so every tab and button can be reached.
    void placeOnScreen();

    Session& session_;
    Dispatcher dispatcher_;
    ChangeTracker tracker_;
    std::unique_ptr<ViewBuilder> view_;
    PageControlView* pages_ = nullptr;
    BoundControl* status_ = nullptr;
    const Control* focused_ = nullptr;
    bool refreshed_ = false;
    bool startingUp_ = false;
    bool placed_ = false;
    bool focusShown_ = false;  // the window shows the keyboard's focus
    bool framed_ = false;   // the window manager's frame is known
    QMargins placedFrame_;  // the frame the window was placed for
};

// The application's style and colours; set once, before the first widget of the window is made.
void UseApplicationLook();

}  // namespace kw::gui
