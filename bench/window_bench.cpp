// Start-up to the first painted window: the splash shown and painted, the program's model and
// the main window with all its widgets built, the start-up handlers run, the splash released and
// the window shown until its first paint has happened. The application object is made once per
// process (on the offscreen platform unless another is chosen); its own start-up is reported
// beside, as is the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <chrono>
#include <memory>

#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/splash.h"
#include "bench_app.h"
#include "program/session.h"

namespace {

using kw::bench::Application;
using kw::bench::g_applicationMs;

// Notes the window's first paint.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

void BM_StartUpToFirstPaintedWindow(benchmark::State& state) {
    Application();
    static double firstMs = -1;  // the first window of the process: fonts and styles load then
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto splash = std::make_unique<kw::gui::Splash>();
        splash->showAndPaint();
        kw::gui::QtPlatform platform;
        kw::Session session(platform);
        kw::gui::MainWindow window(session);
        platform.setWindow(&window);
        window.startUp();
        splash.reset();
        PaintWatch watch;
        window.installEventFilter(&watch);
        window.show();
        while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();  // the paint itself
        const auto stop = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count();
        if (firstMs < 0) firstMs = seconds * 1000;
        state.SetIterationTime(seconds);
        window.removeEventFilter(&watch);
    }
    state.counters["application_ms"] = g_applicationMs;
    state.counters["first_window_ms"] = firstMs;
    state.counters["peak_memory_MB"] = PeakMemoryMb();
}
BENCHMARK(BM_StartUpToFirstPaintedWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
