#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <algorithm>

#include "app/bound_controls.h"
#include "app/qt_platform.h"
#include "app/view_builder.h"
#include "data/layout.h"

namespace kw::gui {

MainWindow::MainWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), dispatcher_(session), tracker_(session.model()) {
    UseApplicationLook();
    setObjectName(QString::fromStdString(std::string(data::kForm)));
    resize(1510, 787);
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
    dispatcher_.onHint = [this] {
        if (status_) status_->refresh();
    };
    if (auto* qt = dynamic_cast<QtPlatform*>(&session_.platform())) {
        qt->setWindow(this);
        qt->setBeforeMessage([this] { showModelNow(); });
    }
    // The widgets show the model from the first refresh on (start-up's, or the first show's).

    // Centred on the desktop.
    if (QScreen* screen = this->screen()) {
        const QRect desk = screen->availableGeometry();
        move(desk.center() - QPoint(width() / 2, height() / 2));
    }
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

void MainWindow::showEvent(QShowEvent* event) {
    if (!refreshed_) refresh();
    QMainWindow::showEvent(event);
    // A widget only takes the focus once it is shown.
    if (const Control* focused = session_.focused())
        if (QWidget* w = widgetOf(focused->name); w && w->isVisible() && !w->hasFocus()) {
            Dispatcher::Refreshing refreshing(dispatcher_);
            w->setFocus(Qt::OtherFocusReason);
        }
}

void UseApplicationLook() {
    static bool done = false;
    if (done) return;
    done = true;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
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
