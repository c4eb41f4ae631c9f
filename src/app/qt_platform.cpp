#include "app/qt_platform.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "app/late_parts.h"
#include "app/message_box.h"

namespace kw::gui {

namespace {

struct ButtonText {
    MessageButton button;
    QMessageBox::StandardButton standard;  // NoButton: a button with its own text
    const char* text;
    QMessageBox::ButtonRole role;
};

constexpr ButtonText kButtons[] = {
    {MessageButton::Ok, QMessageBox::Ok, "OK", QMessageBox::AcceptRole},
    {MessageButton::Cancel, QMessageBox::Cancel, "Cancel", QMessageBox::RejectRole},
    {MessageButton::Yes, QMessageBox::Yes, "Yes", QMessageBox::YesRole},
    {MessageButton::No, QMessageBox::No, "No", QMessageBox::NoRole},
    {MessageButton::Abort, QMessageBox::Abort, "Abort", QMessageBox::RejectRole},
    {MessageButton::Retry, QMessageBox::Retry, "Retry", QMessageBox::AcceptRole},
    {MessageButton::Ignore, QMessageBox::Ignore, "Ignore", QMessageBox::AcceptRole},
    {MessageButton::All, QMessageBox::NoButton, "All", QMessageBox::AcceptRole},
    {MessageButton::NoToAll, QMessageBox::NoToAll, "No to All", QMessageBox::NoRole},
    {MessageButton::YesToAll, QMessageBox::YesToAll, "Yes to All", QMessageBox::YesRole},
    {MessageButton::Help, QMessageBox::Help, "Help", QMessageBox::HelpRole},
};

const ButtonText& TextOf(MessageButton b) {
    for (const ButtonText& t : kButtons)
        if (t.button == b) return t;
    return kButtons[0];
}

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Confirmation: return QMessageBox::Question;
        case MessageKind::Warning: return QMessageBox::Warning;
        case MessageKind::Information: return QMessageBox::Information;
        case MessageKind::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The core writes line breaks as CR LF.
QString BoxText(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

bool Contains(const std::vector<MessageButton>& buttons, MessageButton b) {
    return std::find(buttons.begin(), buttons.end(), b) != buttons.end();
}

// A confirmation with its one OK button: the window's reused box shows it.
bool IsConfirmation(const MessageRequest& request) {
    return request.kind == MessageKind::Confirmation &&
           request.buttons == std::vector{MessageButton::Ok};
}

// The window's kept confirmation box, made once and shown for every confirmation.
//
// It keeps its window when it is closed: Qt closes a dialog's window, which destroys the window
// system's window with it, to be made anew at the next showing. The box is hidden instead, which
// ends its exec() as the close would have. It watches its window from its first showing (asking
// for the window earlier would make the box's siblings native windows too).
//
// It keeps its size: QMessageBox lays itself out anew at every showing, which for a text that can
// be selected means laying out a text document many times over (most of the cost of showing the
// box). Shown again with the same text, icon and caption, on the same screen and with the same
// font and style, the box does only the rest of a showing: the alert for assistive tools and the
// dialog's own steps.
class KeptMessageBox : public MessageBox {
public:
    explicit KeptMessageBox(QWidget* parent)
        : MessageBox(QMessageBox::NoIcon, QString(), QString(), parent) {}

protected:
    void showEvent(QShowEvent* event) override {
        if (!window_ && windowHandle()) {
            window_ = windowHandle();
            window_->installEventFilter(this);
        }
        const Look now{text(), windowTitle(), icon(), screen()};
        if (laidOut_ && now == laidOutFor_) {
            QAccessibleEvent alert(this, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
            QDialog::showEvent(event);
            return;
        }
        MessageBox::showEvent(event);
        laidOutFor_ = now;
        laidOut_ = true;
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            laidOut_ = false;
        QMessageBox::changeEvent(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::Close)
            return QMessageBox::eventFilter(watched, event);
        hide();
        return true;
    }

private:
    struct Look {
        QString text;
        QString title;
        QMessageBox::Icon icon;
        QScreen* screen;
        bool operator==(const Look&) const = default;
    };
    QPointer<QWindow> window_;
    bool laidOut_ = false;
    Look laidOutFor_{};
};

}  // namespace

QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform() { delete confirmation_; }

void QtPlatform::setWindow(QWidget* window) {
    if (window == window_) return;
    delete confirmation_;  // the box belongs to the window it stands over
    window_ = window;
}

void QtPlatform::prepareConfirmationBox() {
    if (window_) confirmationBox();
}

QMessageBox& QtPlatform::confirmationBox() {
    if (!confirmation_) {
        // Made as every other box is, so that it gets the same window flags.
        confirmation_ = new KeptMessageBox(window_);
        confirmation_->addButton(QMessageBox::Ok);
    }
    return *confirmation_;
}

void QtPlatform::setClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

MessageButton QtPlatform::showMessage(MessageKind kind, const std::string& caption,
                                      const std::string& text,
                                      const std::vector<MessageButton>& buttons) {
    if (beforeMessage_) beforeMessage_();
    MessageRequest request{kind, caption, text,
                           buttons.empty() ? std::vector{MessageButton::Ok} : buttons};
    if (answerer_) return answerer_(request);

    if (IsConfirmation(request)) {
        QMessageBox& box = confirmationBox();
        // Only what changed is set again: each setter lays the box out anew.
        if (box.icon() != IconOf(kind)) box.setIcon(IconOf(kind));
        if (const QString title = QString::fromStdString(caption); box.windowTitle() != title)
            box.setWindowTitle(title);
        if (const QString shown = BoxText(text); box.text() != shown) box.setText(shown);
        box.exec();  // OK is its only answer, also when the box is closed
        activateWindowAgain();
        return MessageButton::Ok;
    }

    MessageBox box(IconOf(kind), QString::fromStdString(caption), BoxText(text), window_);
    std::vector<std::pair<QAbstractButton*, MessageButton>> shown;
    for (MessageButton b : request.buttons) {
        const ButtonText& t = TextOf(b);
        QAbstractButton* button =
            t.standard != QMessageBox::NoButton
                ? static_cast<QAbstractButton*>(box.addButton(t.standard))
                : static_cast<QAbstractButton*>(box.addButton(QString::fromLatin1(t.text), t.role));
        shown.emplace_back(button, b);
    }
    box.exec();
    activateWindowAgain();
    for (const auto& [button, b] : shown)
        if (box.clickedButton() == button) return b;
    // Closed without a button: the answer a window's close button gives.
    for (MessageButton b : {MessageButton::Cancel, MessageButton::No, MessageButton::Ok})
        if (Contains(request.buttons, b)) return b;
    return request.buttons.front();
}

void QtPlatform::minimise() {
    if (!window_) return;
    // A minimised window hides its shown widgets, and for each one Qt asks the window system
    // where the mouse is, unless some widget holds the mouse: on X11 one round trip per widget,
    // most of a generate click. The window holds the mouse for that moment.
    window_->grabMouse();
    window_->showMinimized();
    window_->releaseMouse();
}

void QtPlatform::openUrl(const std::string& url) {
    if (QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) return;
    // Without a browser the desktop only tells the standard error; the user gets the address.
    showMessage(MessageKind::Warning, kApplicationTitle,
                "No web browser could be started to open this page:\r\n\r\n" + url +
                    "\r\n\r\nCopy the address into a browser to open it.",
                {MessageButton::Ok});
}

void QtPlatform::runUpdateWizard() {
    // The window shows its state (the update button pressed) while the wizard stands over it.
    if (beforeMessage_) beforeMessage_();
    late::RunUpdateWizard(updateSettings_ ? updateSettings_() : UpdateSettings{},
                          QCoreApplication::applicationDirPath(),
                          QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                          window_);
    activateWindowAgain();
}

void QtPlatform::activateWindowAgain() {
    if (window_ && window_->isVisible() && !window_->isMinimized()) window_->activateWindow();
}

QString LongTimeFormat(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar ch : format) {
        if (ch == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && ch == QLatin1Char('t')) continue;  // the time zone
        out += ch;
    }
    return out.trimmed();
}

QString DateSeparator(const QLocale& locale) {
    bool quoted = false;
    for (QChar ch : locale.dateFormat(QLocale::ShortFormat)) {
        if (ch == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && !ch.isLetter() && !ch.isSpace()) return QString(ch);
    }
    return QStringLiteral("/");
}

ClockReading QtPlatform::now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    ClockReading c;
    c.year = now.date().year();
    c.month = now.date().month();
    c.day = now.date().day();
    c.dateSeparator = DateSeparator(locale).toStdString();
    c.longTime = locale.toString(now.time(), LongTimeFormat(locale)).toStdString();
    return c;
}

}  // namespace kw::gui
