// The platform of the desktop program: Qt's clipboard, message boxes, window and browser.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/platform.h"

namespace kw::gui {

class QtPlatform : public Platform {
public:
    void setWindow(QWidget* window) { window_ = window; }

    void setClipboardText(const std::string& text) override;
    MessageButton showMessage(MessageKind kind, const std::string& caption, const std::string& text,
                              const std::vector<MessageButton>& buttons) override;
    void minimise() override;
    void openUrl(const std::string& url) override;
    void runUpdateWizard() override;
    ClockReading now() override;

private:
    QPointer<QWidget> window_;
};

}  // namespace kw::gui
