// Build tool: draws the window's pictures and the splash once, with the program's own painting
// code (pictures.cpp), and writes them with a Qt resource file into the folder it is given:
//
//     kickwright-pictures FOLDER
//
// Each picture is written at the size the window shows it, as raw premultiplied ARGB pixels
// (exactly the pixels the program would draw); the splash at its full size as raw opaque
// pixels, which the resource keeps uncompressed so that the program shows it where it lies.
// The program reads them through picture_store.cpp. Run on the offscreen platform.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "app/picture_store.h"
#include "app/pictures.h"
#include "data/lists.h"

namespace {

bool Write(const QString& path, const QImage& image) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto bytes = qsizetype(image.bytesPerLine()) * image.height();
    return file.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kickwright-pictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    QString files;

    QImage splash(667, 960, kw::gui::kStoredSplashFormat);
    {
        QPainter p(&splash);
        kw::gui::PaintSplash(p, splash.rect());
    }
    const QString splashName = kw::gui::StoredSplashName();
    if (!Write(folder.filePath(splashName), splash)) return 1;
    files += QStringLiteral("<file compression-algorithm=\"none\">%1</file>\n").arg(splashName);

    // The picture list's indices stay well below this bound; an index without a role is none.
    for (int index = 0; index < 256; ++index) {
        const std::string_view role = kw::data::PictureRole(index);
        if (role.empty() || role == "blank") continue;
        const QSize size = kw::gui::ShownPictureSize(index);
        const QImage image = kw::gui::DrawPicture(index, size);
        const QString name = kw::gui::StoredPictureName(index, size);
        if (!Write(folder.filePath(name), image)) return 1;
        files += QStringLiteral("<file>%1</file>\n").arg(name);
    }

    QFile qrc(folder.filePath(QStringLiteral("pictures.qrc")));
    if (!qrc.open(QIODevice::WriteOnly)) return 1;
    qrc.write(QStringLiteral("<RCC>\n<qresource prefix=\"/pictures\">\n%1</qresource>\n</RCC>\n")
                  .arg(files)
                  .toUtf8());
    return qrc.error() == QFile::NoError ? 0 : 1;
}
