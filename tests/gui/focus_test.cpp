// How the window shows the keyboard's focus on each kind of control: a frame that stands out from
// what it is drawn on, whatever that is (a coloured skill box, a gold button, the dark header bar,
// a selected row), and that keeps clear of the control's text. Runs on the offscreen platform.
#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/bound_controls.h"
#include "app/main_window.h"
#include "app/qt_platform.h"
#include "data/controls.h"
#include "program/session.h"
#include "support/first_focus.h"
#include "support/shown_program.h"

namespace ctl = kw::controls;
using kw::test::Shot;

namespace {

// The program with its window, started, shown and active, with every control in sight: a
// laptop's screen.
struct Program : kw::test::ShownProgram {
    Program() {
        window.resize(1366, 740);
        QApplication::setActiveWindow(&window);
    }

    QWidget* widget(ctl::Name name) { return window.widgetOf(name); }
};

// The relative luminance of a colour and the contrast ratio of two, 1 for equal colours to 21
// for black on white, as the accessibility guidelines define them.
double Luminance(QRgb c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the focus goes around: a widget that takes it, and the part of a widget (the same one, or
// a list's viewport) that the frame goes around, in that widget.
struct Target {
    QWidget* focus;
    QWidget* shot;
    QRect part;
};
Target Whole(QWidget* w) { return {w, w, w ? w->rect() : QRect()}; }

// The target with the focus and without it.
struct Looks {
    QImage focused;
    QImage plain;
};
Looks LooksOf(const Target& t) {
    Looks looks;
    t.focus->setFocus(Qt::TabFocusReason);
    looks.focused = Shot(t.shot, t.part);
    t.focus->clearFocus();
    looks.plain = Shot(t.shot, t.part);
    return looks;
}

// The pixels that the focus turns into a colour standing out from the one they had: a contrast
// ratio of 3 at least.
int StandingOut(const Looks& looks) {
    int count = 0;
    for (int y = 0; y < looks.plain.height(); ++y)
        for (int x = 0; x < looks.plain.width(); ++x)
            if (Contrast(looks.focused.pixel(x, y), looks.plain.pixel(x, y)) >= 3) ++count;
    return count;
}

// Whether a pixel that the focus changes is or touches a pixel of the text: one that stands out
// from the background of its row in the look without the focus (the row's first pixel: the
// background may be a gradient from top to bottom).
bool TouchesText(const Looks& looks) {
    const QImage& plain = looks.plain;
    auto text = [&](int x, int y) {
        return plain.rect().contains(x, y) && Contrast(plain.pixel(x, y), plain.pixel(0, y)) >= 2;
    };
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (looks.focused.pixel(x, y) == plain.pixel(x, y)) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (text(x + dx, y + dy)) return true;
        }
    return false;
}

// Picks `item` from the popup menu that opens next.
void PickFromNextMenu(const QString& item) {
    QTimer::singleShot(0, [item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->text() == item) menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// The pixels that the focus turns into `colour`.
int TurnedInto(const Looks& looks, QRgb colour) {
    int count = 0;
    for (int y = 0; y < looks.plain.height(); ++y)
        for (int x = 0; x < looks.plain.width(); ++x)
            if (looks.focused.pixel(x, y) != looks.plain.pixel(x, y) &&
                looks.focused.pixel(x, y) == colour)
                ++count;
    return count;
}

// The current row of a list that has the focus.
Target CurrentRow(QWidget* w) {
    auto* list = qobject_cast<QListWidget*>(w);
    if (!list || !list->currentItem()) return {w, w, QRect()};
    return {list, list->viewport(), list->visualItemRect(list->currentItem())};
}

// The second row of the D-pad tab's skills-in-use list current, among the rows above and below
// it marked; itself marked or not.
Target SkillRow(Program& p, bool marked) {
    kw::Control& skills = p.session.model().at(ctl::dpad::SkillsInUse);
    std::vector<bool> marks(skills.items.size(), false);
    marks[0] = marks[2] = true;
    marks[1] = marked;
    p.window.dispatcher().act([&](kw::Session& s) { s.guard([&] { skills.selected = marks; }); });
    QWidget* list = p.widget(ctl::dpad::SkillsInUse);
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    return CurrentRow(list);
}

}  // namespace

class FocusTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind of control shows the focus as a frame that stands out from what it covers,
    // along its whole outline at least; on a control with plain text the frame keeps clear of
    // the text.
    void theFocusStandsOutAndKeepsClearOfTheText() {
        Program p;
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        p.window.pages()->tab(0)->click();
        struct Case {
            const char* what;
            // Makes the control ready and names what the focus goes around.
            std::function<Target()> prepare;
            bool text;  // a control with plain text, which the frame must not touch
        };
        auto named = [&](ctl::Name name) { return [&p, name] { return Whole(p.widget(name)); }; };
        auto list = [&p](bool marked) { return [&p, marked] { return SkillRow(p, marked); }; };
        // A bank lamp of the Elite tab, in the use-modifiers mode: off, or lit by a button
        // picked for its bank.
        auto lamp = [&p](bool lit) {
            return [&p, lit] {
                p.window.pages()->tab(1)->click();
                QWidget* mode = p.widget(ctl::elite::PickUseModifiers);
                QTest::mouseClick(mode, Qt::LeftButton, {}, mode->rect().center());
                QWidget* bank = p.widget(ctl::elite::Bank1);
                bank->setFocus(Qt::TabFocusReason);
                QTest::keyClick(bank, lit ? Qt::Key_End : Qt::Key_Home);
                return Whole(p.widget(ctl::elite::BankLamps[0]));
            };
        };
        const Case cases[] = {
            {"a D-pad skill box in the colour it lights",
             [&] {
                 QWidget* indication = p.widget(ctl::dpad::ColourIndication);
                 QTest::mouseClick(indication, Qt::LeftButton, {}, indication->rect().center());
                 QWidget* skill = p.widget(ctl::dpad::UpSkill);
                 skill->setFocus(Qt::TabFocusReason);
                 QTest::keyClick(skill, Qt::Key_Down);  // a skill: the script lights its colour
                 PickFromNextMenu(QStringLiteral("Red"));
                 QTest::mouseClick(skill, Qt::RightButton, {}, skill->rect().center());
                 QApplication::setActiveWindow(&p.window);  // back from the menu
                 return Whole(skill);
             },
             false},
            {"a gold generate button", named(ctl::dpad::Generate), false},
            {"an LED switch", named(ctl::dpad::ColourIndication), true},
            {"a picture link of the header bar", named(ctl::header::ForumLink), false},
            {"a label link of the header bar", named(ctl::header::PenaltyLabel), true},
            {"the current row of a list, marked", list(true), true},
            {"the current row of a list, not marked", list(false), true},
            {"a bank lamp, off", lamp(false), true},
            {"a bank lamp, lit", lamp(true), true},
        };
        for (const Case& c : cases) {
            const Target target = c.prepare();
            QVERIFY2(target.focus && !target.part.isEmpty(), c.what);
            const Looks looks = LooksOf(target);
            const int outline = 2 * (target.part.width() + target.part.height());
            const int standing = StandingOut(looks);
            QVERIFY2(standing >= outline, qPrintable(QStringLiteral("%1: %2 of %3 pixels stand out")
                                                         .arg(QLatin1String(c.what))
                                                         .arg(standing)
                                                         .arg(outline)));
            if (c.text) QVERIFY2(!TouchesText(looks), c.what);
        }
    }

    // The current row of a list wears the frame in the window's dark ink or in white, whichever
    // stands out more against the row's own colour: white on a row that is marked or selected
    // (the blue of a selection), ink on a plain one. The lists that mark skills (the D-pad
    // skills, the Elite tab's paddle skills with "0. None." clicked) and the celebrations list,
    // whose rows the user selects.
    void theCurrentRowIsFramedInTheColourThatStandsOutMoreAgainstIt() {
        Program p;
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        const QRgb ink = qRgb(0x1d, 0x24, 0x33);
        const QRgb white = qRgb(0xff, 0xff, 0xff);
        auto page = [&p](ctl::Name tab) {
            const auto& pages = ctl::window::Pages;
            const auto at = std::find(pages.begin(), pages.end(), tab) - pages.begin();
            p.window.pages()->tab(static_cast<int>(at))->click();
        };
        auto click = [&p](ctl::Name list, int row) {
            auto* view = qobject_cast<QListWidget*>(p.widget(list));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualItemRect(view->item(row)).center());
            return CurrentRow(view);
        };
        auto dpad = [&p, &page](bool marked) {
            return [&p, &page, marked] {
                page(ctl::window::DpadSkillsTab);
                return SkillRow(p, marked);
            };
        };
        const struct {
            const char* what;
            std::function<Target()> prepare;
            QRgb frame;
        } cases[] = {
            {"a marked skill, current, between marked ones", dpad(true), white},
            {"a skill not marked, current, between marked ones", dpad(false), ink},
            {"the Elite tab's paddle skills, \"0. None.\" clicked",
             [&] {
                 page(ctl::window::EliteTab);
                 return click(ctl::elite::SkillsInUse, 0);
             },
             white},
            {"a celebration clicked",
             [&] {
                 page(ctl::window::CelebrationsTab);
                 return click(ctl::celebrations::AllCelebrations, 2);
             },
             white},
            {"the celebration below it current, not selected",
             [&] {
                 QWidget* list = p.widget(ctl::celebrations::AllCelebrations);
                 QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
                 return CurrentRow(list);
             },
             ink},
        };
        for (const auto& c : cases) {
            const Target target = c.prepare();
            QVERIFY2(target.focus && !target.part.isEmpty(), c.what);
            const Looks looks = LooksOf(target);
            // The row's own colour, beside its edge: the case's colour stands out more against it.
            const QRgb row = looks.plain.pixel(looks.plain.width() / 2, 0);
            const QRgb other = c.frame == ink ? white : ink;
            QVERIFY2(Contrast(c.frame, row) > Contrast(other, row), c.what);
            const int outline = 2 * (target.part.width() + target.part.height());
            const int framed = TurnedInto(looks, c.frame);
            QVERIFY2(framed >= outline,
                     qPrintable(QStringLiteral("%1: %2 pixels of %3 in the frame, %4 of the other")
                                    .arg(QLatin1String(c.what))
                                    .arg(framed)
                                    .arg(c.frame == ink ? QStringLiteral("ink")
                                                        : QStringLiteral("white"))
                                    .arg(TurnedInto(looks, other))));
        }
    }
};

QTEST_MAIN(FocusTest)
#include "focus_test.moc"
