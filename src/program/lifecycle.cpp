#include "program/lifecycle.h"

#include "data/controls.h"
#include "program/session.h"

namespace kw {

namespace {

// The about text of the caption; the version numbers follow it.
constexpr const char* kAboutText = "Kickwright - controller script writer ver. ";

}  // namespace

std::string WindowCaption(const Session& session) {
    const VersionInfo& v = session.version();
    return kAboutText + v.majorVersion + "." + v.minorVersion + " Beta";
}

void ShowHintInStatusBar(Session& session, const std::string& hint) {
    session.model().at(controls::window::StatusBar).text = hint;
}

}  // namespace kw
