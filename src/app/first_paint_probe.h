// What runs once the main window's first paint is done (painted and handed to the window
// system): the work start-up leaves until then, and the start-up benchmark's probe.
//
// The probe: with the environment variable KICKWRIGHT_FIRST_PAINT_FD naming an open file
// descriptor, the program writes its peak memory so far ("VmHWM: ... kB", as Linux reports it)
// to it as soon as the main window's first paint is done, and ends there. Without the variable
// nothing changes.
#pragma once

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace kw::gui {

// Calls `then` once, as soon as the first paint of `window` is done.
class AfterFirstPaint : public QObject {
public:
    // The watcher belongs to the window and goes once it has called.
    static void watch(QWidget* window, std::function<void()> then) {
        window->installEventFilter(new AfterFirstPaint(std::move(then), window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            // The paint of one window and its flush run inside one event; what is posted now
            // runs after both.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [then = std::exchange(then_, nullptr)] { then(); },
                Qt::QueuedConnection);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    AfterFirstPaint(std::function<void()> then, QObject* parent)
        : QObject(parent), then_(std::move(then)) {}
    std::function<void()> then_;
};

struct FirstPaintProbe {
    // Watches `window` when the variable is set.
    static void watch(QWidget* window) {
        bool ok = false;
        const int fd = qEnvironmentVariableIntValue("KICKWRIGHT_FIRST_PAINT_FD", &ok);
        if (!ok || fd < 0) return;
        AfterFirstPaint::watch(window, [fd] {
            QByteArray report = "VmHWM: ? kB\n";
            QFile status(QStringLiteral("/proc/self/status"));
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray& line : status.readAll().split('\n'))
                    if (line.startsWith("VmHWM:")) report = line + '\n';
            [[maybe_unused]] const auto written = ::write(fd, report.data(), report.size());
            ::_exit(0);
        });
    }
};

}  // namespace kw::gui
