#include "app/splash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "app/picture_store.h"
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
    // Showing paints the window; what is left is the window system's answer that it is on the
    // screen (at most a short wait, never a second paint of the picture).
    QElapsedTimer waited;
    waited.start();
    QWindow* window = windowHandle();
    while ((!painted_ || (window && !window->isExposed())) && waited.elapsed() < 500)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

void Splash::paintEvent(QPaintEvent*) {
    // The picture the build drew: at its full size shown as it lies in the program, nothing
    // drawn and no font needed; on a smaller screen or another pixel ratio scaled once, with its
    // proportions kept. Drawn in code only when the build drew none.
    const QImage stored = StoredSplash();
    if (!stored.isNull() && size() == stored.size() && devicePixelRatioF() == 1.0) {
        QPainter(this).drawImage(0, 0, stored);
        painted_ = true;
        return;
    }
    const QSize pixels = size() * devicePixelRatioF();
    if (picture_.isNull() || picture_.size() != pixels) {
        if (!stored.isNull()) {
            picture_ = stored.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        } else {
            picture_ = QImage(pixels, QImage::Format_RGB32);
            picture_.setDevicePixelRatio(devicePixelRatioF());
            QPainter p(&picture_);
            PaintSplash(p, rect());
        }
        picture_.setDevicePixelRatio(devicePixelRatioF());
    }
    QPainter(this).drawImage(0, 0, picture_);
    painted_ = true;
}

}  // namespace kw::gui
