#include "app/picture_store.h"

#include <QByteArray>
#include <QHash>
#include <QResource>

#include "app/pictures.h"

// The build's resource lives in a static library: its registration is asked for by name.
static void RegisterStoredPictures() { Q_INIT_RESOURCE(pictures); }

namespace kw::gui {

namespace {

constexpr QSize kSplashSize(667, 960);

// The stored image of that name, or a null image. Uncompressed data is shown where it lies;
// compressed data is unpacked into memory the image owns.
QImage Stored(const QString& name, QSize size, QImage::Format format) {
    static const bool registered = (RegisterStoredPictures(), true);
    (void)registered;
    const QResource resource(QStringLiteral(":/pictures/") + name);
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
    if (!resource.isValid()) return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        if (resource.size() != bytes) return {};
        return QImage(resource.data(), size.width(), size.height(), size.width() * 4, format);
    }
    auto* data = new QByteArray(resource.uncompressedData());
    if (data->size() != bytes) {
        delete data;
        return {};
    }
    return QImage(
        reinterpret_cast<const uchar*>(data->constData()), size.width(), size.height(),
        size.width() * 4, format, [](void* owned) { delete static_cast<QByteArray*>(owned); },
        data);
}

}  // namespace

QImage Picture(int index, QSize size, qreal devicePixelRatio) {
    static QHash<QString, QImage> cache;
    const QString key = QStringLiteral("%1/%2x%3@%4")
                            .arg(index)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QImage image;
    if (devicePixelRatio == 1.0) image = StoredPicture(index, size);
    if (image.isNull()) image = DrawPicture(index, size, devicePixelRatio);
    cache.insert(key, image);
    return image;
}

QImage StoredPicture(int index, QSize size) {
    return Stored(StoredPictureName(index, size), size, kStoredPictureFormat);
}

QImage StoredSplash() { return Stored(StoredSplashName(), kSplashSize, kStoredSplashFormat); }

}  // namespace kw::gui
