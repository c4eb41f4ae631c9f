// Kickwright: writes controller scripts for the Brixom adapter.
#include <QApplication>

#include "app/main_window.h"
#include "app/qt_platform.h"
#include "model/session.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kw::gui::QtPlatform platform;
    kw::Session session(platform);
    kw::gui::MainWindow window(session);
    platform.setWindow(&window);
    session.startUp();
    window.show();
    return app.exec();
}
