// The message boxes show their whole text: never wider than the work area of the window's screen,
// a word too long for a line broken so that every character shows, the text plain and
// selectable; a short box as any QMessageBox shows it.
#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "app/focus_frame.h"
#include "app/message_box.h"
#include "app/qt_platform.h"
#include "support/first_focus.h"
#include "support/screens.h"
#include "support/whole_text.h"

using kw::MessageButton;
using kw::MessageKind;

namespace {

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name)) return screen;
    return nullptr;
}

// What a shown box looked like.
struct Seen {
    QRect frame;   // the box with its window frame, on the desktop
    QSize size;    // the box itself
    QString text;  // QMessageBox::text()
    Qt::TextFormat format = Qt::AutoText;
    QString shownText;  // what the visible text widget holds
    Qt::TextInteractionFlags flags;
    bool wrapped = false;  // the text view shows it, not the label
    bool whole = false;    // every line within the widget, every character laid out
    QString why;           // when not whole
    bool bold = false;     // any character drawn bold (markup read)
};

// Whether the view shows every character: each line no wider than the view's text area, all lines
// within its height, and as many characters laid out as the text holds.
void CheckView(const QTextEdit& view, Seen& seen) {
    seen.why = kw::test::WhyNotWholeAcross(view);
    const QTextDocument& doc = *view.document();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& r : block.layout()->formats())
            seen.bold = seen.bold || r.format.fontWeight() > QFont::Normal;
        seen.bold = seen.bold || block.charFormat().fontWeight() > QFont::Normal;
    }
    if (doc.size().height() > view.viewport()->height() + 0.5)
        seen.why += QStringLiteral("text of %1 px in %2 px; ")
                        .arg(doc.size().height())
                        .arg(view.viewport()->height());
    if (!view.parentWidget()->rect().contains(view.geometry()))
        seen.why += QStringLiteral("view outside the box; ");
    seen.whole = seen.why.isEmpty();
}

// Runs `show`, which shows one box; `act` works the box once it shows, and the box is then
// answered with its first button unless `act` answered it.
void WhenShown(const std::function<void()>& show,
               const std::function<void(kw::gui::MessageBox* box)>& act) {
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<kw::gui::MessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        timer.stop();
        act(box);
        if (box->isVisible()) box->buttons().first()->click();
    });
    timer.start(5);
    show();
}

// Runs `show`, which shows one box; the box is read and then answered with its first button.
Seen Look(const std::function<void()>& show) {
    Seen seen;
    WhenShown(show, [&](kw::gui::MessageBox* box) {
        seen.frame = box->frameGeometry();
        seen.size = box->size();
        seen.text = box->text();
        seen.format = box->textFormat();
        if (const QTextEdit* view = box->wrappedText()) {
            seen.wrapped = true;
            seen.shownText = view->toPlainText();
            seen.flags = view->textInteractionFlags();
            CheckView(*view, seen);
        } else {
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            seen.shownText = label->text();
            seen.flags = label->textInteractionFlags();
            seen.whole = label->isVisible() && label->minimumSizeHint().width() <= label->width();
            if (!seen.whole) seen.why = QStringLiteral("the label is cut");
        }
    });
    return seen;
}

// What the keyboard does in a shown box: where the focus starts, whether Tab reaches the text
// and shows its focus there, clear of the text, what Ctrl+A, Ctrl+C then copy; Enter then answers
// the box.
struct Keyed {
    QString startFocus;  // the text of the button that has the focus when the box shows
    bool reached = false;
    bool wrapped = false;  // the text view shows the text, not the label
    bool framed = false;   // the text shows the focus frame
    QString underFrame;    // why the frame is not clear of the text; empty when it is
    QString copied;
};
constexpr int kRoom = kw::gui::kFocusFrameWidth + kw::gui::kFocusFrameGap;

Keyed Keys(const std::function<void()>& show) {
    Keyed keyed;
    WhenShown(show, [&](kw::gui::MessageBox* box) {
        // The offscreen platform does not activate a box that is shown again.
        if (!box->isActiveWindow()) QApplication::setActiveWindow(box);
        // The keys go where the box has its focus.
        auto key = [box](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(box->focusWidget(), k, m);
        };
        QWidget* text = box->wrappedText();
        keyed.wrapped = text;
        if (!text) text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (auto* button = qobject_cast<QAbstractButton*>(box->focusWidget()))
            keyed.startFocus = button->text().remove(QLatin1Char('&'));
        for (int tab = 0; tab < 5 && box->focusWidget() != text; ++tab) key(Qt::Key_Tab);
        keyed.reached = box->focusWidget() == text;
        // The focus frame: along the view's edge, or around the label in the box.
        const QRect at = text == box->wrappedText()
                             ? text->geometry()
                             : text->geometry().adjusted(-kRoom, -kRoom, kRoom, kRoom);
        const QImage shown = box->grab().toImage();
        keyed.framed = true;
        for (const QPoint& edge :
             {QPoint(at.left(), at.center().y()), QPoint(at.right() - 1, at.center().y()),
              QPoint(at.center().x(), at.top())})
            keyed.framed = keyed.framed &&
                           shown.pixelColor(edge) ==
                               kw::gui::FocusFrameColor(box->palette().color(QPalette::Window));
        // The view draws the frame on its own background, the box around the label on its own.
        const QColor background = keyed.wrapped ? text->palette().color(QPalette::Base)
                                                : box->palette().color(QPalette::Window);
        keyed.underFrame =
            kw::test::WhyTextUnderFrame(*box, *text, at, kw::gui::FocusFrameColor(background));
        QApplication::clipboard()->clear();
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        keyed.copied = QApplication::clipboard()->text();
        key(Qt::Key_Return);
    });
    return keyed;
}

// A box the program asks for.
struct Box {
    MessageKind kind;
    std::string text;
    std::vector<MessageButton> buttons;
};

// A window shown on a screen, nearly as large as its work area, and the platform whose boxes
// stand over it.
struct WindowOn {
    explicit WindowOn(QScreen* screen) {
        window.setScreen(screen);
        window.setGeometry(screen->availableGeometry().adjusted(20, 40, -20, -20));
        window.show();
        platform.setWindow(&window);
    }
    QWidget window;
    kw::gui::QtPlatform platform;
};

// The box of a refused link whose address is a word of 300 characters, and the box of a failed
// save whose path is long.
const std::string kLongAddress = "file:///ex\u00E4mple/?" + std::string(283, 'x');
const std::string kRefusedLink =
    "This link was not opened: only web addresses, http:// or https:// with no blanks or control "
    "characters, go to the browser.\r\n\r\n[Links] Forum=" +
    kLongAddress + "\r\n\r\nCorrect the address in the settings file while the program is closed.";
std::string LongPath() {
    std::string path = "/home/player";
    for (int i = 0; i < 12; ++i) path += "/settings-folder-" + std::to_string(i);
    return path + "/kickwright.ini";
}

}  // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void longWordsBreakAndTheBoxFitsTheScreen() {
        const std::string save = "Unable to write to " + LongPath() + "\r\n\r\nThe disk is full.";
        for (const char* screenName : {"laptop", "narrow"}) {
            QScreen* screen = ScreenNamed(screenName);
            QVERIFY(screen);
            WindowOn on(screen);
            QVERIFY(QTest::qWaitForWindowExposed(&on.window));
            kw::gui::QtPlatform& platform = on.platform;
            for (const std::string& text : {kRefusedLink, save}) {
                const QString expected = QString::fromStdString(text).replace(
                    QStringLiteral("\r\n"), QStringLiteral("\n"));
                const Seen seen = Look([&] {
                    platform.showMessage(MessageKind::Warning, "Kickwright", text,
                                         {MessageButton::Ok});
                });
                const QString where =
                    QStringLiteral("%1, %2").arg(QLatin1String(screenName), expected.left(30));
                QVERIFY2(screen->availableGeometry().contains(seen.frame),
                         qPrintable(where + QStringLiteral(": %1,%2 %3x%4")
                                                .arg(seen.frame.x())
                                                .arg(seen.frame.y())
                                                .arg(seen.frame.width())
                                                .arg(seen.frame.height())));
                // The label breaks a path at its slashes; no label breaks the address.
                if (text == kRefusedLink) QVERIFY2(seen.wrapped, qPrintable(where));
                QVERIFY2(seen.whole, qPrintable(where + QStringLiteral(": ") + seen.why));
                QCOMPARE(seen.text, expected);
                QCOMPARE(seen.shownText, expected);
                QCOMPARE(seen.format, Qt::PlainText);
                QVERIFY(seen.flags & Qt::TextSelectableByMouse);
            }
        }
    }

    // The text of every box can be selected and copied from the keyboard: the focus starts on
    // the box's first button; Tab reaches the text, which then wears the focus frame; Ctrl+A
    // selects it and Ctrl+C copies it; Enter there still answers the box with that button. A
    // short text, a long one shown wrapped, and the confirmation box that the window keeps and
    // shows again.
    void theTextCanBeCopiedFromTheKeyboard() {
        const kw::test::WithFocusStyle focusStyle;
        WindowOn on(ScreenNamed("laptop"));
        QVERIFY(QTest::qWaitForWindowExposed(&on.window));
        kw::gui::QtPlatform& platform = on.platform;
        const Box boxes[] = {
            {MessageKind::Warning, "Careful", {MessageButton::Yes, MessageButton::No}},
            {MessageKind::Warning, kRefusedLink, {MessageButton::Ok}},
            {MessageKind::Confirmation, "Script was copied.\r\nPaste it.", {MessageButton::Ok}},
            {MessageKind::Confirmation, "Script was copied.\r\nPaste it.", {MessageButton::Ok}},
        };
        for (const auto& b : boxes) {
            MessageButton answer{};
            const Keyed keyed = Keys(
                [&] { answer = platform.showMessage(b.kind, "Kickwright", b.text, b.buttons); });
            const QString text = QString::fromStdString(b.text).replace(QStringLiteral("\r\n"),
                                                                        QStringLiteral("\n"));
            QCOMPARE(keyed.startFocus, b.buttons.front() == MessageButton::Yes
                                           ? QStringLiteral("Yes")
                                           : QStringLiteral("OK"));
            QVERIFY2(keyed.reached, qPrintable(text.left(30)));
            QVERIFY2(keyed.framed, qPrintable(text.left(30)));
            QVERIFY2(keyed.underFrame.isEmpty(),
                     qPrintable(text.left(30) + ": " + keyed.underFrame));
            QCOMPARE(keyed.copied, text);
            QCOMPARE(answer, b.buttons.front());
        }
    }

    // A box shows where Enter goes from the start: the button that has the focus when the box
    // shows, its first, wears the focus frame at once, as it does once Tab and Shift+Tab have
    // moved the focus away and back. A box of two buttons, a refused number's box, and the
    // confirmation box that the window keeps, shown twice.
    void theFirstFocusIsFramedFromTheStart() {
        const kw::test::WithFocusStyle focusStyle;
        WindowOn on(ScreenNamed("laptop"));
        QVERIFY(QTest::qWaitForWindowExposed(&on.window));
        const Box boxes[] = {
            {MessageKind::Warning, "Careful", {MessageButton::Yes, MessageButton::No}},
            {MessageKind::Error, "Full-power strength: 'W' is not a valid integer value. Kept 240.",
             {MessageButton::Ok}},
            {MessageKind::Confirmation, "Script was copied.", {MessageButton::Ok}},
            {MessageKind::Confirmation, "Script was copied.", {MessageButton::Ok}},
        };
        for (const auto& b : boxes) {
            QString why = QStringLiteral("no box shown");
            WhenShown([&] { on.platform.showMessage(b.kind, "Kickwright", b.text, b.buttons); },
                      [&](kw::gui::MessageBox* box) {
                          // The offscreen platform does not activate a box that is shown again.
                          if (!box->isActiveWindow()) QApplication::setActiveWindow(box);
                          why = kw::test::WhyFirstFocusNotFramed(*box);
                      });
            QVERIFY2(why.isEmpty(), qPrintable(QString::fromStdString(b.text) + ": " + why));
        }
    }

    // The focus frame stands clear of the text, the frame's width and its gap away from every
    // letter: around a refused number's line in the label (the box draws the frame), and along the
    // edge of the text view that breaks a long path over lines (the view wears the frame).
    void theFocusFrameStandsClearOfTheText() {
        const kw::test::WithFocusStyle focusStyle;
        WindowOn on(ScreenNamed("laptop"));
        QVERIFY(QTest::qWaitForWindowExposed(&on.window));
        const struct {
            std::string text;
            bool wrapped;
        } boxes[] = {
            {"Full-power strength: 'W' is not a valid integer value. Kept 240.", false},
            {"Unable to write to /home/player/Kickwright_player_" + std::string(200, 'x') +
                 "/kickwright.ini\r\n\r\nThe disk is full.",
             true},
        };
        for (const auto& b : boxes) {
            const Keyed keyed = Keys([&] {
                on.platform.showMessage(MessageKind::Error, "Kickwright", b.text,
                                        {MessageButton::Ok});
            });
            const QString what = QString::fromStdString(b.text).left(30);
            QCOMPARE(keyed.wrapped, b.wrapped);
            QVERIFY2(keyed.reached, qPrintable(what));
            QVERIFY2(keyed.framed, qPrintable(what));
            QVERIFY2(keyed.underFrame.isEmpty(), qPrintable(what + ": " + keyed.underFrame));
        }
    }

    // A text taller than the screen (a report of many lines, an address of 20,000 characters)
    // scrolls in a box that stays within the work area, its buttons in sight; every character is
    // laid out within the box's width.
    void aTallTextScrollsWithinTheScreen() {
        QString report;
        for (int i = 1; i <= 300; ++i)
            report += QStringLiteral("Line %1 of a long report\n").arg(i);
        const std::string address = "https://kickwright.example/" + std::string(20000, 'z');
        for (const char* screenName : {"laptop", "narrow"}) {
            QScreen* screen = ScreenNamed(screenName);
            QVERIFY(screen);
            WindowOn on(screen);
            QVERIFY(QTest::qWaitForWindowExposed(&on.window));
            for (const std::string& text : {report.toStdString(), address}) {
                const QString where =
                    QStringLiteral("%1, %2").arg(QLatin1String(screenName)).arg(text.size());
                QRect frame, button;
                QString shown, why;
                int scrollRange = 0;
                WhenShown(
                    [&] {
                        on.platform.showMessage(MessageKind::Warning, "Kickwright", text,
                                                {MessageButton::Ok});
                    },
                    [&](kw::gui::MessageBox* box) {
                        frame = box->frameGeometry();
                        button = box->buttons().first()->geometry();
                        if (!box->rect().contains(button)) button = {};
                        if (const QTextEdit* view = box->wrappedText()) {
                            shown = view->toPlainText();
                            // A long text is laid out as it scrolls into sight: all of it first.
                            const QTextDocument& doc = *view->document();
                            doc.documentLayout()->blockBoundingRect(doc.lastBlock());
                            why = kw::test::WhyNotWholeAcross(*view);
                            scrollRange = view->verticalScrollBar()->maximum();
                        }
                    });
                QVERIFY2(screen->availableGeometry().contains(frame),
                         qPrintable(where + QStringLiteral(" %1,%2 %3x%4")
                                                .arg(frame.x())
                                                .arg(frame.y())
                                                .arg(frame.width())
                                                .arg(frame.height())));
                QVERIFY2(button.isValid(), qPrintable(where + QStringLiteral(": the button")));
                QCOMPARE(shown, QString::fromStdString(text));
                QVERIFY2(why.isEmpty(), qPrintable(where + QStringLiteral(": ") + why));
                QVERIFY2(scrollRange > 0, qPrintable(where + QStringLiteral(": no scrolling")));
            }
        }
    }

    // Markup in a long text is shown as it stands.
    void aLongTextStaysPlain() {
        const std::string text = "<b>" + std::string(400, 'y') + "</b> &amp; <br>";
        const Seen seen = Look([&] {
            kw::gui::QtPlatform().showMessage(MessageKind::Error, "Kickwright", text,
                                              {MessageButton::Ok});
        });
        QVERIFY(seen.wrapped);
        QVERIFY2(seen.whole, qPrintable(seen.why));
        QCOMPARE(seen.shownText, QString::fromStdString(text));
        QVERIFY(!seen.bold);
    }

    // A box whose text fits is the box a plain QMessageBox would be; a text as wide as a
    // QMessageBox wraps it at its words is not broken.
    void aBoxThatFitsLooksAsAQMessageBox() {
        WindowOn on(ScreenNamed("laptop"));
        QVERIFY(QTest::qWaitForWindowExposed(&on.window));
        kw::gui::QtPlatform& platform = on.platform;
        const std::string sentence =
            "The settings file could not be read, so Kickwright started with the default "
            "settings. The unreadable file has been kept as /home/player/kickwright.ini.unreadable.";
        for (const std::string& text : {std::string("Careful"), sentence}) {
            const Seen seen = Look([&] {
                platform.showMessage(MessageKind::Warning, "Kickwright", text,
                                     {MessageButton::Yes, MessageButton::No});
            });
            QVERIFY(!seen.wrapped);
            QVERIFY2(seen.whole, qPrintable(seen.why));
            QMessageBox plain(QMessageBox::Warning, QStringLiteral("Kickwright"),
                              QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                              &on.window);
            plain.setTextFormat(Qt::PlainText);
            plain.setTextInteractionFlags(Qt::TextSelectableByMouse);
            plain.show();
            QCOMPARE(seen.size, plain.size());
        }
    }
};

int main(int argc, char** argv) {
    return kw::test::RunOnScreens<MessageBoxTest>(argc, argv, R"([
        {"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "narrow", "x": 1366, "y": 0, "width": 800, "height": 600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}])");
}

#include "message_box_test.moc"
