// The main window's caption and the hint shown in its status bar. The window's creation, first
// show and close handlers are in handlers/window_events.cpp.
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
