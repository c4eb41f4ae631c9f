// The one road from the widgets to the program: every user action on a widget becomes one action
// of the session (the same calls the headless driver makes). Actions never overlap: while one runs
// (a message box may be open inside it) or while the view mirrors the model, widget signals are
// not user actions and are dropped; only where the keyboard focus went is handed on afterwards.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "program/session.h"

namespace kw::gui {

class Dispatcher {
public:
    explicit Dispatcher(Session& session) : session_(session) {}
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    Session& session() { return session_; }
    Model& model() { return session_.model(); }

    // True while an action runs or the view refreshes, and for good once the window closes.
    bool busy() const { return running_ || refreshing_ || closed_; }
    void close() { closed_ = true; }
    bool closed() const { return closed_; }

    // Runs one user action; returns false when it was dropped.
    bool act(const std::function<void(Session&)>& action);

    // Qt moved the keyboard focus to a control's widget `w` while the dispatcher was busy: a page
    // change gives it to a widget of the page shown, hiding a widget moves it on. The session
    // learns it as the user's move of the focus as soon as the dispatcher is free again, if `w`
    // still has the focus then, so that the controls' enter and exit handlers follow the focus
    // the window shows. The last such move counts.
    void focusLater(Control& c, QWidget* w);

    // The view marks the time it spends copying the model into its widgets.
    class Refreshing {
    public:
        explicit Refreshing(Dispatcher& d) : d_(d), was_(d.refreshing_) { d_.refreshing_ = true; }
        ~Refreshing() {
            d_.refreshing_ = was_;
            d_.settle();
        }
        Refreshing(const Refreshing&) = delete;
        Refreshing& operator=(const Refreshing&) = delete;

    private:
        Dispatcher& d_;
        bool was_;
    };

    // The application's hint changed (the mouse moved onto a control): the status bar shows it.
    void showHint(const std::string& hint);
    // Called when the status bar's text may have changed outside an action.
    std::function<void()> onHint;

private:
    // Hands the session the focus that Qt moved while the dispatcher was busy, once it is free.
    void settle();

    Session& session_;
    bool running_ = false;
    bool refreshing_ = false;
    bool closed_ = false;
    Control* focusedLater_ = nullptr;
    QPointer<QWidget> focusedWidget_;
};

}  // namespace kw::gui
