// The main window: a view over the program's session. Every widget stands for one control of
// the choices model; what the user does goes to the session, and after every action the whole
// window is refreshed from the model.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/dispatcher.h"
#include "program/session.h"

namespace kw::gui {

class BoundControl;
class PageControlView;
class ViewBuilder;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The program's start-up (creation handler, then first-show handler), then the window
    // shows the state it left.
    void startUp();
    // Copies every control of the model into its widget.
    void refresh();

    Dispatcher& dispatcher() { return dispatcher_; }
    // The widget of a control (nullptr when the control has none).
    QWidget* widgetOf(std::string_view name) const;
    PageControlView* pages() const { return pages_; }
    // Controls the window's arrangement does not place, and rows naming no control.
    const std::vector<std::string>& unarranged() const;
    const std::vector<std::string>& missing() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void syncFocus();

    Session& session_;
    Dispatcher dispatcher_;
    std::unique_ptr<ViewBuilder> view_;
    PageControlView* pages_ = nullptr;
    BoundControl* status_ = nullptr;
    const Control* focused_ = nullptr;
};

// The application's style and colours; set once, before the first widget of the window is made.
void UseApplicationLook();

}  // namespace kw::gui
