// The desktop window, measured as the user meets it.
//
// Start-up to the first painted window: the real program started as a fresh process, from the
// spawn to the moment its main window's first paint has been handed to the window system (the
// program reports it through KICKWRIGHT_FIRST_PAINT_FD, with its peak memory, and ends). Each
// repetition is one start; the largest peak memory of those starts is reported beside. The floor
// beside it is the smallest Qt main window with one label, started and reported the same way
// (bench/floor); the goal is a ratio to it. Set KICKWRIGHT_BENCH_BASELINE to another build's
// program to measure it in the same run (with --benchmark_enable_random_interleaving they
// alternate).
//
// A generate click in the real window: the window built, started and shown, its tab opened; the
// mouse press and release on the generate button, the command (script, clipboard, the real
// confirmation box, answered by a timer as soon as it is painted), the refresh and the minimise,
// until the events it posted are handled. Beside the whole click: click -> box painted, and OK
// -> window minimised (medians). The window is restored between clicks, outside the measured
// time. The peak memory of the process is reported after every page has been opened.
//
// Both run on the offscreen platform unless QT_QPA_PLATFORM says otherwise (QT_QPA_PLATFORM=xcb
// under Xvfb for the real X server).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/bound_controls.h"
#include "app/main_window.h"
#include "app/qt_platform.h"
#include "bench_app.h"
#include "program/session.h"

extern char** environ;

namespace {

using kw::bench::Application;

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

// --- start-up of a fresh process ------------------------------------------------------------

struct StartResult {
    double ms = 0;
    double peakMb = 0;
    bool ok = false;
};

StartResult StartOnce(const std::string& program) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    // The write end goes to the child under the number the variable names.
    const int childFd = dup(fds[1]);  // without close-on-exec
    close(fds[1]);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, 26) != "KICKWRIGHT_FIRST_PAINT_FD=")
            env.emplace_back(*e);
    env.push_back("KICKWRIGHT_FIRST_PAINT_FD=" + std::to_string(childFd));
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);  // Qt's chatter

    StartResult result;
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    close(childFd);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        // The first byte marks the paint; the report ends when the program does.
        char buffer[128];
        std::string report;
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        const auto stop = std::chrono::steady_clock::now();
        while (n > 0) {
            report.append(buffer, static_cast<std::size_t>(n));
            n = read(fds[0], buffer, sizeof buffer);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        result.ok = report.starts_with("VmHWM:");
        result.ms = std::chrono::duration<double, std::milli>(stop - start).count();
        result.peakMb = std::strtod(report.c_str() + 6, nullptr) / 1024.0;  // kB
    }
    close(fds[0]);
    return result;
}

void StartUpToFirstPaint(benchmark::State& state, const std::string& program) {
    Application();  // chooses the platform the programs started here inherit
    double peak = 0;
    for (auto _ : state) {
        const StartResult r = StartOnce(program);
        if (!r.ok) {
            state.SkipWithError(("no first paint reported by " + program).c_str());
            break;
        }
        state.SetIterationTime(r.ms / 1000.0);
        peak = std::max(peak, r.peakMb);
    }
    state.counters["peak_memory_MB"] = peak;
}

const bool kRegistered = [] {
    auto add = [](const char* name, std::string program) {
        benchmark::RegisterBenchmark(
            name, [program](benchmark::State& s) { StartUpToFirstPaint(s, program); })
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(21)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    };
    add("BM_StartUpToFirstPaint/floor", KW_FLOOR_BIN);
    add("BM_StartUpToFirstPaint/program", KW_PROGRAM_BIN);
    if (const char* baseline = std::getenv("KICKWRIGHT_BENCH_BASELINE"); baseline && *baseline)
        add("BM_StartUpToFirstPaint/baseline", baseline);
    return true;
}();

// --- a generate click in the real window ----------------------------------------------------

// The program with its window, started and shown; its message boxes are the real ones.
struct Window {
    Window() : session(platform), window(session) {
        window.startUp();
        window.show();
        WaitUntilShown();
        platform.prepareConfirmationBox();  // as the program does after its first paint
    }
    // Until the window is on the screen, painted, after a show or a restore.
    void WaitUntilShown() {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 2000 && (window.isMinimized() || !window.windowHandle() ||
                                           !window.windowHandle()->isExposed()))
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
    }
    kw::gui::QtPlatform platform;
    kw::Session session;
    kw::gui::MainWindow window;
};

// What the window system delivers for one left click in the middle of a widget.
void LeftClick(QWidget* w) {
    const QPointF at = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

using Clock = std::chrono::steady_clock;

// Answers the confirmation box the way a user does, only faster: once the box has been painted
// and handed to the window system, a timer clicks its OK button. It notes when the box was
// painted and when OK was clicked.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer() { QApplication::instance()->installEventFilter(this); }
    ~BoxAnswerer() override { QApplication::instance()->removeEventFilter(this); }
    void reset() { box_ = nullptr; }
    bool answered() const { return box_ != nullptr; }
    Clock::time_point painted;
    Clock::time_point ok;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || box_) return false;
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box) return false;
        box_ = box;
        // The box's paint and its flush run inside one event: the timer fires after both.
        QTimer::singleShot(0, box, [this, box] {
            painted = Clock::now();
            ok = Clock::now();
            box->buttons().first()->click();
        });
        return false;
    }

private:
    QMessageBox* box_ = nullptr;
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void GenerateClick(benchmark::State& state, int page, const char* button) {
    Application();
    Window w;
    LeftClick(w.window.pages()->tab(page));
    QApplication::processEvents();
    auto* generate = qobject_cast<QAbstractButton*>(w.window.widgetOf(button));
    if (!generate) {
        state.SkipWithError("no generate button");
        return;
    }
    BoxAnswerer answerer;
    std::vector<double> total, toBox, toMinimised;
    for (auto _ : state) {
        w.window.showNormal();
        w.WaitUntilShown();
        answerer.reset();
        const auto start = Clock::now();
        LeftClick(generate);
        QApplication::processEvents();
        const auto stop = Clock::now();
        if (!answerer.answered()) {
            state.SkipWithError("no confirmation box was shown");
            break;
        }
        if (!w.window.isMinimized()) {
            state.SkipWithError("the window was not minimised");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        total.push_back(Ms(stop - start));
        toBox.push_back(Ms(answerer.painted - start));
        toMinimised.push_back(Ms(stop - answerer.ok));
    }
    state.counters["median_ms"] = Median(total);
    state.counters["click_to_box_painted_ms"] = Median(toBox);
    state.counters["ok_to_minimised_ms"] = Median(toMinimised);
    state.SetLabel(QGuiApplication::platformName().toStdString());
    // Every page opened once: the window at its largest.
    w.window.showNormal();
    w.WaitUntilShown();
    for (int i = 0; i < 14; ++i) {
        if (QAbstractButton* tab = w.window.pages()->tab(i)) LeftClick(tab);
        QApplication::processEvents();
    }
    state.counters["peak_memory_MB"] = PeakMemoryMb();
}

// The generate commands clicked in the window: tab, generate control.
struct ClickCase {
    const char* name;
    int page;
    const char* button;
};
constexpr ClickCase kClickCases[] = {
    {"BM_GenerateClick/Elite", 1, "cyAdvSpeedButton1"},
    {"BM_GenerateClick/RightStick", 3, "btn_RightStick"},
    {"BM_GenerateClick/Celebrations", 11, "led_Celebrations"},
};

const bool kClicksRegistered = [] {
    for (const ClickCase& c : kClickCases)
        benchmark::RegisterBenchmark(
            c.name, [c](benchmark::State& s) { GenerateClick(s, c.page, c.button); })
            ->UseManualTime()
            ->Iterations(21)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
