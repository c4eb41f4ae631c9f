// The Qt platform layer and the pictures drawn in code: message boxes answered through the seam,
// a link no browser opens, the clipboard, minimising, the clock's locale parts, the picture
// list's roles and the splash size.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "app/picture_store.h"
#include "app/pictures.h"
#include "app/qt_platform.h"
#include "app/splash.h"
#include "data/lists.h"
#include "model/control.h"

using kw::MessageButton;
using kw::MessageKind;

namespace {

QImage Draw(int index) {
    const QSize size = kw::gui::PictureSize(index);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    kw::gui::PaintPicture(p, QRect(QPoint(0, 0), size), index);
    return image;
}

// Picture `index` drawn in code at `size`, as the window draws one the build did not.
QImage Painted(int index, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    kw::gui::PaintPicture(p, QRect(QPoint(0, 0), size), index);
    return image;
}

// What a shown box looked like, and what the call that showed it answered.
struct ShownBox {
    QPointer<QMessageBox> box;  // null once the box is gone
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;
    QWidget* over = nullptr;
    WId window = 0;  // its window system's window
    MessageButton answer = MessageButton::Cancel;
};

// Runs `show`, which shows one box; the box is read and then answered with its first button,
// or with the Escape key.
ShownBox Answer(const std::function<MessageButton()>& show, bool escape = false) {
    ShownBox seen;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        timer.stop();
        seen.box = box;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        seen.modal = box->isModal();
        seen.over = box->parentWidget();
        seen.window = box->internalWinId();
        if (escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->buttons().first()->click();
    });
    timer.start(5);
    seen.answer = show();
    return seen;
}

bool Blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
}

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxesGoThroughTheAnswerSeam() {
        kw::gui::QtPlatform platform;
        std::vector<kw::gui::MessageRequest> seen;
        platform.setAnswerer([&](const kw::gui::MessageRequest& box) {
            seen.push_back(box);
            return MessageButton::No;
        });
        QCOMPARE(platform.showMessage(MessageKind::Warning, "Penalty", "Same colour\r\nagain",
                                      {MessageButton::Yes, MessageButton::No}),
                 MessageButton::No);
        platform.showError("List index out of bounds (3)");
        QCOMPARE(seen.size(), std::size_t(2));
        QCOMPARE(seen[0].caption, std::string("Penalty"));
        QCOMPARE(seen[1].kind, MessageKind::Error);
        QCOMPARE(seen[1].caption, std::string("Kickwright"));
        QCOMPARE(seen[1].buttons, std::vector{MessageButton::Ok});
    }

    // A box quoting what the user typed shows it as it stands: no heading, no picture.
    void messageBoxTextIsShownPlain() {
        kw::gui::QtPlatform platform;
        const std::string typed =
            "'<h1>Big</h1><img src=\"/tmp/x.png\">' is not a valid integer value";
        QString shownText;
        Qt::TextFormat shownFormat = Qt::AutoText;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            timer.stop();
            shownText = box->text();
            shownFormat = box->textFormat();
            box->buttons().first()->click();
        });
        timer.start(10);
        QCOMPARE(platform.showMessage(MessageKind::Error, "Kickwright", typed, {MessageButton::Ok}),
                 MessageButton::Ok);
        QCOMPARE(shownFormat, Qt::PlainText);
        QCOMPARE(shownText, QString::fromStdString(typed));
    }

    // Where no browser can be started (none on the offscreen platform), the user is told the
    // address, in a box whose text can be selected and copied.
    void aLinkThatNoBrowserOpensShowsItsAddress() {
        kw::gui::QtPlatform platform;
        std::vector<kw::gui::MessageRequest> seen;
        platform.setAnswerer([&](const kw::gui::MessageRequest& box) {
            seen.push_back(box);
            return MessageButton::Ok;
        });
        platform.openUrl("https://forum.kickwright.example/threads/kickwright");
        QCOMPARE(seen.size(), std::size_t(1));
        QCOMPARE(seen[0].kind, MessageKind::Warning);
        QVERIFY(seen[0].text.find("\r\nhttps://forum.kickwright.example/threads/kickwright\r\n") !=
                std::string::npos);

        Qt::TextInteractionFlags flags;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            timer.stop();
            flags = box->textInteractionFlags();
            box->buttons().first()->click();
        });
        timer.start(10);
        kw::gui::QtPlatform().openUrl("https://kickwright.example/donate");
        QVERIFY(flags & Qt::TextSelectableByMouse);
    }

    // The copy commands' confirmation stands in the window's one box, made once: each time
    // with its own text, the question icon, the caption and its one OK button, modal over the
    // window, as a new box would be. Boxes of any other kind or with other buttons are boxes
    // of their own.
    void confirmationsShowInTheWindowsOneBox() {
        QWidget window;
        QWidget* child = new QWidget(&window);
        window.show();
        kw::gui::QtPlatform platform;
        platform.setWindow(&window);
        auto confirm = [&](const std::string& text) {
            return [&platform, text] {
                return platform.showMessage(MessageKind::Confirmation, "Confirm", text,
                                            {MessageButton::Ok});
            };
        };
        const ShownBox first = Answer(confirm("Script was copied.\r\nShort line."));
        const ShownBox warning = Answer([&] {
            return platform.showMessage(MessageKind::Warning, "Kickwright", "Careful",
                                        {MessageButton::Ok});
        });
        const ShownBox yesNo = Answer([&] {
            return platform.showMessage(MessageKind::Confirmation, "Confirm", "Sure?",
                                        {MessageButton::Yes, MessageButton::No});
        });
        const ShownBox second = Answer(confirm("Script was copied.\r\nA longer second line."));
        const ShownBox closed = Answer(confirm("There is nothing to copy!"), true);
        const ShownBox again = Answer(confirm("There is nothing to copy!"));

        QVERIFY(first.box);  // still there after three more boxes
        QCOMPARE(second.box, first.box);
        QCOMPARE(closed.box, first.box);
        QCOMPARE(again.box, first.box);
        // Closed, even by Escape, the box keeps its window system's window.
        QCOMPARE(again.window, first.window);
        QVERIFY(!warning.box && !yesNo.box);  // gone with the call that showed them
        // Keeping the box's window made no window-system windows of the window's widgets.
        QVERIFY(!child->internalWinId());
        for (const ShownBox* shown : {&first, &second, &closed, &again}) {
            QCOMPARE(shown->title, QStringLiteral("Confirm"));
            QCOMPARE(shown->icon, QMessageBox::Question);
            QCOMPARE(shown->buttons, QStringList{QStringLiteral("OK")});
            QVERIFY(shown->modal);
            QCOMPARE(shown->over, &window);
            QCOMPARE(shown->answer, MessageButton::Ok);  // closing it answers OK too
        }
        QCOMPARE(first.text, QStringLiteral("Script was copied.\nShort line."));
        QCOMPARE(second.text, QStringLiteral("Script was copied.\nA longer second line."));
        QCOMPARE(closed.text, QStringLiteral("There is nothing to copy!"));
        QCOMPARE(again.text, closed.text);
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QCOMPARE(yesNo.buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
        QCOMPARE(yesNo.answer, MessageButton::Yes);
        // The reused box, shown again with the same text, is as large as a new box with it.
        QMessageBox fresh(QMessageBox::Question, QStringLiteral("Confirm"), closed.text,
                          QMessageBox::Ok, &window);
        fresh.setTextFormat(Qt::PlainText);
        fresh.show();
        QCOMPARE(first.box->size(), fresh.size());
    }

    // A box that closes hands the keyboard back to the window it stood over, as a window manager
    // does; without one, the keys would go to no window until a click.
    void theWindowIsActiveAgainOnceABoxCloses() {
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        kw::gui::QtPlatform platform;
        platform.setWindow(&window);
        for (MessageKind kind : {MessageKind::Warning, MessageKind::Confirmation}) {
            Answer([&] {
                return platform.showMessage(kind, "Kickwright", "Careful", {MessageButton::Ok});
            });
            QTRY_COMPARE(QApplication::activeWindow(), &window);
        }
    }

    void clipboardAndMinimise() {
        kw::gui::QtPlatform platform;
        platform.setClipboardText("line 1\r\nline 2\r\n");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("line 1\r\nline 2\r\n"));
        QWidget window;
        window.show();
        platform.setWindow(&window);
        platform.minimise();
        QVERIFY(window.isMinimized());
    }

    void clockUsesTheLocalesSeparatorAndLongTimeWithoutZone() {
        QCOMPARE(kw::gui::DateSeparator(QLocale(QLocale::German, QLocale::Germany)),
                 QStringLiteral("."));
        QCOMPARE(kw::gui::DateSeparator(QLocale(QLocale::English, QLocale::UnitedStates)),
                 QStringLiteral("/"));
        for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
            const QString format = kw::gui::LongTimeFormat(locale);
            QVERIFY2(!format.contains(QLatin1Char('t')), qPrintable(format));
            QVERIFY2(format.contains(QStringLiteral("ss")), qPrintable(format));
        }
        const kw::ClockReading now = kw::gui::QtPlatform().now();
        QVERIFY(now.year >= 2024 && now.month >= 1 && now.month <= 12 && now.day >= 1);
        QVERIFY(!now.longTime.empty());
    }

    void swatchesShowTheirColours() {
        for (int k = 0; k < 7; ++k) {
            const QImage image = Draw(k + 5);
            const std::uint32_t c = kw::data::kLitColors[static_cast<std::size_t>(k)].tint;
            // Below the gloss of the upper half.
            const QColor shown = image.pixelColor(image.width() / 2, image.height() * 3 / 4);
            QCOMPARE(shown, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    }

    void everyPictureRoleIsDrawnAndTheStatesDiffer() {
        for (int index : {0, 4, 12, 77})
            QVERIFY2(Blank(Draw(index)), qPrintable(QString::number(index)));
        const int roles[] = {13, 14, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 32,
                             33, 34, 35, 36, 39, 40, 41, 50, 51, 52, 53, 62, 63,
                             64, 65, 66, 67, 68, 69, 70, 75, 76, 79, 80, 81, 82};
        for (int index : roles) QVERIFY2(!Blank(Draw(index)), qPrintable(QString::number(index)));
        // States of one picture look different from each other.
        for (auto [from, to] :
             {std::pair{20, 23}, {27, 29}, {32, 36}, {50, 53}, {62, 66}, {67, 70}})
            for (int a = from; a <= to; ++a)
                for (int b = a + 1; b <= to; ++b) QVERIFY(Draw(a) != Draw(b));
    }

    // The build drew every picture at the size the window shows it, and the splash at its full
    // size: what the program shows is exactly what its painting code draws. Other sizes are
    // drawn in code.
    void storedPicturesAreThePaintedOnes() {
        int stored = 0;
        for (int index = 0; index < 256; ++index) {
            const std::string_view role = kw::data::PictureRole(index);
            if (role.empty() || role == "blank") continue;
            const QSize size = kw::gui::ShownPictureSize(index);
            const QImage image = kw::gui::StoredPicture(index, size);
            QVERIFY2(!image.isNull(), qPrintable(QString::number(index)));
            QCOMPARE(image, Painted(index, size));
            QCOMPARE(kw::gui::Picture(index, size), image);
            ++stored;
        }
        QVERIFY(stored > 40);
        const QSize narrow = kw::gui::ShownPictureSize(28) * 3 / 4;
        QVERIFY(kw::gui::StoredPicture(28, narrow).isNull());
        QCOMPARE(kw::gui::Picture(28, narrow), Painted(28, narrow));

        QImage splash(667, 960, QImage::Format_RGB32);
        QPainter p(&splash);
        kw::gui::PaintSplash(p, splash.rect());
        p.end();
        QCOMPARE(kw::gui::StoredSplash(), splash);
    }

    void splashFitsTheScreen() {
        QCOMPARE(kw::gui::SplashSize(QSize(1920, 1040)), QSize(667, 960));
        const QSize small = kw::gui::SplashSize(QSize(1366, 728));
        QCOMPARE(small.height(), 728);
        QVERIFY(qAbs(small.width() - 667 * 728 / 960) <= 1);
    }
};

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
