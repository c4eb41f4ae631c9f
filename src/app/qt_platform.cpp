#include "app/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>

namespace kw::gui {

namespace {
QMessageBox::StandardButton ToQt(MessageButton b) {
    switch (b) {
        case MessageButton::Ok: return QMessageBox::Ok;
        case MessageButton::Cancel: return QMessageBox::Cancel;
        case MessageButton::Yes: return QMessageBox::Yes;
        case MessageButton::No: return QMessageBox::No;
        case MessageButton::Abort: return QMessageBox::Abort;
        case MessageButton::Retry: return QMessageBox::Retry;
        case MessageButton::Ignore: return QMessageBox::Ignore;
        case MessageButton::All: return QMessageBox::YesToAll;
        case MessageButton::NoToAll: return QMessageBox::NoToAll;
        case MessageButton::YesToAll: return QMessageBox::YesToAll;
        case MessageButton::Help: return QMessageBox::Help;
    }
    return QMessageBox::Ok;
}
}  // namespace

void QtPlatform::setClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

MessageButton QtPlatform::showMessage(MessageKind kind, const std::string& caption,
                                      const std::string& text,
                                      const std::vector<MessageButton>& buttons) {
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (kind) {
        case MessageKind::Confirmation: icon = QMessageBox::Question; break;
        case MessageKind::Warning: icon = QMessageBox::Warning; break;
        case MessageKind::Information: icon = QMessageBox::Information; break;
        case MessageKind::Error: icon = QMessageBox::Critical; break;
    }
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, window_);
    std::vector<MessageButton> shown = buttons.empty() ? std::vector{MessageButton::Ok} : buttons;
    for (MessageButton b : shown) box.addButton(ToQt(b));
    const int pressed = box.exec();
    for (MessageButton b : shown)
        if (pressed == ToQt(b)) return b;
    return shown.front();
}

void QtPlatform::minimise() {
    if (window_) window_->showMinimized();
}

void QtPlatform::openUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtPlatform::runUpdateWizard() {}

ClockReading QtPlatform::now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    ClockReading c;
    c.year = now.date().year();
    c.month = now.date().month();
    c.day = now.date().day();
    // The locale's date separator: the first character of its short date format that is
    // neither a letter nor a blank.
    for (QChar ch : locale.dateFormat(QLocale::ShortFormat))
        if (!ch.isLetter() && !ch.isSpace()) {
            c.dateSeparator = QString(ch).toStdString();
            break;
        }
    c.longTime = locale.toString(now.time(), QLocale::LongFormat).toStdString();
    return c;
}

}  // namespace kw::gui
