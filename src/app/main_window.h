// The main window: a view over the program's session.
#pragma once

#include <QMainWindow>

#include "model/session.h"

class QTabWidget;

namespace kw::gui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Session& session, QWidget* parent = nullptr);

    QTabWidget* pages() const { return pages_; }

private:
    Session& session_;
    QTabWidget* pages_ = nullptr;
};

}  // namespace kw::gui
