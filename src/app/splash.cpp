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
    const qreal ratio = devicePixelRatioF();
    // At its full size the splash is the picture the build drew: shown as it lies in the
    // program, nothing drawn and no font needed.
    if (ratio == 1.0 && size() == QSize(667, 960)) {
        if (const QImage stored = StoredSplash(); !stored.isNull()) {
            QPainter(this).drawImage(0, 0, stored);
            painted_ = true;
            return;
        }
    }
    if (picture_.isNull() || picture_.size() != size() * ratio) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        QPainter p(&picture_);
        PaintSplash(p, rect());
    }
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
    painted_ = true;
}

}  // namespace kw::gui
