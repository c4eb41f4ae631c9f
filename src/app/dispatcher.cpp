#include "app/dispatcher.h"

#include <exception>

#include "program/lifecycle.h"

namespace kw::gui {

bool Dispatcher::act(const std::function<void(Session&)>& action) {
    if (busy()) return false;
    running_ = true;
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
    return true;
}

void Dispatcher::showHint(const std::string& hint) {
    if (busy()) return;
    const Control* bar = model().find("StatusBar1");
    if (!bar || bar->text == hint) return;
    ShowHintInStatusBar(session_, hint);
    if (onHint) onHint();
}

}  // namespace kw::gui
