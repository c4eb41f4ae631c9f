// Kickwright: writes controller scripts for the Brixom adapter.
#include <QApplication>
#include <memory>
#include <string>

#include "app/first_paint_probe.h"
#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/splash.h"
#include "app/start_up_memory.h"
#include "program/session.h"
#include "program/settings.h"

int main(int argc, char** argv) {
    kw::gui::PrepareStartUpMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kickwright"));

    // The splash stays up exactly as long as the main window's creation takes.
    auto splash = std::make_unique<kw::gui::Splash>();
    splash->showAndPaint();

    kw::gui::QtPlatform platform;
    kw::Session session(platform);
    const std::string exe = QCoreApplication::applicationFilePath().toStdString();
    session.settingsPath = kw::DefaultSettingsPath(exe);
    session.fallbackSettingsPath = kw::FallbackSettingsPath(exe, *session.settingsPath);
    platform.setUpdateSettings([&session] { return kw::UpdateSettingsOf(session); });
    kw::gui::MainWindow window(session);  // also the platform's window from now on
    window.startUp();

    splash->hide();
    // Releasing the hidden splash and making the confirmation box wait until the window's first
    // paint is on the screen.
    kw::gui::AfterFirstPaint::watch(&window, [&] {
        splash.reset();
        platform.prepareConfirmationBox();
    });
    kw::gui::FirstPaintProbe::watch(&window);
    window.show();
    return app.exec();
}
