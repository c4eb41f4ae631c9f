#include "app/main_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QScreen>
#include <QStatusBar>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <algorithm>

#include "app/bound_controls.h"
#include "app/view_builder.h"
#include "data/layout.h"

namespace kw::gui {

MainWindow::MainWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), dispatcher_(session) {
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

    ApplyLook(*this);
    session_.afterAction = [this] { refresh(); };
    dispatcher_.onHint = [this] {
        if (status_) status_->refresh();
    };
    refresh();

    // Centred on the desktop.
    if (QScreen* screen = this->screen()) {
        const QRect desk = screen->availableGeometry();
        move(desk.center() - QPoint(width() / 2, height() / 2));
    }
}

MainWindow::~MainWindow() {
    session_.afterAction = nullptr;
    dispatcher_.onHint = nullptr;
}

void MainWindow::startUp() {
    dispatcher_.act([](Session& s) { s.startUp(); });
    refresh();
}

void MainWindow::refresh() {
    Dispatcher::Refreshing refreshing(dispatcher_);
    for (BoundControl* b : view_->bound) b->refresh();
    for (const ViewBuilder::Group& g : view_->groups) {
        const bool any = std::any_of(g.members.begin(), g.members.end(),
                                     [](const Control* c) { return c->visible; });
        if (g.box->isHidden() == any) g.box->setVisible(any);
    }
    if (const Control* form = session_.model().find(data::kForm)) {
        const QString caption = QString::fromStdString(form->caption);
        if (windowTitle() != caption) setWindowTitle(caption);
    }
    syncFocus();
}

// Code that gave a control the focus (start-up's bank re-entry) moves the keyboard focus there.
void MainWindow::syncFocus() {
    const Control* focused = session_.focused();
    if (focused == focused_) return;
    focused_ = focused;
    if (!focused) return;
    if (QWidget* w = widgetOf(focused->name); w && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

QWidget* MainWindow::widgetOf(std::string_view name) const {
    auto it = view_->byName.find(ToLower(name));
    return it == view_->byName.end() ? nullptr : it->second->widget();
}

const std::vector<std::string>& MainWindow::unarranged() const { return view_->unarranged; }
const std::vector<std::string>& MainWindow::missing() const { return view_->missing; }

void MainWindow::closeEvent(QCloseEvent* event) {
    dispatcher_.act([](Session& s) { s.close(); });
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A widget only takes the focus once it is shown.
    if (const Control* focused = session_.focused())
        if (QWidget* w = widgetOf(focused->name); w && w->isVisible() && !w->hasFocus()) {
            Dispatcher::Refreshing refreshing(dispatcher_);
            w->setFocus(Qt::OtherFocusReason);
        }
}

void ApplyLook(QWidget& window) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) window.setStyle(fusion);
    window.setStyleSheet(QStringLiteral(R"(
QMainWindow { background: #eef1f6; }
#Panel6 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #27314a, stop:1 #161c2b); }
#Panel6 QLabel { color: #e8eef8; font-weight: bold; }
#Panel6 QLabel[clickable="true"]:hover { color: #ffc82e; }
#appTitle { font-size: 20px; color: #ffc82e; padding-right: 6px; }
#tabBar { background: #161c2b; }
QPushButton[tab="true"] {
    background: #2b344a; color: #c9d3e6; border: 1px solid #11151f; border-radius: 4px;
    padding: 5px 12px; font-weight: bold;
}
QPushButton[tab="true"]:hover { background: #3a4663; color: #ffffff; }
QPushButton[tab="true"]:checked { background: #ffc82e; color: #1d2433; }
#pages, #pageScroll { background: #eef1f6; }
#pageScroll > QWidget > QWidget { background: #eef1f6; }
QGroupBox {
    background: #ffffff; border: 1px solid #c7cfdc; border-radius: 6px; margin-top: 14px;
    padding: 8px 6px 6px 6px; font-weight: bold; color: #1d2433;
}
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
QGroupBox QLabel, QGroupBox QCheckBox, QGroupBox QRadioButton { font-weight: normal; }
QGroupBox#radioGroup { background: #f6f8fb; margin-top: 12px; }
QPushButton {
    padding: 5px 14px; border-radius: 4px; background: #e4e9f2; border: 1px solid #b3bccb;
    color: #1d2433;
}
QPushButton:hover { background: #f1f4f9; }
QPushButton:pressed { background: #d3dae6; }
QPushButton[generate="true"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd85c, stop:1 #f0a81e);
    border: 1px solid #8a6412; color: #1d2433; font-weight: bold; padding: 9px 22px;
}
QPushButton[generate="true"]:hover { background: #ffe17f; }
QPushButton:disabled { color: #9aa3b2; }
#statusText { padding-left: 6px; color: #1d2433; }
QStatusBar { background: #dde3ec; }
)"));
}

}  // namespace kw::gui
