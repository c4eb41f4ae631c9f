// A program with a deliberate fault: a second handler under the name of start-up's FormCreate.
// The registry test runs it and expects it to stop as it starts, naming the handler.
#include <sstream>

#include "platform/recording_platform.h"
#include "program/session.h"

KW_HANDLER(FormCreate) {}

int main() {
    std::ostringstream transcript;
    kw::RecordingPlatform platform(transcript);
    kw::Session session(platform);
    session.startUp();
    return 0;
}
