// The one road from the widgets to the program: every user action on a widget becomes one action
// of the session (the same calls the headless driver makes). Actions never overlap: while one runs
// (a message box may be open inside it) or while the view mirrors the model, widget signals are
// not user actions and are dropped.
#pragma once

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

    // The view marks the time it spends copying the model into its widgets.
    class Refreshing {
    public:
        explicit Refreshing(Dispatcher& d) : d_(d), was_(d.refreshing_) { d_.refreshing_ = true; }
        ~Refreshing() { d_.refreshing_ = was_; }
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
    Session& session_;
    bool running_ = false;
    bool refreshing_ = false;
    bool closed_ = false;
};

}  // namespace kw::gui
