#include "app/splash.h"

#include <xcb/xcb.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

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

namespace {

// The visual of `window` when it shows pixels as QImage::Format_RGB32 lays them out in memory:
// 32 bits a pixel, red, green and blue from the high byte down, least significant byte first.
bool TakesRgb32(xcb_connection_t* c, xcb_window_t window, std::uint8_t* depth) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    bool fits = false;
    if (attributes && geometry) {
        *depth = geometry->depth;
        bool format32 = false;
        for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
            if (f.data->depth == *depth) format32 = f.data->bits_per_pixel == 32;
        for (auto screen = xcb_setup_roots_iterator(setup); screen.rem && !fits;
             xcb_screen_next(&screen))
            for (auto d = xcb_screen_allowed_depths_iterator(screen.data); d.rem && !fits;
                 xcb_depth_next(&d))
                for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                    if (v.data->visual_id == attributes->visual)
                        fits = format32 && v.data->red_mask == 0xff0000 &&
                               v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
    }
    std::free(attributes);
    std::free(geometry);
    return fits;
}

}  // namespace

bool Splash::pictureInTheServer(const QImage& picture) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || picture.format() != QImage::Format_RGB32) return false;
    xcb_connection_t* c = x11->connection();
    const auto window = static_cast<xcb_window_t>(winId());
    std::uint8_t depth = 0;
    if (!TakesRgb32(c, window, &depth)) return false;
    const auto width = static_cast<std::uint16_t>(picture.width());
    const auto height = static_cast<std::uint16_t>(picture.height());
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, depth, pixmap, window, width, height);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // As many rows a request as the server takes (its limit counts 4-byte units).
    const std::size_t room = std::size_t(xcb_get_maximum_request_length(c)) * 4 - 64;
    const int rowsPerRequest = std::max<int>(1, int(room / picture.bytesPerLine()));
    for (int y = 0; y < height; y += rowsPerRequest) {
        const int rows = std::min<int>(rowsPerRequest, height - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width,
                      static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(y), 0, depth,
                      static_cast<std::uint32_t>(rows * picture.bytesPerLine()),
                      picture.constScanLine(y));
    }
    xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXMAP, &pixmap);
    // The window keeps its background; the names can go.
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap);
    return true;
}

void Splash::showAndPaint() {
    // On X11 the server holds the picture as the window's background and shows it as soon as
    // the window is on the screen: nothing to paint and nothing to wait for.
    const QImage stored = StoredSplash();
    if (!stored.isNull() && size() == stored.size() && devicePixelRatioF() == 1.0 &&
        pictureInTheServer(stored)) {
        show();
        raise();
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            xcb_flush(x11->connection());
        return;
    }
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
    // The picture the build drew, with its proportions kept: at its full size copied as it lies
    // in the program, on a smaller screen or another pixel ratio scaled as it is drawn. Drawn in
    // code only when the build drew none.
    const QImage stored = StoredSplash();
    QPainter p(this);
    if (!stored.isNull()) {
        if (size() == stored.size() && devicePixelRatioF() == 1.0) {
            p.drawImage(0, 0, stored);
        } else {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), stored);
        }
    } else {
        PaintSplash(p, rect());
    }
    painted_ = true;
}

}  // namespace kw::gui
