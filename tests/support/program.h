// The program without its window over a settings file in a temporary folder of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/recording_platform.h"
#include "program/session.h"
#include "program/settings.h"
#include "support/temp_files.h"
#include "text/text.h"
#include "text/utf8.h"

namespace kw::test {

// Started from a settings file with the given text (none: no file at all); `saved()` closes the
// program and returns the file it wrote. `out` holds the transcript of what reached the platform.
struct Program {
    std::ostringstream out;
    RecordingPlatform platform{out};
    Session session{platform};
    TempDir dir;

    explicit Program(const std::optional<std::string>& settings, bool start = true) {
        session.settingsPath = dir / "Kickwright.ini";
        if (settings) WriteFile(*session.settingsPath, *settings);
        if (start) session.startUp();
    }
    Model& model() { return session.model(); }
    Tables& tables() { return session.tables(); }
    std::string saved() {
        session.close();
        return ReadFile(*session.settingsPath);
    }
};

// One run of the program over the settings file at `path`: start-up, `between` (if any), then
// the close that saves.
struct Run {
    std::string transcript;
    std::int32_t consoleKind = 0;
    std::string values;  // the settings held at the close, as a first save writes them
};
inline Run StartAndClose(const std::filesystem::path& path,
                         const std::function<void(Session&)>& between = {}) {
    std::ostringstream out;
    RecordingPlatform platform(out);
    Session session(platform);
    session.settingsPath = path;
    session.startUp();
    if (between) between(session);
    session.close();
    return {out.str(), session.tables().consoleKind, SettingsFileText(session, "")};
}

// The comment lines of a settings text, in order, without their line breaks (a line whose first
// character but blanks and tabs is ";" or "#", after the byte-order marks at the text's start).
inline std::vector<std::string> CommentLines(std::string_view text) {
    text = utf8::WithoutByteOrderMarks(text);
    std::vector<std::string> lines;
    text::ForEachLine(text, [&](std::string_view line, std::string_view) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos && (line[first] == ';' || line[first] == '#'))
            lines.emplace_back(line);
    });
    return lines;
}

}  // namespace kw::test
