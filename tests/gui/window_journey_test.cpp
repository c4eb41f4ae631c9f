// Seeded random journeys through the real window, as a player makes them: tabs opened by click,
// Ctrl+Tab and the strip's arrow keys; combo items picked with the mouse in the open list or with
// the keyboard; switches, check boxes, radio buttons, pictures (the consoles, the Elite lamps) and
// buttons (generate, clear, copy) clicked after the pointer moved onto them, or reached with Tab
// and worked with Space, Enter or the arrow keys; texts typed key by key into the number fields
// and ended with Enter, Tab, a click elsewhere or the next action; lists' keys and clicks; popup
// menus by right click or the menu key; Tab walks. A copy command minimises the window, which the
// player brings back. Now and then the window closes and a fresh one opens over the same settings
// file; opened and closed at once, it writes back the file it read.
//
// After every step each widget built shows its control (text, items, current index, checks,
// enabled, visible, colour, list marks), the widget with the keyboard focus is the control the
// program thinks has it (and some widget has it while the window is active), and no error box
// shows but those the program means: a number field's refusal of a text that is no whole number
// (once, naming the field and the number it keeps, which it shows again), and, after a console
// pick, a generate command naming an empty button box that its script needs. Every script that
// reaches the clipboard or an editor passes the script checker.
//
// KW_WINDOW_JOURNEYS sets how many journeys run (default 4), KW_WINDOW_JOURNEY_SEED the first
// seed (default 1), KW_WINDOW_JOURNEY_STEPS the most steps of one journey (default 40), and
// KW_WINDOW_JOURNEY_LOG=1 prints the steps of every journey; a failing one prints its seed, the
// step and the steps before it. A run of more than five minutes needs QTEST_FUNCTION_TIMEOUT (in
// milliseconds) set higher.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "app/bound_controls.h"
#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/script_editor.h"
#include "data/layout.h"
#include "model/model.h"
#include "program/session.h"
#include "support/journeys.h"
#include "support/screens.h"
#include "support/script_checker.h"
#include "syntax/lines.h"
#include "text/text.h"

namespace {

using kw::Control;
using kw::Kind;
using Lines = std::vector<std::string>;
using kw::syntax::SplitLines;
using kw::test::EnvNumber;
using kw::test::kEditorTabs;
using kw::test::kGenerateCommands;

// The Qt platform with what the program hands to the desktop written down: the clipboard's texts
// and the boxes (answered with their first button). The window minimises when a copy command asks
// (the player brings it back before the next step); no browser and no update wizard start.
class JourneyPlatform : public kw::gui::QtPlatform {
public:
    JourneyPlatform() {
        setAnswerer([this](const kw::gui::MessageRequest& box) {
            boxes.push_back(box);
            return box.buttons.front();
        });
    }
    void setClipboardText(const std::string& text) override {
        clipboard.push_back(text);
        QtPlatform::setClipboardText(text);
    }

    void openUrl(const std::string& url) override { urls.push_back(url); }
    void runUpdateWizard() override {}

    std::vector<kw::gui::MessageRequest> boxes;
    std::vector<std::string> clipboard;
    std::vector<std::string> urls;
};

// The program with its window over a settings file, started and shown.
struct Program {
    explicit Program(const std::filesystem::path& settings) : session(platform), window(session) {
        session.settingsPath = settings;
        window.startUp();
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    kw::Model& model() { return session.model(); }

    JourneyPlatform platform;
    kw::Session session;
    kw::gui::MainWindow window;
};

struct Failure {
    std::string problem;
};

// The number field the player is typing into: its text before the edit and its last text.
// An action the window does not hand to the program (a click on a disabled part, say) leaves the
// edit open, while any other ends it: a field typed into again after a whole number may hold a new
// edit, whose text before is that number.
struct OpenEdit {
    std::string name;
    std::vector<std::string> before;
    std::string text;
};

class Journey {
public:
    Journey(const std::filesystem::path& folder, int seed, int maxSteps)
        : settings_(folder / "window-journey.ini"),
          random_(static_cast<unsigned>(seed)),
          maxSteps_(maxSteps) {
        std::filesystem::remove(settings_);
    }

    std::string play() {
        try {
            open();
            const int steps = std::uniform_int_distribution<int>(maxSteps_ / 3, maxSteps_)(random_);
            for (int i = 0; i < steps; ++i) step();
            for (const char* generate : kGenerateCommands) {
                clickCommand(generate);
                for (const kw::test::EditorTab& tab : kEditorTabs)
                    if (std::string_view(tab.generate) == generate) clickCommand(tab.copy);
            }
            restart();
        } catch (const Failure& f) { return f.problem + "\n  steps: " + log_; }
        if (EnvNumber("KW_WINDOW_JOURNEY_LOG", 0)) qInfo("steps: %s", log_.c_str());
        return {};
    }

private:
    kw::Model& model() { return p_->model(); }
    bool coin(double p) { return kw::test::Coin(random_, p); }
    int any(int count) { return kw::test::Any(random_, count); }
    template <typename T>
    T pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(any(static_cast<int>(from.size())))];
    }
    [[noreturn]] void fail(const std::string& problem) {
        throw Failure{"step " + std::to_string(stepCount_) + ": " + problem};
    }
    void note(const std::string& what) {
        log_ += "\n    " + std::to_string(stepCount_) + " " + what;
    }

    void open() {
        p_ = std::make_unique<Program>(settings_);
        settle();
        check("start");
    }

    // The player closes the window and opens the program again over the same settings file.
    void restart() {
        note("restart");
        p_->window.close();
        settle();
        checkBoxes(false);
        if (edit_ && !kw::text::WholeNumber(edit_->text))
            fail("no box reported the text \"" + edit_->text + "\" of " + edit_->name +
                 " when the window closed");
        edit_.reset();
        const std::string saved = settingsText();
        p_.reset();
        open();
        // Opened and closed at once, the window writes back what it read.
        p_->window.close();
        settle();
        checkBoxes(false);
        if (settingsText() != saved)
            fail("a window opened and closed at once changed the settings file from:\n" + saved +
                 "\nto:\n" + settingsText());
        p_.reset();
        open();
    }

    std::string settingsText() const {
        std::ifstream in(settings_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Lets the queued events run (an edit ends when the focus has moved on).
    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    // --- the widgets the player can reach ------------------------------------------------------

    QWidget* widgetOf(const Control& c) {
        if (c.page >= 0 && !p_->window.pageBuilt(c.page)) return nullptr;
        return p_->window.widgetOf(c.name);
    }

    // Built widgets the player sees and can work, of controls of these kinds.
    std::vector<std::pair<Control*, QWidget*>> reachable(std::initializer_list<Kind> kinds) {
        std::vector<std::pair<Control*, QWidget*>> out;
        for (const auto& c : model().controls()) {
            if (std::find(kinds.begin(), kinds.end(), c->kind) == kinds.end()) continue;
            QWidget* w = widgetOf(*c);
            if (w && w->isVisible() && w->isEnabled() && !w->visibleRegion().isEmpty())
                out.emplace_back(c.get(), w);
        }
        return out;
    }

    // --- one step --------------------------------------------------------------------------------

    void step() {
        ++stepCount_;
        static constexpr int kWeights[] = {12, 24, 7, 4, 6, 9, 10, 5, 4, 6, 3, 8, 2};
        int roll = any(100);
        std::size_t a = 0;
        while (a + 1 < std::size(kWeights) && roll >= kWeights[a]) roll -= kWeights[a++];
        menuPick_ = false;
        clicked_.clear();
        errorBox_ = false;
        reactivate();
        switch (a) {
            case 0: turnPage(); break;
            case 1: pickInCombo(); break;
            case 2: clickPainted(Kind::Led); break;
            case 3: clickCheckBox(); break;
            case 4: pickRadio(); break;
            case 5: typeNumber(); break;
            case 6: clickPainted(Kind::Image); break;
            case 7: pressButton(); break;
            case 8: popupMenu(); break;
            case 9: useList(); break;
            case 10: tabWalk(); break;
            case 11: tabToAndWork(); break;
            default: restart(); return;
        }
        settle();
        reactivate();
        check("after");
    }

    // The offscreen platform leaves no window active once a popup (a menu, a combo's list) has
    // closed; a window manager gives the activation back to the window, and so does the player.
    void reactivate() {
        if (p_->window.isMinimized()) {  // a copy command minimised it: the player brings it back
            note("  restore");
            p_->window.showNormal();
            settle();
        }
        if (QApplication::activePopupWidget() || QApplication::activeWindow() == &p_->window)
            return;
        QApplication::setActiveWindow(&p_->window);
        settle();
    }

    QWidget* focus() { return QApplication::focusWidget(); }

    void turnPage() {
        kw::gui::PageControlView* pages = p_->window.pages();
        switch (any(3)) {
            case 0: {
                const int index = any(pages->pageCount());
                note("click tab " + std::to_string(index));
                QTest::mouseClick(pages->tab(index), Qt::LeftButton);
                return;
            }
            case 1: {
                static const std::pair<Qt::Key, Qt::KeyboardModifiers> kKeys[] = {
                    {Qt::Key_Tab, Qt::ControlModifier},
                    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                    {Qt::Key_PageDown, Qt::ControlModifier},
                    {Qt::Key_PageUp, Qt::ControlModifier}};
                const auto [key, mods] = kKeys[any(4)];
                note("page key " + std::to_string(key));
                QWidget* at = focus() ? focus() : &p_->window;
                QTest::keyClick(at, key, mods);
                return;
            }
            default: {
                // Shift+Tab back to the strip, then an arrow key, Home or End on it.
                for (int i = 0; i < 80 && !onStrip(); ++i) {
                    if (!focus()) return;
                    if (qobject_cast<kw::gui::ScriptEditor*>(focus()))
                        QTest::keyClick(focus(), Qt::Key_Escape);
                    QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
                    settle();
                }
                if (!onStrip()) return;
                static const Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                                                Qt::Key_End};
                const Qt::Key key = kKeys[any(4)];
                note("strip key " + std::to_string(key));
                QTest::keyClick(focus(), key);
                return;
            }
        }
    }

    // Tab or Shift+Tab a few times; a script editor is left with Esc first.
    void tabWalk() {
        const bool back = coin(0.4);
        note(back ? "shift+tab walk" : "tab walk");
        for (int n = 1 + any(5); n > 0 && focus(); --n) {
            if (qobject_cast<kw::gui::ScriptEditor*>(focus()))
                QTest::keyClick(focus(), Qt::Key_Escape);
            QTest::keyClick(focus(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            settle();
        }
    }

    // Tab (or Shift+Tab) on until a switch, picture, button, check box or radio group has the
    // focus, then Space, Enter or an arrow key there.
    void tabToAndWork() {
        auto targets = reachable({Kind::Led, Kind::Image, Kind::SpeedButton, Kind::SkinButton,
                                  Kind::CheckBox, Kind::LmdCheckBox, Kind::RadioGroup});
        std::erase_if(targets, [](const std::pair<Control*, QWidget*>& cw) {
            return !(cw.second->focusPolicy() & Qt::TabFocus) &&
                   cw.second->findChildren<QRadioButton*>().isEmpty();
        });
        if (targets.empty()) return;
        auto [c, w] = pick(targets);
        const bool back = coin(0.3);
        note(std::string(back ? "shift+tab to " : "tab to ") + c->name);
        for (int i = 0; i < 120; ++i) {
            QWidget* f = focus();
            if (!f) return;
            if (f == w || w->isAncestorOf(f)) break;
            if (qobject_cast<kw::gui::ScriptEditor*>(f)) QTest::keyClick(f, Qt::Key_Escape);
            QTest::keyClick(f, back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            settle();
            // A step of the walk is an action of its own: the checks hold after each.
            checkBoxes(false);
            checkFocus();
        }
        QWidget* f = focus();
        if (!f || !(f == w || w->isAncestorOf(f))) return;
        clicked_ = c->name;
        static const Qt::Key kKeys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,
                                        Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,
                                        Qt::Key_Down,  Qt::Key_Home,   Qt::Key_End};
        const Qt::Key key = kKeys[c->kind == Kind::RadioGroup ? any(9) : any(3)];
        note("  key " + std::to_string(key));
        QTest::keyClick(f, key);
    }

    bool onStrip() {
        kw::gui::PageControlView* pages = p_->window.pages();
        for (int i = 0; i < pages->pageCount(); ++i)
            if (focus() && focus() == pages->tab(i)) return true;
        return false;
    }

    void pickInCombo() {
        auto combos =
            reachable({Kind::ListCombo, Kind::Combo, Kind::ColorCombo, Kind::PaddleCombo});
        if (combos.empty()) return;
        auto [c, w] = pick(combos);
        auto* box = qobject_cast<QComboBox*>(w);
        if (!box || box->count() == 0) return;
        const int index = any(box->count());
        switch (any(3)) {
            case 0: {  // the mouse opens the list and clicks the item
                note("mouse pick " + c->name + " " + std::to_string(index));
                QTest::mouseClick(box, Qt::LeftButton);
                settle();
                QAbstractItemView* view = box->view();
                if (!view->isVisible()) return;
                // A combo takes no release within the double-click time after its list opened
                // (the press that opened it): the player clicks a moment later.
                QTest::qWait(QApplication::doubleClickInterval() + 1);
                view->scrollTo(view->model()->index(index, 0));
                const QRect rect = view->visualRect(view->model()->index(index, 0));
                QTest::mouseMove(view->viewport(), rect.center());
                view->setCurrentIndex(view->indexAt(rect.center()));  // where the pointer is
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
                settle();
                note("  the box shows " + std::to_string(box->currentIndex()));
                if (view->isVisible()) QTest::keyClick(view, Qt::Key_Escape);
                return;
            }
            case 1: {  // the keyboard opens the list, moves to the item and takes it
                note("list keys " + c->name + " " + std::to_string(index));
                box->setFocus(Qt::TabFocusReason);
                settle();
                QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
                settle();
                QAbstractItemView* view = box->view();
                if (!view->isVisible()) return;
                QTest::keyClick(view, Qt::Key_Home);
                for (int i = 0; i < index; ++i) QTest::keyClick(view, Qt::Key_Down);
                QTest::keyClick(view, coin(0.8) ? Qt::Key_Return : Qt::Key_Escape);
                return;
            }
            default: {  // the keys on the closed box
                static const Qt::Key kKeys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End,
                                                Qt::Key_PageDown};
                const Qt::Key key = kKeys[any(5)];
                note("combo key " + c->name + " " + std::to_string(key));
                box->setFocus(Qt::TabFocusReason);
                settle();
                QTest::keyClick(box, key);
                return;
            }
        }
    }

    // LED switches and pictures: clicked with the mouse, or Space where they have the focus.
    void clickPainted(Kind kind) {
        auto painted = reachable({kind});
        std::erase_if(painted, [](const auto& cw) {
            return cw.first->handler(kw::Event::Click).empty() &&
                   cw.first->handler(kw::Event::MouseDown).empty();
        });
        if (painted.empty()) return;
        auto [c, w] = pick(painted);
        clicked_ = c->name;
        if (w == focus() && coin(0.5)) {
            note("space " + c->name);
            QTest::keyClick(w, Qt::Key_Space);
            return;
        }
        note("click " + c->name);
        pointAndClick(w);
    }

    // The pointer moves onto the widget (its hint shows, a picture may light), then clicks.
    static void pointAndClick(QWidget* w) {
        QTest::mouseMove(w, w->rect().center());
        settle();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    void clickCheckBox() {
        auto boxes = reachable({Kind::CheckBox, Kind::LmdCheckBox});
        if (boxes.empty()) return;
        auto [c, w] = pick(boxes);
        note("check " + c->name);
        if (w == focus() && coin(0.5))
            QTest::keyClick(w, Qt::Key_Space);
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }

    void pickRadio() {
        auto groups = reachable({Kind::RadioGroup});
        if (groups.empty()) return;
        auto [c, w] = pick(groups);
        const QList<QRadioButton*> buttons = w->findChildren<QRadioButton*>();
        if (buttons.empty()) return;
        QRadioButton* focused = nullptr;
        for (QRadioButton* b : buttons)
            if (b->hasFocus()) focused = b;
        if (focused && coin(0.6)) {
            static const Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                                            Qt::Key_Home, Qt::Key_End,   Qt::Key_Space};
            const Qt::Key key = kKeys[any(7)];
            note("radio key " + c->name + " " + std::to_string(key));
            QTest::keyClick(focused, key);
            return;
        }
        QRadioButton* b = buttons[any(static_cast<int>(buttons.size()))];
        note("radio click " + c->name + " " + b->text().toStdString());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
    }

    void typeNumber() {
        auto edits = reachable({Kind::Edit});
        if (edits.empty()) return;
        auto [c, w] = pick(edits);
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (!edit) return;
        note("type into " + c->name);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        settle();
        checkBoxes(false);
        if (edit_ && edit_->name != c->name) {
            if (!kw::text::WholeNumber(edit_->text))
                fail("no box reported the text \"" + edit_->text + "\" of " + edit_->name);
            edit_.reset();
        }
        if (!edit->hasFocus()) return;
        for (int steps = 1 + any(3); steps > 0; --steps) {
            const std::string text = kw::test::NumberText(random_);
            if (!edit_)
                edit_ = OpenEdit{c->name, {c->text}, c->text};
            else if (c->text != edit_->text)
                fail(c->name + " holds \"" + c->text + "\" while the player's edit left \"" +
                     edit_->text + "\"");
            else if (std::find(edit_->before.begin(), edit_->before.end(), c->text) ==
                     edit_->before.end())
                edit_->before.push_back(c->text);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            if (text.empty())
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(edit, QString::fromStdString(text));
            if (edit->text().toStdString() != text)
                fail(c->name + " shows \"" + edit->text().toStdString() + "\" after \"" + text +
                     "\" was typed");
            note("  typed \"" + text + "\"");
            edit_->text = text;
            settle();
            checkBoxes(true);
        }
        switch (any(4)) {
            case 0:
                note("  enter");
                QTest::keyClick(edit, Qt::Key_Return);
                break;
            case 1:
                note("  tab");
                QTest::keyClick(edit, Qt::Key_Tab);
                break;
            case 2: {
                note("  click a tab");
                kw::gui::PageControlView* pages = p_->window.pages();
                QTest::mouseClick(pages->tab(pages->stack()->currentIndex()), Qt::LeftButton);
                break;
            }
            default: break;  // the next action ends it
        }
    }

    void pressButton() {
        auto buttons = reachable({Kind::SpeedButton, Kind::SkinButton});
        if (buttons.empty()) return;
        auto [c, w] = pick(buttons);
        pressButton(*c, w);
    }

    void pressButton(const Control& c, QWidget* w) {
        clicked_ = c.name;
        if (w == focus() && coin(0.5)) {
            note("key on " + c.name);
            QTest::keyClick(w, coin(0.5) ? Qt::Key_Space : Qt::Key_Return);
        } else {
            note("press " + c.name);
            pointAndClick(w);
        }
    }

    // A generate or copy command at the journey's end: its tab opened by a click, then the
    // command's widget clicked.
    void clickCommand(const char* name) {
        ++stepCount_;
        menuPick_ = false;
        clicked_ = name;
        errorBox_ = false;
        reactivate();
        Control& c = model().at(name);
        if (c.page >= 0) QTest::mouseClick(p_->window.pages()->tab(c.page), Qt::LeftButton);
        settle();
        QWidget* w = p_->window.widgetOf(name);
        if (!w || !w->isVisible() || !w->isEnabled()) return;
        if (qobject_cast<QPushButton*>(w))
            pressButton(c, w);
        else {
            note("click " + c.name);
            pointAndClick(w);
        }
        settle();
        check("after");
    }

    // A right click or the menu key opens a control's popup menu; the player picks an item or
    // closes it.
    void popupMenu() {
        std::vector<std::pair<Control*, QWidget*>> with;
        for (auto [c, w] : reachable({Kind::ListCombo, Kind::Combo, Kind::PaddleCombo,
                                      Kind::TextList, Kind::Image, Kind::Label}))
            if (!c->popupMenu.empty()) with.emplace_back(c, w);
        if (with.empty()) return;
        auto [c, w] = pick(with);
        const int choice = any(8);
        menuPick_ = true;
        // The menu runs its own loop: the player's pick comes from within it.
        auto answer = std::make_shared<std::function<void(int)>>();
        std::weak_ptr<std::function<void(int)>> weak = answer;
        *answer = [choice, weak](int tries) {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                if (tries > 0)
                    QTimer::singleShot(5, [weak, tries] {
                        if (auto a = weak.lock()) (*a)(tries - 1);
                    });
                return;
            }
            QList<QAction*> actions;
            for (QAction* a : menu->actions())
                if (a->isEnabled() && !a->isSeparator()) actions << a;
            if (choice >= actions.size()) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            menu->setActiveAction(actions[choice]);
            QTest::keyClick(menu, Qt::Key_Return);
        };
        QTimer::singleShot(0, [weak] {
            if (auto a = weak.lock()) (*a)(100);
        });
        auto* list = qobject_cast<QListWidget*>(w);
        QWidget* target = list ? list->viewport() : w;
        if (w == focus() && coin(0.5)) {
            note("menu key " + c->name);
            QTest::keyClick(w, Qt::Key_Menu);
        } else {
            note("right click " + c->name);
            QTest::mouseClick(target, Qt::RightButton, {}, target->rect().center());
        }
        settle();
        // The menu opened within the click, and no later menu is answered by this one.
    }

    void useList() {
        auto lists = reachable({Kind::TextList});
        if (lists.empty()) return;
        auto [c, w] = pick(lists);
        auto* list = qobject_cast<QListWidget*>(w);
        if (!list || list->count() == 0) return;
        const std::vector<bool> marks = c->selected;
        if (coin(0.4)) {
            const int row = any(list->count());
            list->scrollToItem(list->item(row));
            const QRect rect = list->visualItemRect(list->item(row));
            note("list click " + c->name + " " + std::to_string(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton,
                              coin(0.2) ? Qt::ControlModifier : Qt::NoModifier, rect.center());
        } else {
            if (!list->hasFocus()) QTest::mouseClick(list->viewport(), Qt::LeftButton);
            static const Qt::Key kKeys[] = {Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Home,
                                            Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown,
                                            Qt::Key_Space};
            const Qt::Key key = kKeys[any(7)];
            note("list key " + c->name + " " + std::to_string(key));
            QTest::keyClick(list, key);
        }
        settle();
        if (c->marksInUse && c->selected != marks)
            fail(c->name +
                 ": the player's keys or clicks changed the marks of a skills-in-use "
                 "list");
    }

    // --- the checks after every step
    // ---------------------------------------------------------------

    void check(const char* when) {
        checkBoxes(false);
        checkScripts();
        checkMirrors(when);
        checkFocus();
        p_->platform.clipboard.clear();
    }

    // The boxes shown since the last check: a number field's refusal when its edit ends, and an
    // error box naming an empty button box after a console pick; no other error box.
    void checkBoxes(bool typing) {
        std::vector<kw::gui::MessageRequest> boxes = std::move(p_->platform.boxes);
        p_->platform.boxes.clear();
        for (const auto& box : boxes) {
            if (box.kind != kw::MessageKind::Error) continue;
            if (edit_ &&
                box.text.find(" is not a valid integer value. Kept ") != std::string::npos) {
                const Control& c = model().at(edit_->name);
                if (std::find(edit_->before.begin(), edit_->before.end(), c.text) ==
                    edit_->before.end())
                    fail(c.name + " holds \"" + c.text + "\" after its edit was refused, not \"" +
                         edit_->before.front() + "\"");
                if (box.text != refusal(c.text))
                    fail("the edit of " + c.name + " ended with \"" + box.text + "\", not \"" +
                         refusal(c.text) + "\"");
                edit_.reset();
                continue;
            }
            if (typing) fail("a box while the player types: " + box.text);
            checkErrorBox(box.text);
            errorBox_ = true;
        }
        if (edit_ && !typing && kw::text::WholeNumber(edit_->text) && editEnded()) edit_.reset();
    }

    // The program no longer holds the player's edit: the focus has left the field.
    bool editEnded() {
        QWidget* w = p_->window.widgetOf(edit_->name);
        return !w || !w->hasFocus();
    }

    std::string refusal(const std::string& before) {
        const Control& c = model().at(edit_->name);
        return kw::FieldLabel(c) + " '" + edit_->text + "' is not a valid integer value. Kept " +
               std::to_string(kw::text::WholeNumber(before).value_or(0)) + ".";
    }

    void checkErrorBox(const std::string& text) {
        const Lines lines = SplitLines(text);
        const Control* named = kw::test::NamedEmptyButtonChoice(model(), lines);
        if (!named) fail("an error box: " + text);
        if (!named->visible) fail(named->name + " is named while it is hidden: " + text);
    }

    void checkScripts() {
        if (!menuPick_)
            for (const std::string& text : p_->platform.clipboard) checkScript(text, "clipboard");
        // A generate command of an editor tab that met no error fills its editor.
        for (const kw::test::EditorTab& tab : kEditorTabs) {
            const Control& memo = model().at(tab.view);
            if (clicked_ != tab.generate || errorBox_) continue;
            const auto problems = kw::test::CheckScript(memo.items);
            if (!problems.empty())
                fail(std::string("the script in ") + tab.view + " fails the checker:\n" +
                     kw::test::Describe(problems));
        }
    }

    void checkScript(const std::string& text, const char* where) {
        const auto problems = kw::test::CheckScript(SplitLines(text));
        if (!problems.empty())
            fail(std::string("a script on the ") + where + " fails the checker:\n" +
                 kw::test::Describe(problems));
    }

    // Every widget built shows its control.
    void checkMirrors(const char* when) {
        for (const auto& owned : model().controls()) {
            const Control& c = *owned;
            QWidget* w = widgetOf(c);
            if (!w) continue;
            auto wrong = [&](const std::string& what) {
                fail(std::string(when) + ": " + c.name + " " + what);
            };
            if (w->isHidden() == c.visible)
                wrong(c.visible ? "is hidden while visible" : "shows while hidden");
            if (!c.enabled && w->isEnabled()) wrong("is enabled while disabled");
            if (c.enabled && !w->isEnabled() && !disabledByParent(w))
                wrong("is disabled while enabled");
            const bool inRange = c.itemIndex >= 0 && c.itemIndex < c.count();
            switch (c.kind) {
                case Kind::ListCombo:
                case Kind::Combo:
                case Kind::PaddleCombo: {
                    auto* box = qobject_cast<QComboBox*>(w);
                    Lines items;
                    for (int i = 0; i < box->count(); ++i)
                        items.push_back(box->itemText(i).toStdString());
                    if (items != c.items) wrong("shows other items");
                    if (box->currentIndex() != (inRange ? c.itemIndex : -1))
                        wrong("shows item " + std::to_string(box->currentIndex()) + ", not " +
                              std::to_string(c.itemIndex));
                    if (c.kind != Kind::Combo &&
                        box->palette().color(QPalette::Base) != kw::gui::FromColorRef(c.color))
                        wrong("shows another colour");
                    break;
                }
                case Kind::ColorCombo: {
                    auto* box = qobject_cast<QComboBox*>(w);
                    const int shown =
                        c.itemIndex >= 0 && c.itemIndex < box->count() ? c.itemIndex : 0;
                    if (box->currentIndex() != shown) wrong("shows another colour item");
                    break;
                }
                case Kind::CheckBox:
                case Kind::LmdCheckBox: {
                    auto* box = qobject_cast<QCheckBox*>(w);
                    if (box->isChecked() != c.checked) wrong("shows another check");
                    if (box->text() != kw::gui::CaptionOrRole(c)) wrong("shows another caption");
                    break;
                }
                case Kind::Edit: {
                    auto* edit = qobject_cast<QLineEdit*>(w);
                    if (edit->text().toStdString() != c.text)
                        wrong("shows \"" + edit->text().toStdString() + "\", not \"" + c.text +
                              "\"");
                    if (edit->palette().color(QPalette::Base) != kw::gui::FromColorRef(c.color))
                        wrong("shows another colour");
                    break;
                }
                case Kind::RadioGroup: {
                    auto* box = qobject_cast<QGroupBox*>(w);
                    const QList<QRadioButton*> buttons = box->findChildren<QRadioButton*>();
                    if (static_cast<std::size_t>(buttons.size()) != c.items.size())
                        wrong("shows another number of choices");
                    for (QRadioButton* b : buttons) {
                        const int at = static_cast<int>(buttons.indexOf(b));
                        if (b->isChecked() != (at == c.itemIndex)) wrong("shows another choice");
                    }
                    break;
                }
                case Kind::Label: {
                    if (qobject_cast<QLabel*>(w)->text().toStdString() != c.caption)
                        wrong("shows another caption");
                    break;
                }
                case Kind::Panel:
                    if (w->palette().color(QPalette::Window) != kw::gui::FromColorRef(c.color))
                        wrong("shows another colour");
                    break;
                case Kind::TextList: {
                    auto* list = qobject_cast<QListWidget*>(w);
                    if (list->count() != c.count()) wrong("shows another number of rows");
                    for (int row = 0; row < list->count() && row < c.count(); ++row) {
                        if (list->item(row)->text().toStdString() != c.items[row])
                            wrong("shows another row " + std::to_string(row));
                        const bool marked =
                            row < static_cast<int>(c.selected.size()) && c.selected[row];
                        if (list->item(row)->isSelected() != marked)
                            wrong("marks row " + std::to_string(row) + " otherwise");
                    }
                    if (list->currentRow() != c.itemIndex)
                        wrong("has current row " + std::to_string(list->currentRow()) + ", not " +
                              std::to_string(c.itemIndex));
                    break;
                }
                case Kind::Memo: {
                    auto* editor = qobject_cast<kw::gui::ScriptEditor*>(w);
                    if (!editor || !c.visible) break;
                    std::string joined;
                    for (std::size_t i = 0; i < c.items.size(); ++i)
                        joined += (i ? "\n" : "") + c.items[i];
                    if (editor->text().toStdString() != joined) wrong("shows another text");
                    break;
                }
                case Kind::SpeedButton:
                case Kind::SkinButton: {
                    auto* button = qobject_cast<QPushButton*>(w);
                    if (!c.caption.empty() &&
                        button->text() != QString::fromStdString(c.caption).trimmed())
                        wrong("shows another caption");
                    break;
                }
                case Kind::StatusBar:
                    if (qobject_cast<QLabel*>(w)->text().toStdString() != c.text)
                        wrong("shows another text");
                    break;
                case Kind::PageControl: {
                    auto* pages = qobject_cast<kw::gui::PageControlView*>(
                        w->findChild<kw::gui::BoundControl*>(QString(),
                                                             Qt::FindDirectChildrenOnly));
                    if (!pages) break;
                    for (int i = 0; i < pages->pageCount(); ++i)
                        if (pages->tab(i)->isChecked() != (i == c.itemIndex))
                            wrong("marks another tab open");
                    if (c.itemIndex >= 0 && pages->stack()->currentIndex() != c.itemIndex)
                        wrong("shows page " + std::to_string(pages->stack()->currentIndex()) +
                              ", not " + std::to_string(c.itemIndex));
                    break;
                }
                default: break;
            }
        }
    }

    // A widget disabled with a control it lies in.
    bool disabledByParent(QWidget* w) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (!p->isEnabled() && !p->isEnabledTo(p->parentWidget() ? p->parentWidget() : p))
                return true;
        return false;
    }

    // The widget with the keyboard focus stands for the control the program thinks has it; the
    // window's own tab strips and controls without a widget of their own stand for none.
    void checkFocus() {
        if (QApplication::activePopupWidget()) return;
        QWidget* f = focus();
        if (!f && QApplication::activeWindow() == &p_->window)
            fail("no widget has the keyboard's focus");
        if (!f) return;
        kw::gui::BoundControl* bound = nullptr;
        for (QWidget* w = f; w && !bound; w = w->parentWidget())
            bound = w->findChild<kw::gui::BoundControl*>(QString(), Qt::FindDirectChildrenOnly);
        if (!bound || bound->control().kind == Kind::PageControl) return;
        const Control* focused = p_->session.focused();
        if (focused != &bound->control())
            fail("the focus is on " + bound->control().name + " while the program has it on " +
                 (focused ? focused->name : std::string("nothing")) +
                 (QApplication::activeWindow() == &p_->window ? "" : " (the window is inactive)"));
    }

    std::filesystem::path settings_;
    kw::test::JourneyRandom random_;
    int maxSteps_;
    std::unique_ptr<Program> p_;
    std::optional<OpenEdit> edit_;
    std::string clicked_;    // the control the step clicked, if any
    bool errorBox_ = false;  // the step met an error box (a generate command's)
    bool menuPick_ = false;  // the step picked in a popup menu (a list's Copy copies a row)
    int stepCount_ = 0;
    std::string log_;
};

}  // namespace

// The offscreen platform's notes that it cannot raise a window or grab the keyboard, which would
// fill the test's log and its count of warnings.
QtMessageHandler g_qtHandler = nullptr;
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        g_qtHandler(type, context, text);
}

class WindowJourneyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { g_qtHandler = qInstallMessageHandler(QuietPlatform); }

    // A field clicked while the window is not active (the player comes back from another
    // program) takes the focus once the window is active again: the program learns it then.
    void aClickIntoTheInactiveWindowMovesTheProgramsFocus() {
        QTemporaryDir folder;
        Program p(std::filesystem::path(folder.path().toStdString()) / "s.ini");
        Control& first = p.model().at("ShotPower_1");
        Control& second = p.model().at("ShotPower_2");
        QTest::mouseClick(p.window.pages()->tab(first.page), Qt::LeftButton);
        QWidget* a = p.window.widgetOf(first.name);
        QWidget* b = p.window.widgetOf(second.name);
        QTest::mouseClick(a, Qt::LeftButton);
        QCOMPARE(p.session.focused(), &first);
        QApplication::setActiveWindow(nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::setActiveWindow(&p.window);
        QVERIFY(b->hasFocus());
        QCOMPARE(p.session.focused(), &second);
    }

    void journeys() {
        const int count = EnvNumber("KW_WINDOW_JOURNEYS", 4);
        const int first = EnvNumber("KW_WINDOW_JOURNEY_SEED", 1);
        const int steps = EnvNumber("KW_WINDOW_JOURNEY_STEPS", 40);
        // The player's moment before a click in a combo's open list, made short.
        QApplication::setDoubleClickInterval(5);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        int failed = 0;
        for (int seed = first; seed < first + count; ++seed) {
            Journey journey(folder.path().toStdString(), seed, steps);
            const std::string problem = journey.play();
            if (problem.empty()) continue;
            ++failed;
            qWarning("window journey seed %d: %s", seed, problem.c_str());
        }
        QCOMPARE(failed, 0);
    }
};

// One screen of 1366 x 768, the smallest the window is made for.
int main(int argc, char** argv) {
    return kw::test::RunOnScreens<WindowJourneyTest>(argc, argv, R"([
        {"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}])");
}
#include "window_journey_test.moc"
