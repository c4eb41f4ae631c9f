/*
 * Stands in for the operating system by writing each request to a stream as text. A block opens
 * with an "@@ header" line, holds the text split at CRLF with one output line per line, and closes
 * with "@@ end", while single-line requests are one "@@" line. Message boxes answer with the first
 * button offered, and the clock is built at a fixed reading.
 */
#include "platform/recording_platform.h"

#include <cstdio>

namespace kw {

// Empty text gives no lines, and a trailing CRLF gives a final empty line: "a\r\nb\r\n" gives a, b
// and an empty line.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t pos = text.find("\r\n", start);
        if (pos == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, pos - start));
        start = pos + 2;
    }
}

// Formats the time as zero-padded hh:mm:ss, so 3, 4, 5 gives 03:04:05.
ClockReading MakeClock(int year, int month, int day, int hour, int minute, int second) {
    ClockReading c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.dateSeparator = "/";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, minute, second);
    c.longTime = buf;
    return c;
}

RecordingPlatform::RecordingPlatform(std::ostream& out)
    : out_(out), clock_(MakeClock(2026, 1, 2, 3, 4, 5)) {}

void RecordingPlatform::writeBlock(const std::string& header, const std::string& text) {
    writeBlock(header, SplitCrLf(text));
}

void RecordingPlatform::writeBlock(const std::string& header,
                                   const std::vector<std::string>& lines) {
    out_ << "@@ " << header << '\n';
    for (const std::string& line : lines) out_ << line << '\n';
    out_ << "@@ end\n";
}

void RecordingPlatform::setClipboardText(const std::string& text) {
    clipboard_ = text;
    writeBlock("clipboard", text);
}

MessageButton RecordingPlatform::showMessage(MessageKind kind, const std::string& caption,
                                             const std::string& text,
                                             const std::vector<MessageButton>& buttons) {
    writeBlock(std::string("message ") + MessageKindName(kind) + " " + caption, text);
    // With no buttons offered, Ok stands as the answer.
    return buttons.empty() ? MessageButton::Ok : buttons.front();
}

void RecordingPlatform::minimise() {
    ++minimised_;
    out_ << "@@ minimise\n";
}

void RecordingPlatform::openUrl(const std::string& url) { out_ << "@@ open-url " << url << '\n'; }

void RecordingPlatform::runUpdateWizard() { out_ << "@@ update-wizard\n"; }

}  // namespace kw
