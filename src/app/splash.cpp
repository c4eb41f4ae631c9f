#include "app/splash.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

#include "app/pictures.h"

namespace kw::gui {

QSize SplashSize(const QSize& available) {
    const QSize full(667, 960);
    if (available.width() >= full.width() && available.height() >= full.height()) return full;
    return full.scaled(available, Qt::KeepAspectRatio);
}

Splash::Splash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 667, 960);
    setFixedSize(SplashSize(desk.size()));
    move(desk.center() - QPoint(width() / 2, height() / 2));
}

void Splash::showAndPaint() {
    show();
    raise();
    repaint();
    // Let the window system put the painted window on the screen.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Splash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintSplash(p, rect());
}

}  // namespace kw::gui
