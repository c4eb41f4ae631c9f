// What the core needs from the operating system. The desktop program supplies a Qt
// implementation; the scenario driver and the tests a recording one.
#pragma once

#include <string>
#include <vector>

namespace kw {

enum class MessageKind { Confirmation, Warning, Information, Error };
enum class MessageButton {
    Ok,
    Cancel,
    Yes,
    No,
    Abort,
    Retry,
    Ignore,
    All,
    NoToAll,
    YesToAll,
    Help
};

const char* MessageKindName(MessageKind kind);  // "confirmation", "warning", ...

struct ClockReading {
    int year = 2026;                  // four digits
    int month = 1;                    // 1..12
    int day = 1;                      // 1..31
    std::string dateSeparator = "/";  // the locale's date separator
    std::string longTime;             // the time in the locale's long time format
};

class Platform {
public:
    virtual ~Platform() = default;

    // Puts plain text on the clipboard.
    virtual void setClipboardText(const std::string& text) = 0;
    // A modal message box; returns the button the user pressed.
    virtual MessageButton showMessage(MessageKind kind, const std::string& caption,
                                      const std::string& text,
                                      const std::vector<MessageButton>& buttons) = 0;
    // The application's default error box for an error that stopped a handler.
    void showError(const std::string& text);
    virtual void minimise() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void runUpdateWizard() = 0;
    virtual ClockReading now() = 0;
};

// Caption of the application's own error box.
inline constexpr const char* kApplicationTitle = "Kickwright";

}  // namespace kw
