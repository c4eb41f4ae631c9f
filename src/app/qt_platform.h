// The platform of the desktop program: Qt's clipboard, message boxes, window and browser.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "program/update.h"

class QMessageBox;

namespace kw::gui {

// One message box the core asked for.
struct MessageRequest {
    MessageKind kind;
    std::string caption;
    std::string text;
    std::vector<MessageButton> buttons;  // never empty: an empty request shows OK
};

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    // Answers a box instead of showing it (tests): called with the request, returns the button
    // "pressed". Without one the box is shown modally and the user answers it.
    using Answerer = std::function<MessageButton(const MessageRequest&)>;

    void setWindow(QWidget* window);
    // Makes the window's confirmation box ahead of its first use (after the window's first
    // paint), so that even the first one shows at once.
    void prepareConfirmationBox();
    // Called before every message box, shown or answered, and before the update wizard.
    void setBeforeMessage(std::function<void()> before) { beforeMessage_ = std::move(before); }
    void setAnswerer(Answerer answerer) { answerer_ = std::move(answerer); }
    // Where the update wizard gets the server, the credentials and the log from when it runs.
    void setUpdateSettings(std::function<UpdateSettings()> source) {
        updateSettings_ = std::move(source);
    }

    void setClipboardText(const std::string& text) override;
    MessageButton showMessage(MessageKind kind, const std::string& caption, const std::string& text,
                              const std::vector<MessageButton>& buttons) override;
    void minimise() override;
    // Hands a web address to the desktop's browser; when none can be started, a box shows the
    // address for the user to copy.
    void openUrl(const std::string& url) override;
    void runUpdateWizard() override;
    ClockReading now() override;

private:
    // The window's one confirmation box with its OK button: the box every copy command and the
    // "nothing to copy" notice show. It is made once and hidden between uses, which costs far
    // less than a new box and its window each time; the box looks and answers as a new one.
    QMessageBox& confirmationBox();
    // Once a box or the wizard has closed, the window it stood over takes the keyboard again, as
    // a window manager makes it; without one, the keys would reach no window until a click.
    void activateWindowAgain();

    QPointer<QWidget> window_;
    QPointer<QMessageBox> confirmation_;
    Answerer answerer_;
    std::function<void()> beforeMessage_;
    std::function<UpdateSettings()> updateSettings_;
};

// The parts of a locale's time format the header line uses: the long time format without its
// time-zone field ("h:mm:ss AP t" becomes "h:mm:ss AP").
QString LongTimeFormat(const QLocale& locale);
// The locale's date separator: the first character of its short date format that is neither a
// format letter nor a blank; "/" when there is none.
QString DateSeparator(const QLocale& locale);

}  // namespace kw::gui
