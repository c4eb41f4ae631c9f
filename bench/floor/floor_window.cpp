// The start-up benchmark's floor: the smallest Qt main window, one label in it, started and
// painted the way the program is (the same first-paint report, see app/first_paint_probe.h).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "app/first_paint_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Kickwright"), &window));
    kw::gui::FirstPaintProbe::watch(&window);
    window.show();
    return app.exec();
}
