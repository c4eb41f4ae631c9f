// The program without its window over a recording platform: a base for tests that drive handlers
// through user actions and read what the program handed to the platform.
#pragma once

#include <sstream>
#include <string>

#include "platform/recording_platform.h"
#include "program/session.h"

namespace kw::test {

class RecordedSession {
protected:
    RecordedSession() : platform_(out_), session_(platform_) {}

    Control& at(const char* name) { return session_.model().at(name); }
    // The transcript written since the last call.
    std::string transcript() {
        std::string s = out_.str();
        out_.str("");
        return s;
    }

    std::ostringstream out_;
    RecordingPlatform platform_;
    Session session_;
};

}  // namespace kw::test
