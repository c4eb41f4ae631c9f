#include "app/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "app/bound_controls.h"
#include "app/focus_frame.h"
#include "app/qt_platform.h"
#include "app/view_builder.h"
#include "data/layout.h"

namespace kw::gui {

namespace {

// The window's size wherever the screen has room for it with its frame.
constexpr QSize kDefaultSize(1510, 787);
// Room kept for the frame while the window manager has not drawn it yet.
constexpr QMargins kFrameGuess(6, 32, 6, 6);

QMargins FrameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

}  // namespace

MainWindow::MainWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), dispatcher_(session), tracker_(session.model()) {
    UseApplicationLook();
    setObjectName(QString::fromStdString(std::string(data::kForm)));
    resize(kDefaultSize);
    view_ = std::make_unique<ViewBuilder>(dispatcher_);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_->headerBar(central));
    pages_ = view_->pages(central);
    layout->addWidget(pages_->widget(), 1);
    setCentralWidget(central);

    status_ = view_->statusBar(statusBar());
    if (status_) statusBar()->addWidget(status_->widget(), 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setStyleSheet(
        QStringLiteral("QStatusBar { background: #dde3ec; border-top: 1px solid #c7cfdc; }"));

    session_.afterAction = [this] {
        if (!startingUp_) refresh();
    };

    // The keys that move between tabs, as in other tabbed windows; a page change as a click on
    // the tab makes it.
    const std::pair<QKeySequence, int> pageKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    for (const auto& [keys, step] : pageKeys)
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this, step = step] { turnPage(step); });
    dispatcher_.onHint = [this] {
        if (status_) status_->refresh();
    };
    if (auto* qt = dynamic_cast<QtPlatform*>(&session_.platform())) {
        qt->setWindow(this);
        qt->setBeforeMessage([this] { showModelNow(); });
    }
    // The widgets show the model from the first refresh on (start-up's, or the first show's).
}

MainWindow::~MainWindow() {
    session_.afterAction = nullptr;
    dispatcher_.onHint = nullptr;
    if (auto* qt = dynamic_cast<QtPlatform*>(&session_.platform())) qt->setBeforeMessage(nullptr);
    // The widgets go while the dispatcher they report to still exists; what they report while
    // they go (focus moving on) is no user action.
    dispatcher_.close();
    delete centralWidget();
    delete statusBar();
}

void MainWindow::startUp() {
    // The widgets show the model as start-up leaves it, not its steps: the page start-up opens
    // is the first one built.
    startingUp_ = true;
    dispatcher_.act([](Session& s) { s.startUp(); });
    startingUp_ = false;
    refresh();
}

bool MainWindow::refresh() {
    Dispatcher::Refreshing refreshing(dispatcher_);
    refreshed_ = true;
    const std::vector<Control*> changed = tracker_.changes();
    bool touched = false;
    for (Control* c : changed)
        if (BoundControl* b = view_->boundOf(*c)) {
            b->refresh();
            touched = true;
        }
    view_->showGroups(changed);
    // The page to show may have been built just now.
    const bool built = adoptNew();
    if (const Control* form = session_.model().find(data::kForm)) {
        const QString caption = QString::fromStdString(form->caption);
        if (windowTitle() != caption) setWindowTitle(caption);
    }
    syncFocus();
    return touched || built;
}

bool MainWindow::adoptNew() {
    bool any = false;
    for (std::vector<BoundControl*> fresh = view_->takeNew(); !fresh.empty();
         fresh = view_->takeNew()) {
        any = true;
        Dispatcher::Refreshing refreshing(dispatcher_);
        for (BoundControl* b : fresh) b->refresh();
        view_->showGroups({});
    }
    return any;
}

void MainWindow::showModelNow() {
    if (!isVisible() || isMinimized()) return;
    if (refresh()) repaint();
}

// Code that gave a control the focus (start-up's bank re-entry) moves the keyboard focus there.
void MainWindow::syncFocus() {
    const Control* focused = session_.focused();
    if (focused == focused_) return;
    focused_ = focused;
    if (!focused) return;
    if (QWidget* w = widgetOf(focused->name); w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

QWidget* MainWindow::widgetOf(std::string_view name) {
    BoundControl* b = view_->boundOf(name);
    if (!b) {
        const Control* c = session_.model().find(name);
        if (!c || c->page < 0 || pageBuilt(c->page)) return nullptr;
        pages_->ensurePage(c->page);
        adoptNew();
        b = view_->boundOf(name);
    }
    return b ? b->widget() : nullptr;
}

bool MainWindow::pageBuilt(int index) const { return pages_->pageBuilt(index); }

void MainWindow::turnPage(int step) {
    const int count = pages_->pageCount();
    dispatcher_.act([&](Session& s) {
        const int shown = s.model().at(data::kPageControl).itemIndex;
        s.page(((shown + step) % count + count) % count);
    });
}

const std::vector<std::string>& MainWindow::unarranged() {
    for (int i = 0; i < pages_->pageCount(); ++i) pages_->ensurePage(i);
    adoptNew();
    return view_->unarranged;
}

const std::vector<std::string>& MainWindow::missing() {
    unarranged();
    return view_->missing;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    dispatcher_.act([](Session& s) { s.close(); });
    event->accept();
}

void MainWindow::placeOnScreen() {
    QScreen* screen = this->screen();
    if (!screen) return;
    const QRect desk = screen->availableGeometry();
    QMargins frame = FrameOf(this);
    if (frame.isNull()) frame = kFrameGuess;
    placedFrame_ = frame;
    const QSize room = desk.size().shrunkBy(frame);
    const QSize size = kDefaultSize.boundedTo(room).expandedTo(minimumSize());
    resize(size);
    // A window's position is its frame's.
    const QSize outer = size.grownBy(frame);
    move(desk.left() + std::max((desk.width() - outer.width()) / 2, 0),
         desk.top() + std::max((desk.height() - outer.height()) / 2, 0));
}

bool MainWindow::event(QEvent* event) {
    // Once the window manager has framed the window, its real frame is used if it differs
    // from the guess: the window is placed again, once.
    if (placed_ && !framed_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
         event->type() == QEvent::WindowActivate)) {
        const QMargins frame = FrameOf(this);
        if (!frame.isNull()) {
            framed_ = true;
            if (frame != placedFrame_) placeOnScreen();
        }
    }
    // A modal box blocks the window's input at the window system's level. Qt also hands the
    // news to every widget of the window, one event each (a thousand once every page is built)
    // when the box opens and again when it closes, and none of this window's widgets acts on
    // it: the window keeps it to itself.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
        return true;
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!placed_ && !isMinimized()) {
        placed_ = true;
        placeOnScreen();
    }
    if (!refreshed_) refresh();
    QMainWindow::showEvent(event);
    if (!focusShown_) {
        // The style draws the focus of its widgets, and the program's controls theirs, as once
        // the keyboard has moved it. The window asks to be the active one, which it is not
        // made without a window manager: keys would reach the focus that no widget shows.
        focusShown_ = true;
        setAttribute(Qt::WA_KeyboardFocusChange);
        activateWindow();
        QWidget* w = startFocus();
        if (!w) return;
        // The control learns that it has the focus, as when the user gives it: the window's
        // activation, which hands the focus on, tells no control.
        Control* c = session_.model().find(w->objectName().toStdString());
        if (c && c != session_.focused()) dispatcher_.act([c](Session& s) { s.focus(*c); });
        Dispatcher::Refreshing refreshing(dispatcher_);
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A widget only takes the focus once it is shown.
    if (const Control* focused = session_.focused())
        if (QWidget* w = widgetOf(focused->name); w && w->isVisible() && !w->hasFocus()) {
            Dispatcher::Refreshing refreshing(dispatcher_);
            w->setFocus(Qt::OtherFocusReason);
        }
}

// The control start-up gave the focus (the Elite tab's last active bank), else the open page's
// first combo box in Tab order, else the open page's tab. Space or Enter there changes no
// choice (a combo opens its list, the tab is open already), unlike on the pictures of the
// header bar, where Qt would put the focus: they come first in Tab order.
QWidget* MainWindow::startFocus() {
    auto takes = [](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
    };
    if (const Control* focused = session_.focused())
        if (QWidget* w = widgetOf(focused->name); w && takes(w)) return w;
    const int index = pages_->stack()->currentIndex();
    if (const QWidget* page = pages_->stack()->currentWidget())
        for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
            if (qobject_cast<QComboBox*>(w) && page->isAncestorOf(w) && takes(w)) return w;
    return pages_->tab(index);
}

void UseApplicationLook() {
    static bool done = false;
    if (done) return;
    done = true;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(FocusStyle(fusion));
    QPalette pal = QApplication::style()->standardPalette();
    const QColor ink(0x1d, 0x24, 0x33);
    const QColor grey(0x9a, 0xa3, 0xb2);
    pal.setColor(QPalette::Window, QColor(0xee, 0xf1, 0xf6));
    pal.setColor(QPalette::WindowText, ink);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf8, 0xfb));
    pal.setColor(QPalette::Text, ink);
    pal.setColor(QPalette::Button, QColor(0xe4, 0xe9, 0xf2));
    pal.setColor(QPalette::ButtonText, ink);
    pal.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xe0));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xe6));
    pal.setColor(QPalette::ToolTipText, ink);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, grey);
    QApplication::setPalette(pal);
}

}  // namespace kw::gui
