// The window's picture list, drawn in code: every picture index that the handlers set has a
// picture of its role (colour swatches, console banners, controller pictures, bank lamps, mode
// buttons, paddle arrows, the edition-17 button strip, the help banner).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QFontMetrics;
class QPainter;
class QRect;

namespace kw::gui {

// The size picture `index` is drawn for.
QSize PictureSize(int index);
// The size an image control that starts with picture `index` gets: the picture's own size, the
// large controller pictures (but the free-kick one, which carries fields) a little smaller.
QSize ShownPictureSize(int index);
// The smallest size a narrow room may give an image control that starts with picture `index`:
// the large controller pictures scale down to half their shown size (the free-kick one, whose
// fields must keep clear of its D-pad, to three quarters); the strips of buttons keep their
// height and narrow to three quarters of their width (the edition-17 one, on the widest page, to
// two thirds); the others keep their size.
QSize SmallestPictureSize(int index);
// `text` on two lines, broken at the blank that makes the wider line narrowest; without a blank,
// as it is. The strips of buttons and the window's row labels break their names so.
QString TwoLines(const QString& text, const QFontMetrics& metrics);
// Draws picture `index` scaled into `rect`; blank and decorative indices draw nothing. The build
// draws them once (picture_store.h).
void PaintPicture(QPainter& painter, const QRect& rect, int index);
// Picture `index` drawn at `size` (device-independent pixels) on a transparent image.
QImage DrawPicture(int index, QSize size, qreal devicePixelRatio = 1.0);

// The splash picture: the program's name over a pitch, at any size with the 667 x 960 shape,
// with a last line under the name.
void PaintSplash(QPainter& painter, const QRect& rect,
                 const QString& footer = QStringLiteral("starting ..."));

}  // namespace kw::gui
