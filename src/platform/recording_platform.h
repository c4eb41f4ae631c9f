// A platform that does nothing but write down what the program handed to it, as transcript
// blocks. Message boxes are answered with their first button.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kw {

class RecordingPlatform : public Platform {
public:
    explicit RecordingPlatform(std::ostream& out);

    void setClipboardText(const std::string& text) override;
    MessageButton showMessage(MessageKind kind, const std::string& caption, const std::string& text,
                              const std::vector<MessageButton>& buttons) override;
    void minimise() override;
    void openUrl(const std::string& url) override;
    void runUpdateWizard() override;
    ClockReading now() override { return clock_; }

    void setClock(ClockReading clock) { clock_ = std::move(clock); }
    const std::string& clipboard() const { return clipboard_; }
    int minimiseCount() const { return minimised_; }

    // Writes "@@ HEADER", the text split at CR LF, then "@@ end".
    void writeBlock(const std::string& header, const std::string& text);
    void writeBlock(const std::string& header, const std::vector<std::string>& lines);

private:
    std::ostream& out_;
    ClockReading clock_;
    std::string clipboard_;
    int minimised_ = 0;
};

// Splits a text at each CR LF; a text ending in CR LF ends with one empty line. An empty text
// has no lines.
std::vector<std::string> SplitCrLf(const std::string& text);

// The default clock of the scenario driver, 2026-01-02 03:04:05 with "/" and "hh:nn:ss".
ClockReading MakeClock(int year, int month, int day, int hour, int minute, int second);

}  // namespace kw
