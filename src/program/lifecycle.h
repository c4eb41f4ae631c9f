// The main window's life: creation (FormCreate), first show (FormShow), the hint shown in the
// status bar and the close (FormClose). The handlers register themselves by those names; the
// session's startUp() and close() run them.
#pragma once

#include <string>

namespace kw {

class Session;

// The window caption: the about text, then the major and minor version and " Beta".
std::string WindowCaption(const Session& session);

// The application's hint handler: the status bar's simple text becomes the current hint. The
// window calls it whenever the hint under the mouse changes.
void ShowHintInStatusBar(Session& session, const std::string& hint);

}  // namespace kw
