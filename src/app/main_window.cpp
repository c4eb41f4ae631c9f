#include "app/main_window.h"

#include <QStatusBar>
#include <QTabWidget>

#include "data/layout.h"

namespace kw::gui {

MainWindow::MainWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    resize(1510, 787);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QString::fromStdString(std::string(data::kPageControl)));
    for (const auto& c : session_.model().controls()) {
        if (c->kind != Kind::Page) continue;
        auto* tab = new QWidget(pages_);
        tab->setObjectName(QString::fromStdString(c->name));
        pages_->addTab(tab, QString::fromStdString(c->caption));
    }
    setCentralWidget(pages_);
    statusBar();
}

}  // namespace kw::gui
