// For the start-up benchmark, which runs the program as a fresh process: with the environment
// variable KICKWRIGHT_FIRST_PAINT_FD naming an open file descriptor, the program writes its peak
// memory so far ("VmHWM: ... kB", as Linux reports it) to it as soon as the main window's first
// paint is done (painted and handed to the window system), and ends there. Without the variable
// nothing changes.
#pragma once

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>

namespace kw::gui {

class FirstPaintProbe : public QObject {
public:
    // Watches `window` when the variable is set; the probe belongs to the window.
    static void watch(QWidget* window) {
        bool ok = false;
        const int fd = qEnvironmentVariableIntValue("KICKWRIGHT_FIRST_PAINT_FD", &ok);
        if (!ok || fd < 0) return;
        window->installEventFilter(new FirstPaintProbe(fd, window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !posted_) {
            posted_ = true;
            // The paint of one window and its flush run inside one event; what is posted now
            // runs after both.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [fd = fd_] {
                    QByteArray report = "VmHWM: ? kB\n";
                    QFile status(QStringLiteral("/proc/self/status"));
                    if (status.open(QIODevice::ReadOnly))
                        for (const QByteArray& line : status.readAll().split('\n'))
                            if (line.startsWith("VmHWM:")) report = line + '\n';
                    [[maybe_unused]] const auto written = ::write(fd, report.data(), report.size());
                    ::_exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FirstPaintProbe(int fd, QObject* parent) : QObject(parent), fd_(fd) {}
    int fd_;
    bool posted_ = false;
};

}  // namespace kw::gui
