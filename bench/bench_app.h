// The benchmarks' one application object, made on first use on the offscreen platform unless
// another platform is chosen, with the program's own memory set-up; the time its construction
// took is kept for the report.
#pragma once

#include <QApplication>
#include <QElapsedTimer>

#include "app/start_up_memory.h"

namespace kw::bench {

inline double g_applicationMs = 0;

inline QApplication& Application() {
    static int argc = 1;
    static char name[] = "kickwright_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        kw::gui::PrepareStartUpMemory();  // as the program's main does
        QElapsedTimer timer;
        timer.start();
        auto* a = new QApplication(argc, argv);
        g_applicationMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        return a;
    }();
    return *app;
}

}  // namespace kw::bench
