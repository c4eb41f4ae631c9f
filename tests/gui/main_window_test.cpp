// The desktop window over the real program: start-up state, the two-way binding of widgets and
// model, the console pick, popup menus, the celebrations command with its box and minimise, and
// the close. Runs on the offscreen platform; message boxes are answered by the test.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/bound_controls.h"
#include "app/columns_layout.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/qt_platform.h"
#include "app/script_editor.h"
#include "app/update_wizard.h"
#include "data/lists.h"
#include "program/session.h"
#include "support/local_http_server.h"
#include "support/screens.h"
#include "support/tab_stops.h"

using kw::Control;
using kw::Kind;
using kw::MessageButton;
using kw::MessageKind;
using kw::gui::MessageRequest;

namespace {

// What the mouse handlers of the test saw, in order.
std::vector<std::string> g_mouse;

// Takes the addresses the window hands to the desktop's browser.
class Browser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

KW_HANDLER(TestMouseDown) { g_mouse.push_back("down " + sender->name); }
KW_HANDLER(TestMouseUp) { g_mouse.push_back("up " + sender->name); }
KW_HANDLER(TestClick) { g_mouse.push_back("click " + sender->name); }
KW_HANDLER(TestMouseEnter) { g_mouse.push_back("enter " + sender->name); }
KW_HANDLER(TestMouseLeave) { g_mouse.push_back("leave " + sender->name); }

namespace {

// The program with its window, started and shown; every message box is recorded and answered
// with its first button.
struct Program {
    explicit Program(std::optional<std::filesystem::path> settings = std::nullopt,
                     QScreen* screen = nullptr, Qt::WindowFlags flags = {})
        : session(platform), window(session) {
        session.settingsPath = std::move(settings);
        platform.setWindow(&window);
        platform.setAnswerer([this](const MessageRequest& box) {
            boxes.push_back(box);
            return box.buttons.front();
        });
        window.startUp();
        if (screen) {  // where a window that opens on that screen starts
            window.setScreen(screen);
            window.move(screen->geometry().topLeft());
        }
        if (flags) window.setWindowFlags(window.windowFlags() | flags);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    ~Program() {
        for (const MessageRequest& box : boxes) qDebug() << "box:" << box.text.c_str();
    }

    Control& control(const char* name) { return session.model().at(name); }
    template <typename W = QWidget>
    W* widget(const char* name) {
        return qobject_cast<W*>(window.widgetOf(name));
    }
    // The user opens a tab by its button.
    void openPage(int index) {
        QAbstractButton* tab = window.pages()->tab(index);
        QVERIFY(tab);
        QTest::mouseClick(tab, Qt::LeftButton);
    }

    kw::gui::QtPlatform platform;
    kw::Session session;
    kw::gui::MainWindow window;
    std::vector<MessageRequest> boxes;
};

QByteArray Joined(const std::vector<std::string>& names) {
    QByteArray out;
    for (const std::string& n : names) out += QByteArray::fromStdString(n) + ' ';
    return out;
}

// Notes whether a widget or one of its children got a paint event.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* watched) : watched_(watched) {
        QApplication::instance()->installEventFilter(this);
    }
    ~PaintRecorder() override { QApplication::instance()->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* w = qobject_cast<QWidget*>(object);
                w && (w == watched_ || watched_->isAncestorOf(w)))
                painted = true;
        return QObject::eventFilter(object, event);
    }

private:
    QWidget* watched_;
};

QString Item(const Control& c) {
    return c.itemIndex >= 0 && c.itemIndex < c.count()
               ? QString::fromStdString(c.items[static_cast<std::size_t>(c.itemIndex)])
               : QString();
}

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name)) return screen;
    return nullptr;
}

// Shown and whole inside the window.
bool InWindow(QWidget* w, QWidget* window) {
    return w && w->isVisible() &&
           window->rect().contains(QRect(w->mapTo(window, QPoint()), w->size()));
}

// The tabs and the header bar's buttons: what must stay in reach whatever the window's size.
void ExpectTabsAndHeaderInReach(Program& p) {
    for (int i = 0; i < 14; ++i)
        QVERIFY2(InWindow(p.window.pages()->tab(i), &p.window), qPrintable(QString::number(i)));
    for (const char* name :
         {"LMDImg_XB360", "LMDImg_XB1", "LMDImg_PS4", "LMDImg_PS3", "LMDLabel38", "LMDLabel39",
          "LMDLabel40", "LMDLabel65", "LMDLabel58", "LMDLImage14", "imgUpdate", "LMDLImage15"})
        QVERIFY2(InWindow(p.widget(name), &p.window), name);
}

QScrollArea* PageScroll(Program& p, int page) {
    return qobject_cast<QScrollArea*>(p.window.pages()->stack()->widget(page));
}

// The page is wider than its room: a scroll bar across its bottom.
bool ScrollsSideways(QScrollArea* scroll) {
    return scroll->horizontalScrollBar()->isVisible() ||
           scroll->widget()->minimumSizeHint().width() > scroll->viewport()->width();
}

// Every control of every page shown at once: wider than any state of the switches.
void ShowEveryControl(Program& p) {
    p.window.unarranged();  // every page built
    p.session.guard([&] {
        for (const auto& c : p.session.model().controls())
            if (c->page >= 0 && p.window.widgetOf(c->name)) c->visible = true;
    });
}

// No page needs a scroll bar across it, also beside a scroll bar down its side (which a taller
// state of it may need), and every control it shows lies within its width.
void ExpectNoPageScrollsSideways(Program& p, const char* where) {
    for (int i = 0; i < 14; ++i) {
        p.openPage(i);
        QApplication::processEvents();
        QScrollArea* scroll = PageScroll(p, i);
        const QString page = QStringLiteral("%1, page %2").arg(QLatin1String(where)).arg(i);
        QVERIFY2(!ScrollsSideways(scroll), qPrintable(page));
        const int beside =
            scroll->maximumViewportSize().width() -
            scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        QVERIFY2(scroll->widget()->minimumSizeHint().width() <= beside, qPrintable(page));
        for (const auto& c : p.session.model().controls()) {
            QWidget* w = c->page == i ? p.window.widgetOf(c->name) : nullptr;
            if (!w || !w->isVisible()) continue;
            const int right = w->mapTo(scroll->viewport(), QPoint(w->width(), 0)).x();
            QVERIFY2(right <= scroll->viewport()->width(),
                     qPrintable(page + u' ' + QString::fromStdString(c->name)));
        }
    }
}

// The height of the letters on each of the three buttons of a strip of buttons at rest: the
// first run of rows with light pixels inside each button (its name's first line).
std::vector<int> LetterHeights(QWidget* strip) {
    const QImage image = strip->grab().toImage();
    const int third = image.width() / 3;
    std::vector<int> heights;
    for (int part = 0; part < 3; ++part) {
        int rows = 0;
        for (int y = 6; y < image.height() - 6; ++y) {
            bool light = false;
            for (int x = part * third + 10; x < (part + 1) * third - 10 && !light; ++x)
                light = qGray(image.pixel(x, y)) > 150;
            if (light)
                ++rows;
            else if (rows > 0)
                break;
        }
        heights.push_back(rows);
    }
    return heights;
}

// An enabled LED lamp is drawn lit in green, unlit in dark grey.
bool LampLit(QWidget* lamp) {
    const QImage image = lamp->grab().toImage();
    return QColor(image.pixel(10, image.height() / 2)).green() > 0x90;
}

// Every widget shows its control's value: items and index, state, text, visibility, enabling.
// With a page index, only the controls of that page (the others' pages stay as they are).
void ExpectWidgetsShowModel(Program& p, std::optional<int> page = std::nullopt) {
    for (const auto& c : p.session.model().controls()) {
        if (page && c->page != *page) continue;
        QWidget* w = p.window.widgetOf(c->name);
        if (!w) continue;
        const QByteArray name = QByteArray::fromStdString(c->name);
        QVERIFY2(w->isHidden() == !c->visible, name);
        QVERIFY2(w->isEnabledTo(w->parentWidget()) == c->enabled, name);
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            if (c->kind != Kind::ColorCombo) {
                QCOMPARE(box->count(), c->count());
                QVERIFY2(box->currentText() == Item(*c), name);
                QVERIFY2(box->currentIndex() == (c->itemIndex < box->count() ? c->itemIndex : -1),
                         name);
            } else {
                // No selection is the first colour to the scripts, and shown as it.
                QVERIFY2(box->currentIndex() == std::max(c->itemIndex, 0), name);
            }
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            QVERIFY2(check->isChecked() == c->checked, name);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            QVERIFY2(edit->text().toStdString() == c->text, name);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            QCOMPARE(list->count(), c->count());
            for (int row = 0; row < list->count(); ++row) {
                const bool on = row < static_cast<int>(c->selected.size()) && c->selected[row];
                QVERIFY2(list->item(row)->isSelected() == on, name);
            }
        } else if (c->kind == Kind::Led && w->isVisible() && w->isEnabled()) {
            QVERIFY2(LampLit(w) == c->ledValue, name);
        }
    }
}

// A widget in a failure message: its control's name, or its kind.
QByteArray NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QByteArray(w->metaObject()->className())
                                     : w->objectName().toUtf8();
}

// A control and the tab it is on.
struct OnPage {
    const char* name;
    int page;
};

// A widget as its parent shows it: over what the parent paints beneath it (a click area over a
// picture shows the picture).
QImage Seen(QWidget* w) { return w->parentWidget()->grab(w->geometry()).toImage(); }

// Tabs from the widget that has the focus round the window back to it and notes the stops. Each
// stop must show the focus: it looks otherwise while it has the focus than once the focus is
// outside it (a stop that holds the next stops is compared when Tab has left them all). A
// script editor keeps Tab for its text: Esc, then Tab, leaves it for the stop Tab would give.
void TabRound(const QByteArray& where, std::vector<QWidget*>& stops) {
    QWidget* first = QApplication::focusWidget();
    QVERIFY2(first, where);
    std::vector<std::pair<QWidget*, QImage>> focused;  // stops the focus is still inside
    QWidget* at = first;
    do {
        stops.push_back(at);
        focused.emplace_back(at, Seen(at));
        QWidget* expected = kw::test::NextTabStop(at);
        if (qobject_cast<kw::gui::ScriptEditor*>(at)) QTest::keyClick(at, Qt::Key_Escape);
        QTest::keyClick(at, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY2(next == expected, where + ": Tab from " + NameOf(at) + " to " +
                                       (next ? NameOf(next) : QByteArray("nothing")));
        QVERIFY2(next && next != at, where + ": Tab stays on " + NameOf(at));
        for (auto it = focused.begin(); it != focused.end();) {
            const auto& [stop, look] = *it;
            if (stop == next || stop->isAncestorOf(next)) {
                ++it;
                continue;
            }
            QVERIFY2(Seen(stop) != look, where + ": no focus shown on " + NameOf(stop));
            it = focused.erase(it);
        }
        at = next;
    } while (at != first && stops.size() < 400);
    QCOMPARE(at, first);
}

// Where a stop stands in its group: in the rows (a control with its label before it, or a control
// across the group) or among the companions beside them, which form a column of their own to
// the right; and the cell of the group's grid that holds it.
struct InGroup {
    bool companion = false;
    QWidget* cell = nullptr;
};
InGroup PlaceInGroup(QWidget* group, QWidget* w) {
    QGridLayout* grid = qobject_cast<QGridLayout*>(group->layout());
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!grid) grid = qobject_cast<QGridLayout*>(child->layout());
    if (!grid) return {};
    QWidget* cell = w;
    while (cell->parentWidget() != grid->parentWidget()) cell = cell->parentWidget();
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem* item = grid->itemAt(i);
        if (item->widget() != cell && !(item->layout() && item->layout()->indexOf(cell) >= 0))
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        return {column >= 2, cell};
    }
    return {false, cell};
}

// Whether `b` may follow `a` in the Tab order of a page read in columns: in the innermost sheet
// that holds both, b's group stands in a column to the right of a's, or in the same column and
// not above it. Within a group the rows come first, from the top down, then the companions that
// take the focus (a bank's lamp, a skill's colour), from the top down; a page control's tab strip
// comes before its pages, at the top of its column.
bool ReadsAfter(QWidget* a, QWidget* b) {
    for (QWidget* w = a->parentWidget(); w; w = w->parentWidget())
        if (w->property("pageControl").toBool() && w->isAncestorOf(b)) {
            auto* pages = w->findChild<QStackedWidget*>(QStringLiteral("pages"));
            if (pages && pages->isAncestorOf(a) && !pages->isAncestorOf(b)) return false;
            break;
        }
    QWidget* sheet = a->parentWidget();
    while (sheet &&
           !(dynamic_cast<kw::gui::ColumnsLayout*>(sheet->layout()) && sheet->isAncestorOf(b)))
        sheet = sheet->parentWidget();
    if (!sheet) return true;
    auto groupOf = [sheet](QWidget* w) {
        while (w->parentWidget() != sheet) w = w->parentWidget();
        return w;
    };
    QWidget* first = groupOf(a);
    QWidget* second = groupOf(b);
    if (first == second) {
        const InGroup from = PlaceInGroup(first, a);
        const InGroup to = PlaceInGroup(first, b);
        if (from.companion != to.companion) return to.companion;
        return from.cell == to.cell || from.cell->y() <= to.cell->y();
    }
    return first->x() < second->x() || (first->x() == second->x() && first->y() <= second->y());
}

// The tabs of a page control's strip, in order.
QList<QAbstractButton*> TabsOf(QWidget* pageControl) {
    QList<QAbstractButton*> tabs;
    for (QAbstractButton* b : pageControl->findChildren<QAbstractButton*>())
        if (b->property("tab").toBool()) tabs << b;
    return tabs;
}

// A settings file with this text in `dir`, for a program that starts from it.
std::filesystem::path SettingsFile(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("kickwright.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
    return path.toStdString();
}

// Presses a key where the focus is, as the user does, and names the widget the focus is on then.
QByteArray Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QWidget* focus = QApplication::focusWidget();
    return focus ? NameOf(focus) : QByteArray("nothing");
}

// Picks `item` from the popup menu that opens next; `shown` tells whether one opened.
void PickFromNextMenu(const QString& item, bool& shown) {
    shown = false;
    QTimer::singleShot(0, [item, &shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        shown = true;
        for (QAction* a : menu->actions())
            if (a->text() == item) menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::clipboard()->clear(); }

    void everyControlOfTheLayoutIsArranged() {
        Program p;
        QVERIFY2(p.window.unarranged().empty(), Joined(p.window.unarranged()));
        QVERIFY2(p.window.missing().empty(), Joined(p.window.missing()));
        // The 14 tabs in order with their captions.
        for (int i = 0; i < 14; ++i) {
            QAbstractButton* tab = p.window.pages()->tab(i);
            QVERIFY(tab);
            const Control* page = nullptr;
            for (const auto& c : p.session.model().controls())
                if (c->kind == Kind::Page && c->page == i && c->parent == "PageControl10")
                    page = c.get();
            QVERIFY(page);
            QCOMPARE(tab->text().toStdString(), page->caption);
        }
        QVERIFY(!p.window.pages()->tab(14));
    }

    void startsInTheStartUpState() {
        Program p;
        QCOMPARE(p.window.size(), QSize(1510, 787));
        QCOMPARE(p.window.windowTitle().toStdString(), p.control("FormZOTA").caption);
        QVERIFY(p.window.windowTitle().startsWith(QStringLiteral("Kickwright")));
        // The first show opens the Elite tab.
        QCOMPARE(p.control("PageControl10").itemIndex, 1);
        QVERIFY(p.window.pages()->tab(1)->isChecked());
        QCOMPARE(p.window.pages()->stack()->currentIndex(), 1);
        ExpectWidgetsShowModel(p);
        // With no settings file the Xbox 360 is applied: its identifiers fill the button combos.
        QCOMPARE(p.widget<QComboBox>("cb_BL_4")->currentText(), QStringLiteral("XB360_B"));
    }

    void firstShowGivesTheFocusToTheLastActiveBank() {
        QTemporaryDir dir;
        Program p(SettingsFile(
            dir, "[Modifiers]\r\nSelect1=0\r\nSelect2=2\r\nSelect3=3\r\n[MENU]\r\nON_OFF=27\r\n"));
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        QCOMPARE(p.session.tables().currentModifier, 3);
        QCOMPARE(p.session.focused(), &p.control("XBOXElite_3"));
        QCOMPARE(QApplication::focusWidget(), p.widget("XBOXElite_3"));
        QVERIFY(p.widget("XBOXElite_1")->isVisible());
        QVERIFY(!p.widget("XBOXElite_4")->isVisible());
    }

    // The bank buttons and the switch button are one column of Tab stops and the bank lamps the
    // next, so the keyboard reaches the paddle skills of any bank with every bank in use: Space on
    // a bank's lamp shows its paddle skills, and Tab goes on to the paddle boxes without entering
    // another bank's button, whose focus would show that bank instead.
    void theKeyboardReachesEveryBanksPaddleSkills() {
        QTemporaryDir dir;
        Program p(SettingsFile(dir,
                               "[MENU]\r\nON_OFF=29\r\n"
                               "[Modifiers]\r\nSelect1=2\r\nSelect2=3\r\nSelect3=4\r\n"));
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        QCOMPARE(QApplication::focusWidget(), p.widget("XBOXElite_3"));
        QCOMPARE(Press(Qt::Key_Backtab), QByteArray("XBOXElite_2"));
        QCOMPARE(Press(Qt::Key_Backtab), QByteArray("XBOXElite_1"));
        QList<QByteArray> stops;
        for (int i = 0; i < 6; ++i) stops << Press(Qt::Key_Tab);
        QCOMPARE(stops, (QList<QByteArray>{"XBOXElite_2", "XBOXElite_3", "XBOXElite_4", "LMD_Img_1",
                                           "LMD_Img_2", "LMD_Img_3"}));
        QCOMPARE(p.session.tables().currentModifier, 3);

        QCOMPARE(Press(Qt::Key_Backtab), QByteArray("LMD_Img_2"));
        Press(Qt::Key_Space);
        QCOMPARE(p.session.tables().currentModifier, 2);
        QCOMPARE(p.control("LMD_BX_Device").listIndex, 33);
        auto isBankButton = [](const QByteArray& name) {
            return QList<QByteArray>{"XBOXElite_1", "XBOXElite_2", "XBOXElite_3", "XBOXElite_4"}
                .contains(name);
        };
        QByteArray at;
        for (int i = 0; i < 20 && at != "LMDSkills_2"; ++i) {
            at = Press(Qt::Key_Tab);
            QVERIFY2(!isBankButton(at), at);
        }
        QCOMPARE(at, QByteArray("LMDSkills_2"));
        QCOMPARE(p.session.tables().currentModifier, 2);
        QCOMPARE(p.control("LMDSkills_2").color, kw::colors::clAqua);
        Press(Qt::Key_Down);
        QCOMPARE(p.session.tables().paddleSkills[2][2], 1);
        QCOMPARE(p.session.tables().paddleSkills[1][2], 0);
        QCOMPARE(p.session.tables().paddleSkills[3][2], 0);
        // Back up the page, the lamps come before any bank button.
        for (int i = 0; i < 20 && at != "LMD_Img_3"; ++i) {
            at = Press(Qt::Key_Backtab);
            QVERIFY2(!isBankButton(at), at);
        }
        QCOMPARE(at, QByteArray("LMD_Img_3"));
        QCOMPARE(p.session.tables().currentModifier, 2);
    }

    // A bank button is tinted while it has the focus with its bank shown, and only then (or just
    // after a pick). The focus that the window moves itself, to the page another tab opens and
    // back to the bank button when the Elite tab opens again, moves for the program too: the
    // button turns white as the page goes and takes its bank's colour again as it comes back.
    void aBankButtonsTintFollowsTheFocusAcrossTabs() {
        QTemporaryDir dir;
        Program p(SettingsFile(dir,
                               "[MENU]\r\nON_OFF=27\r\n"
                               "[Modifiers]\r\nSelect1=2\r\nSelect2=3\r\nSelect3=4\r\n"));
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        auto tints = [&] {
            QList<QColor> shown;
            for (const char* bank : {"XBOXElite_1", "XBOXElite_2", "XBOXElite_3"})
                shown << p.widget(bank)->palette().color(QPalette::Button);
            return shown;
        };
        const QColor white(Qt::white), fuchsia(0xff, 0x00, 0xff);
        auto focusedControl = [&]() -> QByteArray {
            const Control* c = p.session.focused();
            return c ? QByteArray::fromStdString(c->name) : QByteArray("none");
        };
        QCOMPARE(Press(Qt::Key_Tab, Qt::ControlModifier), QByteArray("Skill_1_L"));
        QCOMPARE(focusedControl(), QByteArray("Skill_1_L"));
        QCOMPARE(p.control("XBOXElite_3").color, kw::colors::clWhite);
        QCOMPARE(Press(Qt::Key_Tab), QByteArray("Skill_1_R"));
        QCOMPARE(Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier),
                 QByteArray("XBOXElite_3"));
        QCOMPARE(focusedControl(), QByteArray("XBOXElite_3"));
        QCOMPARE(tints(), (QList<QColor>{white, white, fuchsia}));
        QCOMPARE(p.control("XBOXElite_3").color, kw::colors::clFuchsia);
        QCOMPARE(p.control("LMD_BX_Device").listIndex, 34);
        QCOMPARE(p.session.tables().currentModifier, 3);

        // The same when the focus moved on to bank 2 before: the last bank entered is shown.
        QCOMPARE(Press(Qt::Key_Backtab), QByteArray("XBOXElite_2"));
        QCOMPARE(Press(Qt::Key_Tab, Qt::ControlModifier), QByteArray("Skill_1_R"));
        QCOMPARE(tints(), (QList<QColor>{white, white, white}));
        QCOMPARE(Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier),
                 QByteArray("XBOXElite_2"));
        QCOMPARE(tints(), (QList<QColor>{white, QColor(0x00, 0xff, 0xff), white}));
        QCOMPARE(p.control("LMD_BX_Device").listIndex, 33);
    }

    void aPageIsBuiltOnItsFirstVisitAndShowsTheModel() {
        Program p;
        // Start-up builds the widgets of the page the first show opens, and no other.
        for (int i = 0; i < 14; ++i) QCOMPARE(p.window.pageBuilt(i), i == 1);
        // Handlers change controls of the celebrations page before it is ever shown: the PS4
        // pick refills its button choice, the celebrations switch lights its four LEDs.
        QWidget* ps4 = p.widget("LMDImg_PS4");
        QTest::mouseClick(ps4, Qt::LeftButton, {}, ps4->rect().center());
        p.session.click(p.control("led_AddCelebrations"));
        QVERIFY(p.control("led_AddCel3").ledValue);
        QVERIFY(!p.window.pageBuilt(11));

        p.openPage(11);
        QVERIFY(p.window.pageBuilt(11));
        QCOMPARE(p.window.pages()->stack()->currentIndex(), 11);
        auto* held = p.widget<QComboBox>("Z17_CtrInput8");
        QVERIFY(held->isVisible());
        QCOMPARE(held->itemText(0), QStringLiteral("PS4_PS"));
        QCOMPARE(held->currentText().toStdString(), p.control("Z17_CtrInput8").shownText);
        QVERIFY(LampLit(p.widget("led_AddCel3")));
        ExpectWidgetsShowModel(p, 11);
        // The widgets built late take part like the others: a pick goes to the model.
        held->setFocus(Qt::TabFocusReason);
        QTest::keyClick(held, Qt::Key_Down);
        QCOMPARE(p.control("Z17_CtrInput8").itemIndex, held->currentIndex());
        QVERIFY(!p.window.pageBuilt(0));
    }

    void clickingAConsolePictureRefillsTheButtonCombos() {
        Program p;
        QWidget* ps4 = p.widget("LMDImg_PS4");
        QVERIFY(ps4 && ps4->isVisible());
        QTest::mouseClick(ps4, Qt::LeftButton, {}, ps4->rect().center());
        QCOMPARE(p.session.tables().consoleKind, 3);
        QCOMPARE(p.control("img2").listIndex, 65);
        auto* shot = p.widget<QComboBox>("cb_BL_4");
        QCOMPARE(shot->itemText(0), QStringLiteral("PS4_PS"));
        QCOMPARE(shot->count(), 30);
        QCOMPARE(shot->currentText(), QStringLiteral("PS4_CIRCLE"));
        // The Elite additional buttons keep the Xbox One identifiers.
        QCOMPARE(p.widget<QComboBox>("XBOXElite_5")->itemText(0), QStringLiteral("XB1_XBOX"));
        ExpectWidgetsShowModel(p);
    }

    void selectingAnItemChangesTheModelAndRunsItsHandler() {
        Program p;
        p.openPage(11);
        auto* celebration = p.widget<QComboBox>("LMDCelebration2");
        const int before = p.control("LMDCelebration2").itemIndex;
        celebration->setFocus(Qt::TabFocusReason);
        QTest::keyClick(celebration, Qt::Key_Down);  // the next celebration
        QCOMPARE(p.control("LMDCelebration2").itemIndex, before + 1);
        QCOMPARE(p.session.tables().celebrationPicks[2], before + 1);
        QCOMPARE(celebration->currentIndex(), before + 1);

        // The D-pad skill's change handler highlights it in the skills-in-use list.
        p.openPage(0);
        auto* skill = p.widget<QComboBox>("cbbSkills1");
        skill->setFocus(Qt::TabFocusReason);
        QCOMPARE(p.session.focused(), &p.control("cbbSkills1"));
        const int skillBefore = p.control("cbbSkills1").itemIndex;
        QTest::keyClick(skill, Qt::Key_Down);
        QCOMPARE(p.control("cbbSkills1").itemIndex, skillBefore + 1);
        auto* list = p.widget<QListWidget>("lst1");
        QVERIFY(list->item(skillBefore + 1)->isSelected());
        ExpectWidgetsShowModel(p);
    }

    void aClickOnATabOpensItsPage() {
        Program p;
        p.openPage(9);
        QCOMPARE(p.control("PageControl10").itemIndex, 9);
        QCOMPARE(p.window.pages()->stack()->currentIndex(), 9);
        QVERIFY(p.window.pages()->tab(9)->isChecked());
        QVERIFY(!p.window.pages()->tab(1)->isChecked());
    }

    void aPageChangeThatShowsAMessagePaintsTheNewPageFirst() {
        Program p;
        p.openPage(9);
        auto* add = p.widget<QCheckBox>("ChBox_AddPowerShot");
        QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(6, add->height() / 2));
        QVERIFY(p.control("ChBox_AddPowerShot").checked);
        QApplication::processEvents();

        // What the user sees when the box comes up over the window.
        struct Seen {
            int page = -1;
            std::vector<int> litTabs;
            bool elitePagePainted = false;
        } seen;
        PaintRecorder paints(p.window.pages()->stack()->widget(1));
        p.platform.setAnswerer([&](const MessageRequest& box) {
            p.boxes.push_back(box);
            seen.page = p.window.pages()->stack()->currentIndex();
            for (int i = 0; i < 14; ++i)
                if (p.window.pages()->tab(i)->isChecked()) seen.litTabs.push_back(i);
            seen.elitePagePainted = paints.painted;
            return box.buttons.front();
        });
        p.openPage(1);
        QCOMPARE(p.boxes.size(), std::size_t(1));
        QCOMPARE(p.boxes[0].text, std::string("The colors here will be ignored, because you have "
                                              "added Shot Power Restriction"));
        QCOMPARE(seen.page, 1);
        QCOMPARE(seen.litTabs, std::vector<int>{1});
        QVERIFY(seen.elitePagePainted);
    }

    // A colour combo offers the colours in the order of the colour statements that its index
    // picks, as the colour menu does; with no selection it shows the first, which scripts light.
    void colourCombosNameTheirColoursAsTheColourMenuDoes() {
        Program p;
        p.openPage(3);
        auto* on = p.widget<QComboBox>("RS_ON");
        QCOMPARE(p.control("RS_ON").itemIndex, -1);
        QCOMPARE(on->currentText(), QStringLiteral("Blue"));
        QStringList shown;
        for (int i = 0; i < on->count(); ++i) shown << on->itemText(i);
        QStringList menu;
        for (const auto& c : p.session.model().controls())
            if (c->kind == Kind::MenuItem && c->parent == "pmColors")
                menu << QString::fromStdString(c->caption);
        QCOMPARE(shown, menu);
        QCOMPARE(shown.at(4), QStringLiteral("SkyBlue"));
        // The model keeps its own texts: the scripts print those.
        QCOMPARE(p.control("RS_ON").items[2], std::string("clLime"));
    }

    void skillCombosShowTheirLongestItemWhole() {
        Program p;
        p.openPage(0);
        for (const char* name : {"cbbSkills1", "cbbSkills6", "Z17_CtrInput10"}) {
            auto* box = p.widget<QComboBox>(name);
            int widest = 0;
            for (int i = 0; i < box->count(); ++i)
                widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
            QVERIFY2(box->width() > widest, name);
        }
        p.openPage(11);
        // Celebration names with their padding still fit.
        auto* celebration = p.widget<QComboBox>("LMDCelebration1");
        QVERIFY(celebration->width() >
                celebration->fontMetrics().horizontalAdvance(celebration->itemText(80)));
    }

    void aWiderWindowWidensThePagesColumns() {
        Program p;
        p.openPage(0);
        QWidget* list = p.widget("lst1");  // the last column of its page
        QWidget* page = p.window.pages()->stack()->currentWidget();
        const int before = list->width();
        p.window.resize(2400, 1300);
        QApplication::processEvents();
        QVERIFY(list->width() > before + 200);
        const int right = list->mapTo(page, QPoint(list->width(), 0)).x();
        QVERIFY2(page->width() - right < 60, qPrintable(QString::number(page->width() - right)));
        // A script view takes the room of its page.
        p.openPage(12);
        QApplication::processEvents();
        QVERIFY(p.widget("SyntaxMemo17")->width() > 1200);
    }

    void typingInAnEditGoesToTheModel() {
        Program p;
        p.openPage(5);
        auto* power = p.widget<QLineEdit>("ShotPower");
        QVERIFY(power->isVisible());
        power->setFocus(Qt::MouseFocusReason);
        power->selectAll();
        QTest::keyClicks(power, QStringLiteral("300"));
        QCOMPARE(p.control("ShotPower").text, std::string("300"));
        QCOMPARE(p.session.model().item("memoFullPower", 5), std::string("    wait(220);"));
    }

    void aSwitchAndACheckBoxFollowTheirClicks() {
        Program p;
        p.openPage(9);
        QWidget* timed = p.widget("led_TimedFinish");
        QTest::mouseClick(timed, Qt::LeftButton, {}, timed->rect().center());
        QVERIFY(p.control("led_TimedFinish").ledValue);
        QCOMPARE(p.control("pan_TimedFinish").color, kw::colors::clLime);
        auto* add = p.widget<QCheckBox>("ChBox_AddPowerShot");
        QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(6, add->height() / 2));
        QVERIFY(p.control("ChBox_AddPowerShot").checked);
        // Its handler switched the timed finish off again.
        QVERIFY(!p.control("led_TimedFinish").ledValue);
        QVERIFY(add->isChecked());
        ExpectWidgetsShowModel(p);
    }

    void aHiddenControlAppearsWhenTheModelShowsIt() {
        Program p;
        QWidget* switchButton = p.widget("XBOXElite_4");
        QVERIFY(!switchButton->isVisible());
        QVERIFY(!p.widget("XBOXElite_1")->isVisible());
        // The switch-buttons mode picture, laid over the mode strip.
        QWidget* mode = p.widget("LMD_StoreBtns");
        QTest::mouseClick(mode, Qt::LeftButton, {}, mode->rect().center());
        QCOMPARE(p.control("LMDImg_Modifiers").listIndex, 29);
        QVERIFY(p.control("XBOXElite_4").visible);
        QVERIFY(switchButton->isVisible());
        QVERIFY(p.widget("XBOXElite_1")->isVisible());
    }

    void rightClickOpensTheColourMenu() {
        Program p;
        p.openPage(0);
        QWidget* indication = p.widget("led_Color_Z18");
        QTest::mouseClick(indication, Qt::LeftButton, {}, indication->rect().center());
        QWidget* skill = p.widget("cbbSkills3");
        skill->setFocus(Qt::TabFocusReason);
        QTest::keyClick(skill, Qt::Key_Down);  // a skill: the script lights its colour
        QCOMPARE(p.control("cbbSkills3").itemIndex, 1);
        bool menuShown = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            menuShown = true;
            for (QAction* a : menu->actions())
                if (a->text() == QStringLiteral("Pink")) menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(skill, Qt::RightButton, {}, skill->rect().center());
        QVERIFY(menuShown);
        QCOMPARE(p.session.tables().colorMenuTarget, 3);
        QCOMPARE(p.session.tables().slotColorNames[3], std::string("Pinck"));
        QCOMPARE(p.control("cbbSkills3").color, kw::colors::clFuchsia);
        QCOMPARE(skill->palette().color(QPalette::Button), QColor(255, 0, 255));
    }

    void theListCopyMenuCopiesTheClickedItem() {
        Program p;
        p.openPage(0);
        auto* list = p.widget<QListWidget>("lst1");
        const QRect row = list->visualItemRect(list->item(12));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(p.control("lst1").itemIndex, 12);
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            menu->setActiveAction(menu->actions().front());  // "Copy"
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, row.center());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12. Elastico"));
        ExpectWidgetsShowModel(p);

        // A right click on another row makes it the current row first, as in other lists; the
        // rows highlighted stay as they are.
        const std::vector<bool> highlighted = p.control("lst1").selected;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            menu->setActiveAction(menu->actions().front());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(list->viewport(), Qt::RightButton, {},
                          list->visualItemRect(list->item(20)).center());
        QCOMPARE(p.control("lst1").itemIndex, 20);
        QCOMPARE(QApplication::clipboard()->text().toStdString(), p.control("lst1").items[20]);
        QCOMPARE(p.control("lst1").selected, highlighted);
        ExpectWidgetsShowModel(p);
    }

    // The lists that mark the skills in use keep the marks that their tab's choices give under
    // the user's keys and clicks: those move the current row, which Copy copies. The
    // celebrations list marks nothing: the user selects its rows.
    void theSkillsInUseListsKeepTheirMarksUnderKeysAndClicks() {
        Program p;
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        const OnPage lists[] = {
            {"lst1", 0},           {"LMDTextListBox3", 1},  {"SkillsList_ZOTA18", 2},
            {"LBOneWaySkills", 4}, {"LMDTextListBox4", 12}, {"LMDTextListBox2", 13}};
        for (const auto& l : lists) {
            p.openPage(l.page);
            Control& c = p.control(l.name);
            QVERIFY2(c.marksInUse, l.name);
            auto* list = p.widget<QListWidget>(l.name);
            QVERIFY(list);
            const int last = list->count() - 1;
            // Marks as the highlight handlers set them, the first row and the last among them.
            std::vector<bool> marks(c.items.size(), false);
            for (int row : {0, 2, 3, 7, last}) marks[static_cast<std::size_t>(row)] = true;
            QVERIFY(p.window.dispatcher().act(
                [&](kw::Session& s) { s.guard([&] { c.selected = marks; }); }));
            QApplication::setActiveWindow(&p.window);  // back from the last list's menu
            list->setFocus(Qt::TabFocusReason);
            QWidget* viewport = list->viewport();
            auto key = [list](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
                return [list, k, m] { QTest::keyClick(list, k, m); };
            };
            // The centre of a row, scrolled into sight first as the user would.
            auto rowAt = [list](int row) {
                list->scrollToItem(list->item(row));
                return list->visualItemRect(list->item(row)).center();
            };
            auto click = [&](int row, Qt::KeyboardModifiers m = Qt::NoModifier) {
                return [&, row, m] { QTest::mouseClick(viewport, Qt::LeftButton, m, rowAt(row)); };
            };
            const struct {
                const char* what;
                std::function<void()> act;
                int current;  // -1: where the view's page step puts it
            } steps[] = {
                {"Home", key(Qt::Key_Home), 0},
                {"Down", key(Qt::Key_Down), 1},
                {"Shift+Down", key(Qt::Key_Down, Qt::ShiftModifier), 2},
                {"Space", key(Qt::Key_Space), 2},
                {"Ctrl+Space", key(Qt::Key_Space, Qt::ControlModifier), 2},
                {"Up", key(Qt::Key_Up), 1},
                {"End", key(Qt::Key_End), last},
                {"PgUp", key(Qt::Key_PageUp), -1},
                {"PgDown", key(Qt::Key_PageDown), last},
                {"Ctrl+A", key(Qt::Key_A, Qt::ControlModifier), last},
                {"a click", click(5), 5},
                {"Ctrl+click", click(3, Qt::ControlModifier), 3},
                {"Shift+click", click(6, Qt::ShiftModifier), 6},
                {"a drag",
                 [&] {
                     QTest::mousePress(viewport, Qt::LeftButton, {}, rowAt(1));
                     const QPoint to = rowAt(4);
                     QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to),
                                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                     QApplication::sendEvent(viewport, &move);
                     QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
                 },
                 4},
            };
            for (const auto& step : steps) {
                step.act();
                const QByteArray what = QByteArray(l.name) + ", " + step.what;
                QVERIFY2(c.selected == marks, what);
                for (int row = 0; row <= last; ++row)
                    QVERIFY2(list->item(row)->isSelected() == marks[static_cast<std::size_t>(row)],
                             what + ", row " + QByteArray::number(row));
                QVERIFY2(c.itemIndex == list->currentRow(), what);
                QVERIFY2(step.current < 0 || c.itemIndex == step.current, what);
                QVERIFY2(QApplication::focusWidget() == list, what);
            }
            if (c.popupMenu.empty()) continue;  // the Elite and edition-16 lists have no menu
            bool shown = false;
            PickFromNextMenu(QStringLiteral("Copy"), shown);
            QTest::keyClick(list, Qt::Key_Menu);
            QVERIFY(shown);
            QCOMPARE(QApplication::clipboard()->text().toStdString(), c.items[4]);
            QCOMPARE(c.selected, marks);
        }

        p.openPage(11);
        Control& c = p.control("LMDTextListBox1");
        QVERIFY(!c.marksInUse);
        auto* list = p.widget<QListWidget>("LMDTextListBox1");
        auto rowAt = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowAt(3));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowAt(5));
        std::vector<bool> rows(c.items.size(), false);
        rows[3] = rows[5] = true;
        QCOMPARE(c.selected, rows);
        QCOMPARE(c.itemIndex, 5);
        QTest::keyClick(list, Qt::Key_Down);
        rows.assign(c.items.size(), false);
        rows[6] = true;
        QCOMPARE(c.selected, rows);
        ExpectWidgetsShowModel(p, 11);
    }

    void theHintOfTheControlUnderTheMouseShowsInTheStatusBar() {
        Program p;
        p.openPage(1);
        QWidget* bank = p.widget("cyAdvSpeedButton1");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(bank, &enter);
        QCOMPARE(p.control("StatusBar1").text, p.control("cyAdvSpeedButton1").hint);
        QCOMPARE(p.widget<QLabel>("StatusBar1")->text().toStdString(),
                 p.control("cyAdvSpeedButton1").hint);
        QCOMPARE(bank->toolTip().toStdString(), p.control("cyAdvSpeedButton1").hint);
        // The header bar's picture buttons say what they do, as the other controls do.
        for (const char* name : {"LMDLImage14", "imgUpdate", "LMDLImage15"}) {
            QWidget* button = p.widget(name);
            QVERIFY2(!p.control(name).hint.empty(), name);
            QCOMPARE(button->toolTip().toStdString(), p.control(name).hint);
            QEvent onIt(QEvent::Enter);
            QApplication::sendEvent(button, &onIt);
            QCOMPARE(p.control("StatusBar1").text, p.control(name).hint);
            QEvent offIt(QEvent::Leave);
            QApplication::sendEvent(button, &offIt);
        }
    }

    void aPictureReportsTheMouseInTheOrderOfAClick() {
        Program p;
        Control& update = p.control("imgUpdate");
        update.on(kw::Event::MouseDown, "TestMouseDown").on(kw::Event::MouseUp, "TestMouseUp");
        update.on(kw::Event::Click, "TestClick").on(kw::Event::MouseEnter, "TestMouseEnter");
        update.on(kw::Event::MouseLeave, "TestMouseLeave");
        g_mouse.clear();
        QWidget* picture = p.widget("imgUpdate");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(picture, &enter);
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(picture, &leave);
        const std::vector<std::string> expected = {"enter imgUpdate", "down imgUpdate",
                                                   "up imgUpdate", "click imgUpdate",
                                                   "leave imgUpdate"};
        QCOMPARE(g_mouse, expected);
        // A press released outside the picture is no click.
        g_mouse.clear();
        QTest::mousePress(picture, Qt::LeftButton, {}, picture->rect().center());
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(g_mouse, (std::vector<std::string>{"down imgUpdate", "up imgUpdate"}));
    }

    void theUpdatePictureRunsTheWizardWhichTheUserCancels() {
        Program p;
        kw::test::LocalHttpServer server;
        kw::test::LocalHttpServer::Route waiting;
        waiting.hang = true;
        server.route("/kw/update.inf", waiting);
        QTemporaryDir dir;
        p.platform.setUpdateSettings([&] {
            kw::UpdateSettings s;
            s.server = server.folder().toStdString();
            s.localVersion = "16.0.1.1";
            s.log = dir.filePath(QStringLiteral("WUPDATE.LOG")).toStdString();
            return s;
        });
        // While the wizard looks for the manifest the user presses Cancel.
        kw::gui::UpdateWizard* seen = nullptr;
        kw::gui::UpdateWizard::Stage stageSeen{};
        int pictureSeen = -1;
        QTimer poll;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* wizard = qobject_cast<kw::gui::UpdateWizard*>(QApplication::activeModalWidget());
            if (wizard && server.requests().size() == 1) {
                seen = wizard;
                stageSeen = wizard->stage();
                pictureSeen = p.control("imgOsnova").listIndex;
                QTest::mouseClick(wizard->cancelButton(), Qt::LeftButton);
                poll.stop();
            } else if (clock.elapsed() > 15000 && QApplication::activeModalWidget()) {
                QApplication::activeModalWidget()->close();
            }
        });
        poll.start(10);
        QWidget* update = p.widget("imgUpdate");
        QTest::mouseClick(update, Qt::LeftButton, {}, update->rect().center());
        QVERIFY(seen);
        QCOMPARE(stageSeen, kw::gui::UpdateWizard::Stage::Checking);
        QVERIFY(!QApplication::activeModalWidget());
        // Pressed 69, released 67, the click shows 69 again while the wizard runs, and the
        // button is at rest once it is closed.
        QCOMPARE(pictureSeen, 69);
        QCOMPARE(p.control("imgOsnova").listIndex, 67);
        QFile log(dir.filePath(QStringLiteral("WUPDATE.LOG")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Cancelled by the user"));
    }

    void headerLabelsHelpTogglesAndLinksWork() {
        Program p;
        QWidget* penalty = p.widget("LMDLabel38");
        QTest::mouseClick(penalty, Qt::LeftButton, {}, penalty->rect().center());
        QCOMPARE(p.window.pages()->stack()->currentIndex(), 6);

        // Toggled off, the help text's card is gone with it: no empty box.
        p.openPage(5);
        for (QAbstractButton* tab : p.window.findChildren<QAbstractButton*>())
            if (tab->text() == QStringLiteral("DYNAMIC FINISHING"))
                QTest::mouseClick(tab, Qt::LeftButton);
        QWidget* button = p.widget("LMDSpeedButton6");
        QVERIFY(button->isVisible());
        QWidget* card = p.widget("SyntaxMemo2")->parentWidget();
        QVERIFY(!card->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(p.control("SyntaxMemo2").visible);
        QVERIFY(card->isVisible());
        QVERIFY(p.widget<kw::gui::ScriptEditor>("SyntaxMemo2")
                    ->text()
                    .startsWith(QStringLiteral(" How it works  \n")));

        Browser browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        p.openPage(11);
        QTest::mouseClick(p.widget<QAbstractButton>("cySkinButton13"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(
            browser.opened,
            QList<QUrl>{QUrl(QStringLiteral("https://kickwright.example/tutorials/celebrations"))});
    }

    void celebrationsGenerateCopiesAnnouncesAndMinimises() {
        Program p;
        p.openPage(11);
        auto* generate = p.widget<QAbstractButton>("led_Celebrations");
        QVERIFY(generate->isVisible());
        QTest::mouseClick(generate, Qt::LeftButton);
        const QString script = QApplication::clipboard()->text();
        QVERIFY(script.startsWith(
            QStringLiteral("// Script was generated with < Kickwright > ver. 16.0")));
        QCOMPARE(p.boxes.size(), std::size_t(1));
        QCOMPARE(p.boxes[0].kind, MessageKind::Confirmation);
        QVERIFY(p.boxes[0].text.starts_with("Script was copied to the Clipboard memory."));
        QVERIFY(p.window.isMinimized());
        // Minimising held the mouse only for that moment.
        QVERIFY(!QWidget::mouseGrabber());
    }

    void anErrorOfAHandlerShowsTheErrorBoxAndTheProgramGoesOn() {
        Program p;
        p.session.guard([] { throw kw::ListIndexError(-1); });
        QCOMPARE(p.boxes.size(), std::size_t(1));
        QCOMPARE(p.boxes[0].kind, MessageKind::Error);
        QCOMPARE(p.boxes[0].text, std::string("List index out of bounds (-1)"));
        p.openPage(3);
        QCOMPARE(p.control("PageControl10").itemIndex, 3);
    }

    // On a 1366 x 768 laptop screen the whole window, frame included, fits at start; every tab
    // and header button is in reach; the window shrinks to 1024 x 600 and its pages scroll.
    void onALaptopScreenTheWholeWindowFitsAndEveryTabIsInReach() {
        QScreen* laptop = ScreenNamed("laptop");
        QVERIFY(laptop);
        Program p(std::nullopt, laptop);
        QVERIFY(QTest::qWaitForWindowExposed(&p.window));
        const QRect frame = p.window.frameGeometry();
        QVERIFY(frame.width() > p.window.width());
        QVERIFY2(laptop->availableGeometry().contains(frame),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
        ExpectTabsAndHeaderInReach(p);
        for (int i = 0; i < 14; ++i) {
            p.openPage(i);
            QCOMPARE(p.control("PageControl10").itemIndex, i);
        }

        QVERIFY(p.window.minimumSize().width() <= 1024);
        QVERIFY(p.window.minimumSize().height() <= 600);
        p.window.resize(1024, 600);
        QApplication::processEvents();
        QCOMPARE(p.window.size(), QSize(1024, 600));
        ExpectTabsAndHeaderInReach(p);
        p.openPage(1);
        QApplication::processEvents();
        QScrollArea* elite = PageScroll(p, 1);  // taller than its room now
        QVERIFY(elite->verticalScrollBar()->isVisible());
    }

    // At the default size no page needs a scroll bar across it, whatever its switches show.
    void atTheDefaultSizeNoPageScrollsSideways() {
        Program p;
        QCOMPARE(p.window.size(), QSize(1510, 787));
        // The edition-17 tab's colour indication adds a colour to each skill row.
        p.openPage(12);
        auto* indication = p.widget<QCheckBox>("LMDCheckBox5");
        QTest::mouseClick(indication, Qt::LeftButton, {}, QPoint(6, indication->height() / 2));
        QVERIFY(p.control("Color_1").visible);
        QApplication::processEvents();
        QVERIFY(!ScrollsSideways(PageScroll(p, 12)));
        QVERIFY(InWindow(p.widget("img_clear"), &p.window));
        QVERIFY(InWindow(p.widget("SyntaxMemo17"), &p.window));

        ShowEveryControl(p);
        ExpectNoPageScrollsSideways(p, "default size");
    }

    // On a 1366-pixel-wide laptop screen no page scrolls sideways either, whatever its switches
    // show: the window as it opens there with a frame and without one (as with no window
    // manager), and as wide as the screen.
    void onALaptopScreenNoPageScrollsSideways() {
        QScreen* laptop = ScreenNamed("laptop");
        QVERIFY(laptop);
        const struct {
            const char* name;
            Qt::WindowFlags flags;
            int width;  // 0: as it opens
        } cases[] = {{"framed", {}, 0},
                     {"frameless", Qt::FramelessWindowHint, 0},
                     {"as wide as the screen", Qt::FramelessWindowHint, 1366}};
        for (const auto& c : cases) {
            Program p(std::nullopt, laptop, c.flags);
            QVERIFY(QTest::qWaitForWindowExposed(&p.window));
            if (c.width) p.window.resize(c.width, p.window.height());
            QApplication::processEvents();
            QVERIFY2(p.window.width() <= laptop->geometry().width(), c.name);
            ShowEveryControl(p);
            ExpectNoPageScrollsSideways(p, c.name);
        }
    }

    // A narrow window scales the controller pictures down, keeping their shape, and the
    // free-kick powers keep their places on the picture; at the default size every picture has
    // its own size.
    void aNarrowWindowScalesThePicturesDownWithTheFieldsOnThem() {
        Program p;
        const char* const pictures[] = {"LMDLImage19", "img_Penalty", "FK_Img", "imgButtonLayout"};
        auto natural = [&](const char* name) {
            return kw::gui::ShownPictureSize(p.control(name).listIndex);
        };
        for (const char* name : pictures) {
            p.openPage(p.control(name).page);
            QApplication::processEvents();
            QCOMPARE(p.widget(name)->size(), natural(name));
        }
        auto expectFieldsInPlace = [&] {
            QWidget* picture = p.widget("FK_Img");
            const qreal scale = qreal(picture->width()) /
                                kw::gui::PictureSize(p.control("FK_Img").listIndex).width();
            for (const char* name : {"CurvyEdit1", "CurvyEdit2", "CurvyEdit3", "CurvyEdit4"}) {
                const Control& field = p.control(name);
                const QPointF place = QPointF(field.left + 20, field.top + 11) * scale;
                QWidget* w = p.widget(name);
                const QPointF centre = QRectF(w->mapTo(picture, QPoint()), w->size()).center();
                QVERIFY2((centre - place).manhattanLength() <= 2, name);
            }
        };
        p.window.resize(900, 600);
        QCOMPARE(p.window.width(), 900);
        for (const char* name : pictures) {
            p.openPage(p.control(name).page);
            QApplication::processEvents();
            const QSize shown = p.widget(name)->size();
            QVERIFY2(shown.width() < natural(name).width(), name);
            QVERIFY2(std::abs(shown.height() -
                              natural(name).height() * shown.width() / natural(name).width()) <= 1,
                     name);
        }
        expectFieldsInPlace();
        QWidget* ps4 = p.widget("LMDImg_PS4");  // moves the fields for the PlayStation picture
        QTest::mouseClick(ps4, Qt::LeftButton, {}, ps4->rect().center());
        expectFieldsInPlace();
    }

    // The edition-17 strip names its generate, copy and clear buttons in one size of letters,
    // also where a laptop's narrower window narrows the strip.
    void theEdition17ButtonsAreNamedInOneSize() {
        for (QScreen* screen : {ScreenNamed("desktop"), ScreenNamed("laptop")}) {
            Program p(std::nullopt, screen);
            p.openPage(12);
            QApplication::processEvents();
            QWidget* strip = p.widget("img_btn");
            const std::vector<int> heights = LetterHeights(strip);
            QVERIFY2(heights[0] > 6 && heights[0] == heights[1] && heights[1] == heights[2],
                     qPrintable(QStringLiteral("%1 wide: %2, %3, %4")
                                    .arg(strip->width())
                                    .arg(heights[0])
                                    .arg(heights[1])
                                    .arg(heights[2])));
        }
    }

    // Tab reaches the switches, the tabs and the header's buttons; Space and Enter work them as
    // a click does, an LED by the rules of its group; the focus shows.
    void theKeyboardReachesAndWorksTheControls() {
        Program p;
        p.openPage(0);
        QWidget* before = p.widget("Z17_CtrInput9");
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QWidget* led = p.widget("ledLeftBtn");
        QCOMPARE(QApplication::focusWidget(), led);
        const QImage focused = led->grab().toImage();
        QTest::keyClick(led, Qt::Key_Space);
        QVERIFY(p.control("ledLeftBtn").ledValue);
        QVERIFY(LampLit(led));
        QTest::keyClick(led, Qt::Key_Return);
        QVERIFY(!p.control("ledLeftBtn").ledValue);
        QTest::keyClick(led, Qt::Key_Tab);
        QVERIFY(led->grab().toImage() != focused);  // the focus frame went with the focus

        QWidget* oneTap = p.widget("led_OneTap");  // lit, in a group with led_DoubleTap
        oneTap->setFocus(Qt::TabFocusReason);
        QTest::keyClick(oneTap, Qt::Key_Space);
        QVERIFY(p.control("led_OneTap").ledValue);
        QWidget* doubleTap = p.widget("led_DoubleTap");
        doubleTap->setFocus(Qt::TabFocusReason);
        QTest::keyClick(doubleTap, Qt::Key_Space);
        QVERIFY(p.control("led_DoubleTap").ledValue);
        QVERIFY(!p.control("led_OneTap").ledValue);

        // Enter picks a radio button as Space does.
        p.openPage(13);
        const auto radios = p.widget("LMDRadioGroupLEFT")->findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), 2);
        const int other = 1 - p.control("LMDRadioGroupLEFT").itemIndex;
        radios[other]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(radios[other], Qt::Key_Return);
        QCOMPARE(p.control("LMDRadioGroupLEFT").itemIndex, other);

        for (const char* name :
             {"LMDImg_PS4", "LMDLabel58", "LMDLImage14", "imgUpdate", "LMDLImage15"})
            QVERIFY2(p.widget(name)->focusPolicy() & Qt::TabFocus, name);
        QWidget* lowDriven = p.widget("LMDLabel58");
        lowDriven->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lowDriven, Qt::Key_Space);
        QCOMPARE(p.control("PageControl10").itemIndex, 8);
        QWidget* ps4 = p.widget("LMDImg_PS4");
        ps4->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ps4, Qt::Key_Return);
        QCOMPARE(p.session.tables().consoleKind, 3);
    }

    // The focus starts on a control of the open page, never on a picture of the header bar,
    // and shows from the first: Space there, maybe the user's first key, changes no saved
    // choice, so the settings saved on closing are those saved without it.
    void theFocusStartsShownOnTheOpenPage() {
        const struct {
            const char* name;
            const char* settings;  // none: no settings file
            const char* focus;     // the control the focus starts on
        } cases[] = {
            {"no settings file", nullptr, nullptr},
            {"PS4 saved", "[ControllerEntry]\r\nConsoleType=3\r\n", nullptr},
            {"PS4 and bank 2 saved",
             "[ControllerEntry]\r\nConsoleType=3\r\n[MENU]\r\nON_OFF=27\r\n"
             "[Modifiers]\r\nSelect1=0\r\nSelect2=2\r\nSelect3=0\r\n",
             "XBOXElite_2"},
        };
        for (const auto& c : cases) {
            QTemporaryDir dir;
            QByteArray saved[2];
            for (const bool space : {false, true}) {
                const QString path =
                    dir.filePath(space ? QStringLiteral("space.ini") : QStringLiteral("plain.ini"));
                if (c.settings) {
                    QFile file(path);
                    QVERIFY(file.open(QIODevice::WriteOnly));
                    file.write(c.settings);
                }
                Program p(path.toStdString());
                QVERIFY(QTest::qWaitForWindowActive(&p.window));
                QWidget* focus = QApplication::focusWidget();
                QVERIFY2(focus, c.name);
                QVERIFY2(p.window.pages()->stack()->currentWidget()->isAncestorOf(focus), c.name);
                if (c.focus) QCOMPARE(focus->objectName(), QLatin1String(c.focus));
                QCOMPARE(p.session.focused(), &p.control(NameOf(focus).constData()));
                const QImage shown = focus->grab().toImage();
                if (space) {
                    QTest::keyClick(focus, Qt::Key_Space);
                    if (QWidget* popup = QApplication::activePopupWidget())
                        QTest::keyClick(popup, Qt::Key_Escape);  // a combo's list opened
                    if (c.settings) QCOMPARE(p.session.tables().consoleKind, 3);
                } else {
                    focus->clearFocus();
                    QVERIFY2(focus->grab().toImage() != shown, c.name);
                }
                p.window.close();
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                saved[space] = file.readAll();
            }
            QVERIFY2(saved[1] == saved[0], c.name);
        }
    }

    // Tab stops only where the focus shows, on every page: the tab strip is one stop, the open
    // page's tab, and so is the strip of the special mods' inner pages.
    void everyTabStopShowsTheFocus() {
        Program p;
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        auto tabsAmong = [](const std::vector<QWidget*>& stops) {
            std::vector<QWidget*> tabs;
            for (QWidget* w : stops)
                if (w->property("tab").toBool()) tabs.push_back(w);
            return tabs;
        };
        for (int i = 0; i < 14; ++i) {
            p.openPage(i);
            QAbstractButton* tab = p.window.pages()->tab(i);
            tab->setFocus(Qt::TabFocusReason);
            std::vector<QWidget*> stops;
            TabRound("page " + QByteArray::number(i), stops);
            if (QTest::currentTestFailed()) return;
            QVERIFY(std::find(stops.begin(), stops.end(), p.widget("LMDImg_PS4")) != stops.end());
            const std::vector<QWidget*> tabs = tabsAmong(stops);
            QCOMPARE(tabs.front(), static_cast<QWidget*>(tab));
            QCOMPARE(tabs.size(), std::size_t(i == 5 ? 2 : 1));
        }
        // The special mods' inner pages.
        p.openPage(5);
        const QList<QAbstractButton*> inner = TabsOf(p.widget("LMDPageControl1"));
        QCOMPARE(inner.size(), 4);
        for (int k = 0; k < 4; ++k) {
            QTest::mouseClick(inner[k], Qt::LeftButton);
            QCOMPARE(p.control("LMDPageControl1").itemIndex, k);
            p.window.pages()->tab(5)->setFocus(Qt::TabFocusReason);
            std::vector<QWidget*> stops;
            TabRound("special mods, page " + QByteArray::number(k), stops);
            if (QTest::currentTestFailed()) return;
            // The inner strip is the page's first stop after the window's strip.
            QCOMPARE(tabsAmong(stops).back(), static_cast<QWidget*>(inner[k]));
            QCOMPARE(stops.at(1), static_cast<QWidget*>(inner[k]));
        }
    }

    // A gold generate button shows the focus as plainly as a switch does: a frame in a colour
    // far from the gold (half its outline at least changes much), not the style's thin outline.
    void aGenerateButtonShowsThePlainFocusFrame() {
        Program p;
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        p.openPage(0);
        for (const char* name : {"ledLeftBtn", "btn2"}) {
            QWidget* w = p.widget(name);
            w->setFocus(Qt::TabFocusReason);
            const QImage focused = w->grab().toImage();
            w->clearFocus();
            const QImage plain = w->grab().toImage();
            int changed = 0;  // pixels whose lightness the focus changes by much
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    if (std::abs(qGray(focused.pixel(x, y)) - qGray(plain.pixel(x, y))) > 0x50)
                        ++changed;
            QVERIFY2(changed > w->width() + w->height(), name);
        }
    }

    // On the tab strip the arrow keys open the tab before or after the focused one, Home and End
    // the first and the last, and the strip's stop and focus go with the open tab; so on the
    // special mods' inner strip.
    void theArrowKeysMoveAlongTheTabStrip() {
        Program p;
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        auto page = [&] { return p.control("PageControl10").itemIndex; };
        QCOMPARE(page(), 1);
        QAbstractButton* tab = p.window.pages()->tab(1);
        tab->setFocus(Qt::TabFocusReason);
        const struct {
            Qt::Key key;
            int page;
        } steps[] = {{Qt::Key_Right, 2},  {Qt::Key_Right, 3}, {Qt::Key_Left, 2}, {Qt::Key_End, 13},
                     {Qt::Key_Right, 13}, {Qt::Key_Home, 0},  {Qt::Key_Left, 0}};
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key);
            QCOMPARE(page(), step.page);
            QCOMPARE(p.window.pages()->stack()->currentIndex(), step.page);
            QCOMPARE(QApplication::focusWidget(), p.window.pages()->tab(step.page));
            for (int i = 0; i < 14; ++i)
                QCOMPARE(bool(p.window.pages()->tab(i)->focusPolicy() & Qt::TabFocus),
                         i == step.page);
        }
        // Ctrl+Tab still opens the next tab, and the focus follows it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(page(), 1);
        QCOMPARE(QApplication::focusWidget(), p.window.pages()->tab(1));
        // Tab leaves the strip for the open page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(
            p.window.pages()->stack()->currentWidget()->isAncestorOf(QApplication::focusWidget()));
        p.openPage(5);
        const QList<QAbstractButton*> inner = TabsOf(p.widget("LMDPageControl1"));
        QCOMPARE(inner.size(), 4);
        QVERIFY(!(inner[1]->focusPolicy() & Qt::TabFocus));
        inner[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(inner[0], Qt::Key_Right);
        QCOMPARE(p.control("LMDPageControl1").itemIndex, 1);
        QCOMPARE(QApplication::focusWidget(), inner[1]);
        QVERIFY(inner[1]->focusPolicy() & Qt::TabFocus);
        QCOMPARE(page(), 5);
    }

    // Every radio group is worked from the keyboard: its checked button is its one Tab stop, the
    // arrow keys check the button before or after it (and stop at the ends), Home and End the
    // first and the last, Space the focused one; each change picks the item in the model and runs
    // the group's handler, as a click does.
    void theArrowKeysMoveTheCheckOfARadioGroup() {
        Program p;
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        const OnPage groups[] = {{"RGrVMSpeed", 9},          {"RadGrLeft", 12},
                                 {"RadGrOneDir", 12},        {"LMDRadioGroupLEFT", 13},
                                 {"LMDRadioGroupRight", 13}, {"RadGroup_OneDirectionZ16", 13}};
        for (const auto& g : groups) {
            p.openPage(g.page);
            QApplication::processEvents();
            Control& group = p.control(g.name);
            group.on(kw::Event::Click, "TestClick");
            const auto radios = p.widget(g.name)->findChildren<QRadioButton*>();
            const int count = group.count();
            QCOMPARE(radios.size(), count);
            std::size_t clicks = 0;  // the handler's runs expected
            auto press = [&](Qt::Key key, int index) {
                if (QTest::currentTestFailed()) return;
                const int before = group.itemIndex;
                QTest::keyClick(QApplication::focusWidget(), key);
                if (index != before) ++clicks;
                const QByteArray step = QByteArray(g.name) + ", " +
                                        QKeySequence(key).toString().toUtf8() + " to " +
                                        QByteArray::number(index);
                QVERIFY2(group.itemIndex == index, step);
                QVERIFY2(QApplication::focusWidget() == radios[index], step);
                QVERIFY2(g_mouse.size() == clicks, step);
                for (int i = 0; i < count; ++i) {
                    QVERIFY2(radios[i]->isChecked() == (i == index), step);
                    QVERIFY2(bool(radios[i]->focusPolicy() & Qt::TabFocus) == (i == index), step);
                }
            };
            g_mouse.clear();
            radios[group.itemIndex]->setFocus(Qt::TabFocusReason);
            press(Qt::Key_Home, 0);
            for (int i = 1; i < count; ++i) press(i % 2 ? Qt::Key_Right : Qt::Key_Down, i);
            press(Qt::Key_Right, count - 1);
            for (int i = count - 2; i >= 0; --i) press(i % 2 ? Qt::Key_Left : Qt::Key_Up, i);
            press(Qt::Key_Up, 0);
            press(Qt::Key_End, count - 1);
            // The mouse's focus on a button that is not checked: Tab leaves the group, and
            // Shift+Tab comes back to the checked one.
            radios[0]->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(radios[0], Qt::Key_Tab);
            press(Qt::Key_Backtab, count - 1);
            // Space checks the button that has the focus.
            radios[0]->setFocus(Qt::MouseFocusReason);
            press(Qt::Key_Space, 0);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(g_mouse.front(), "click " + std::string(g.name));
        }
    }

    // Tab walks each page in its reading order, the columns from left to right and each from the
    // top down (the special mods' inner tab strip first, over its pages), and reaches every stop
    // of the page, radio groups and buttons included, before a script editor, which keeps Tab
    // for its text: the editor is the page's last stop.
    void tabWalksEachPageInReadingOrderUpToItsScriptEditor() {
        Program p;
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        auto walk = [&](const QByteArray& where, QWidget* page) {
            std::vector<QWidget*> walked;
            for (QWidget* at = QApplication::focusWidget(); walked.size() < 200;) {
                QTest::keyClick(at, Qt::Key_Tab);
                QWidget* next = QApplication::focusWidget();
                if (!next || next == at || !page->isAncestorOf(next)) break;
                if (!walked.empty())
                    QVERIFY2(ReadsAfter(walked.back(), next),
                             where + ": " + NameOf(next) + " after " + NameOf(walked.back()));
                walked.push_back(next);
                at = next;
            }
            // The walk ends where Tab leaves the page or stays (in a script editor).
            for (QWidget* w : page->findChildren<QWidget*>())
                if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                    QVERIFY2(std::find(walked.begin(), walked.end(), w) != walked.end(),
                             where + ": Tab misses " + NameOf(w) + ", after " +
                                 (walked.empty() ? QByteArray("the tab") : NameOf(walked.back())));
        };
        for (int i = 0; i < 14; ++i) {
            p.openPage(i);
            QApplication::processEvents();
            p.window.pages()->tab(i)->setFocus(Qt::TabFocusReason);
            walk("page " + QByteArray::number(i), p.window.pages()->stack()->currentWidget());
            if (QTest::currentTestFailed()) return;
        }
        p.openPage(5);
        const QList<QAbstractButton*> inner = TabsOf(p.widget("LMDPageControl1"));
        for (int k = 1; k < inner.size(); ++k) {
            QTest::mouseClick(inner[k], Qt::LeftButton);
            QApplication::processEvents();
            p.window.pages()->tab(5)->setFocus(Qt::TabFocusReason);
            walk("special mods, page " + QByteArray::number(k),
                 p.window.pages()->stack()->currentWidget());
            if (QTest::currentTestFailed()) return;
        }
    }

    // The menu key and Shift+F10 open a control's right-click menu, with the same actions: the
    // colour menu of a D-pad skill, and a list's copy menu, which copies the list's current row.
    void theMenuKeyOpensTheRightClickMenu() {
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}};
        for (const auto& k : keys) {
            Program p;
            QVERIFY(QTest::qWaitForWindowActive(&p.window));
            p.openPage(0);
            QWidget* skill = p.widget("cbbSkills4");
            skill->setFocus(Qt::TabFocusReason);
            bool shown = false;
            PickFromNextMenu(QStringLiteral("Green"), shown);
            QTest::keyClick(skill, k.key, k.modifiers);
            QVERIFY(shown);
            QCOMPARE(p.session.tables().colorMenuTarget, 4);
            QCOMPARE(p.session.tables().slotColorNames[4], std::string("Green"));

            // Ctrl+End makes the last row the current one and leaves the highlights as they are.
            auto* list = p.widget<QListWidget>("lst1");
            list->setFocus(Qt::TabFocusReason);
            const std::vector<bool> highlighted = p.control("lst1").selected;
            QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
            const int last = list->count() - 1;
            QCOMPARE(p.control("lst1").itemIndex, last);
            PickFromNextMenu(QStringLiteral("Copy"), shown);
            QTest::keyClick(list, k.key, k.modifiers);
            QVERIFY(shown);
            QCOMPARE(QApplication::clipboard()->text().toStdString(),
                     p.control("lst1").items[static_cast<std::size_t>(last)]);
            QCOMPARE(p.control("lst1").selected, highlighted);
            QCOMPARE(p.window.focusWidget(), list);  // where the focus goes back to
        }
    }

    // Ctrl+Tab and Ctrl+PgDown open the next tab, Ctrl+Shift+Tab and Ctrl+PgUp the one before,
    // round from the last to the first; also from inside a script editor.
    void controlKeysChangeTheTab() {
        Program p;
        auto page = [&] { return p.control("PageControl10").itemIndex; };
        QCOMPARE(page(), 1);
        QWidget* at = p.widget("XBOXElite_5");
        at->setFocus(Qt::TabFocusReason);
        QTest::keyClick(at, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(page(), 2);
        QCOMPARE(p.window.pages()->stack()->currentIndex(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(page(), 3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(page(), 2);
        for (int expected : {1, 0, 13}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
            QCOMPARE(page(), expected);
        }
        p.openPage(12);
        QWidget* editor = p.widget("SyntaxMemo17");
        editor->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(page(), 13);
    }

    // The strength field keeps quiet while its text is empty or being typed, and names itself
    // and the number it keeps once when the user leaves it (or presses Enter) with a text that
    // is no number.
    void aNumberFieldReportsATextThatIsNoNumberOnceOnLeaving() {
        Program p;
        p.openPage(5);
        auto* power = p.widget<QLineEdit>("ShotPower");
        power->setFocus(Qt::MouseFocusReason);
        power->selectAll();
        QTest::keyClick(power, Qt::Key_Backspace);
        QCOMPARE(p.control("ShotPower").text, std::string());
        QTest::keyClicks(power, QStringLiteral("x"));
        QApplication::processEvents();
        QVERIFY(p.boxes.empty());
        QCOMPARE(p.session.model().item("memoFullPower", 5), std::string("    wait(160);"));

        QTest::keyClick(power, Qt::Key_Tab);
        QTRY_COMPARE(p.boxes.size(), std::size_t(1));
        QCOMPARE(p.boxes[0].kind, MessageKind::Error);
        QCOMPARE(p.boxes[0].text,
                 std::string("Full-power strength: 'x' is not a valid integer value. Kept 240."));
        power->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(power, Qt::Key_Tab);  // left again, not changed: nothing new to say
        QApplication::processEvents();
        QCOMPARE(p.boxes.size(), std::size_t(1));

        power->setFocus(Qt::MouseFocusReason);
        power->selectAll();
        QTest::keyClicks(power, QStringLiteral("xy"));
        QTest::keyClick(power, Qt::Key_Return);
        QCOMPARE(p.boxes.size(), std::size_t(2));
        QCOMPARE(p.boxes[1].text,
                 std::string("Full-power strength: 'xy' is not a valid integer value. Kept 240."));
        // The ultimate finishing's limits run the same handler, which reads the strength: its
        // text was reported already, and their own are numbers.
        p.openPage(5);
        for (QAbstractButton* tab : p.window.findChildren<QAbstractButton*>())
            if (tab->text() == QStringLiteral("ULTIMATE FINISHING"))
                QTest::mouseClick(tab, Qt::LeftButton);
        auto* outside = p.widget<QLineEdit>("edtFShotOB");
        outside->setFocus(Qt::MouseFocusReason);
        outside->end(false);
        QTest::keyClicks(outside, QStringLiteral("5"));
        QTest::keyClick(outside, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(p.boxes.size(), std::size_t(2));
        QCOMPARE(p.control("edtFShotOB").text, std::string("2105"));
        for (QAbstractButton* tab : p.window.findChildren<QAbstractButton*>())
            if (tab->text().startsWith(QStringLiteral("SHOT WITH FULL POWER")))
                QTest::mouseClick(tab, Qt::LeftButton);

        power->setFocus(Qt::MouseFocusReason);
        power->selectAll();
        QTest::keyClicks(power, QStringLiteral("250"));
        QTest::keyClick(power, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(p.boxes.size(), std::size_t(2));
        QCOMPARE(p.session.model().item("memoFullPower", 5), std::string("    wait(170);"));
    }

    // The skill slots of the D-pad tab show the colour that the tab's script lights for each:
    // the colour of the slot's colour line, white where the script writes no colour for it.
    void theDpadSkillSlotsShowTheColoursTheScriptLights() {
        const struct {
            const char* name;
            bool indication;
            std::array<int, 5> skills;   // default, up, right, down, left
            std::array<int, 5> colours;  // item of the colour menu, -1 none
        } cases[] = {
            {"indication off", false, {7, 7, 7, 7, 7}, {3, 1, 2, 4, 5}},
            {"no colour picked", true, {7, 7, 7, 7, 7}, {-1, -1, -1, -1, -1}},
            {"pink on D-pad up", true, {7, 7, 7, 7, 7}, {-1, 3, -1, -1, -1}},
            {"a colour for each slot", true, {7, 12, 0, 3, 9}, {0, 1, 2, 4, 5}},
            {"no slot has a skill", true, {0, 0, 0, 0, 0}, {0, 1, 2, 3, 6}},
        };
        // The colour line of each slot, in the order default, up, right, down, left.
        const char* const prefixes[] = {
            "         else if(ACTIVE == defaultSkill)", "         if(     ACTIVE == DpadUP)",
            "         else if(ACTIVE == DpadR )", "         else if(ACTIVE == DpadD )",
            "         else if(ACTIVE == DpadL )"};
        for (const auto& c : cases) {
            Program p;
            p.openPage(0);
            for (int slot = 0; slot < 5; ++slot) {
                Control& skill = p.control(("cbbSkills" + std::to_string(slot)).c_str());
                p.session.select(skill, c.skills[static_cast<std::size_t>(slot)]);
                const int colour = c.colours[static_cast<std::size_t>(slot)];
                if (colour < 0) continue;
                p.session.rightClick(skill);
                const std::string item = std::string(kw::data::kLitColors[colour].name) + "1";
                p.session.menu(p.control(item.c_str()));  // "Blue1", "Pink1", ...
            }
            if (c.indication) p.session.click(p.control("led_Color_Z18"));
            QTest::mouseClick(p.widget<QAbstractButton>("btn2"), Qt::LeftButton);
            const QStringList script =
                QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
            const kw::LineList& statements = p.control("ListBox2").items;
            for (int slot = 0; slot < 5; ++slot) {
                std::uint32_t lit = kw::colors::clWhite;
                for (const QString& line : script)
                    if (line.startsWith(QLatin1String(prefixes[slot])))
                        for (std::size_t i = 0; i < statements.size(); ++i)
                            if (line.contains(QString::fromStdString(statements[i]).trimmed()))
                                lit = kw::data::kLitColors[i].tint;
                auto* box = p.widget<QComboBox>(("cbbSkills" + std::to_string(slot)).c_str());
                QVERIFY2(box->palette().color(QPalette::Button) == kw::gui::FromColorRef(lit),
                         qPrintable(QStringLiteral("%1, slot %2").arg(c.name).arg(slot)));
            }
        }
    }

    void closingRunsTheCloseHandler() {
        QTemporaryDir dir;
        const std::filesystem::path ini =
            dir.filePath(QStringLiteral("kickwright.ini")).toStdString();
        Program p(ini);
        QVERIFY(!std::filesystem::exists(ini));
        p.window.close();
        QVERIFY(std::filesystem::exists(ini));
    }
};

// Two screens side by side on the offscreen platform: a desktop one, on which the window opens
// at its default size, and a laptop one of 1366 x 768. The frame the platform draws around a
// window is 2 pixels wide.
int main(int argc, char** argv) {
    return kw::test::RunOnScreens<MainWindowTest>(argc, argv, R"([
        {"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "laptop", "x": 1920, "y": 0, "width": 1366, "height": 768,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}])");
}

#include "main_window_test.moc"
