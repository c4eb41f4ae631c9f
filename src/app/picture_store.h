// The pictures and the splash as the build drew them (render_pictures.cpp): the pictures at the
// size the window shows them and the splash at its full size, kept in the program as images, so
// that a start draws none of them in code. Any other size or pixel ratio is drawn in code, the
// same way.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kw::gui {

// The resource names the build writes and the program reads.
inline QString StoredPictureName(int index, QSize size) {
    return QStringLiteral("%1-%2x%3.argb").arg(index).arg(size.width()).arg(size.height());
}
inline QString StoredSplashName() { return QStringLiteral("splash.xrgb"); }
// The stored images' pixel formats: the pictures with their transparency, the splash opaque.
inline constexpr QImage::Format kStoredPictureFormat = QImage::Format_ARGB32_Premultiplied;
inline constexpr QImage::Format kStoredSplashFormat = QImage::Format_RGB32;

// Picture `index` at `size` (device-independent pixels): the stored one where the build drew
// it at that size and the ratio is 1, else drawn in code; each index and size once.
QImage Picture(int index, QSize size, qreal devicePixelRatio = 1.0);
// Picture `index` as the build drew it at `size`; a null image when it drew none at that size.
QImage StoredPicture(int index, QSize size);
// The splash as the build drew it at its full size; a null image when there is none. Its
// pixels stay in the program's read-only data.
QImage StoredSplash();

}  // namespace kw::gui
