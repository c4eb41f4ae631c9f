/*
 * Turns widget events into session actions one at a time: act flags the run as busy, shows any
 * escaping exception as an error, then calls settle, which replays the last focus move Qt made
 * meanwhile as its own action.
 */
#include "app/dispatcher.h"

#include <exception>
#include <utility>

#include "data/controls.h"
#include "program/lifecycle.h"

namespace kw::gui {

bool Dispatcher::act(const std::function<void(Session&)>& action) {
    if (busy()) return false;
    {
        running_ = true;
        // Clears running_ whichever way the block is left, a throw included.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{running_};
        try {
            action(session_);
        } catch (const std::exception& e) {
            // A fault the core did not handle stops the action, not the program.
            session_.platform().showError(e.what());
            if (session_.afterAction) session_.afterAction();
        }
    }
    settle();
    return true;
}

void Dispatcher::focusLater(Control& c, QWidget* w) {
    focusedLater_ = &c;
    focusedWidget_ = w;
}

void Dispatcher::settle() {
    while (focusedLater_ && !busy()) {
        // Cleared before the replay, so a move recorded during it is seen by the next round.
        Control* c = std::exchange(focusedLater_, nullptr);
        const QPointer<QWidget> w = std::exchange(focusedWidget_, nullptr);
        if (w && w->hasFocus() && c != session_.focused()) act([c](Session& s) { s.focus(*c); });
    }
}

void Dispatcher::showHint(const std::string& hint) {
    if (busy()) return;
    const Control* bar = model().find(controls::window::StatusBar);
    if (!bar || bar->text == hint) return;
    ShowHintInStatusBar(session_, hint);
    if (onHint) onHint();
}

}  // namespace kw::gui
