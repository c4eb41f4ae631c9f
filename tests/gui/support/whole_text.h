// Whether a text view shows every character of its text across, and clear of the focus frame it
// wears, for the GUI tests of the boxes and the update wizard, which break a word too long for a
// line.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>

#include "app/focus_frame.h"

namespace kw::test {

// The window's own style, which frames the focus of every widget (a text view's too), for as long
// as it lives; the style before it comes back after.
class WithFocusStyle {
public:
    WithFocusStyle() : before_(QApplication::style()->name()) {
        QApplication::setStyle(
            kw::gui::FocusStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    }
    ~WithFocusStyle() { QApplication::setStyle(before_); }
    WithFocusStyle(const WithFocusStyle&) = delete;
    WithFocusStyle& operator=(const WithFocusStyle&) = delete;

private:
    QString before_;
};

// Why `view` does not lay out its whole text within its width; empty when it does: each line no
// wider than the view's text area, and as many characters laid out as the text holds.
inline QString WhyNotWholeAcross(const QTextEdit& view) {
    QString why;
    const int room = view.viewport()->width();
    const QTextDocument& doc = *view.document();
    int characters = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            characters += line.textLength();
            if (line.naturalTextWidth() > room + 0.5)
                why += QStringLiteral("line of %1 px in %2 px; ")
                           .arg(line.naturalTextWidth())
                           .arg(room);
        }
        characters += block.next().isValid() ? 1 : 0;  // the line break between blocks
    }
    if (characters != doc.characterCount() - 1)
        why += QStringLiteral("%1 of %2 characters laid out; ")
                   .arg(characters)
                   .arg(doc.characterCount() - 1);
    return why;
}

// Why the text of `text` (a text view or a label) does not stand clear of the focus frame that
// `window` shows along the inside of `frame` (a rectangle of the window) in `frameColor`; empty
// when it does: the frame shows along the left and top edges, and no ink of the text lies within
// the frame's width and gap of the frame's edge. For the look, the text is painted in red, which
// neither the frame nor a background has: its ink is every pixel tinted red but on a scroll bar.
inline QString WhyTextUnderFrame(QWidget& window, QWidget& text, const QRect& frame,
                                 const QColor& frameColor) {
    const QPalette palette = text.palette();
    QPalette marked = palette;
    marked.setColor(QPalette::Text, Qt::red);
    marked.setColor(QPalette::WindowText, Qt::red);
    text.setPalette(marked);
    const QImage shown = window.grab().toImage();
    text.setPalette(palette);

    QString why;
    for (const QPoint& edge :
         {QPoint(frame.left(), frame.center().y()), QPoint(frame.center().x(), frame.top())})
        if (shown.pixelColor(edge) != frameColor)
            why += QStringLiteral("no frame at %1,%2; ").arg(edge.x()).arg(edge.y());
    // A scroll bar beside the text takes the text's colour for its arrows, but it is no text.
    QList<QRect> bars;
    for (const QScrollBar* bar : text.findChildren<QScrollBar*>())
        if (bar->isVisible()) bars << QRect(bar->mapTo(&window, QPoint()), bar->size());
    const int room = kw::gui::kFocusFrameWidth + kw::gui::kFocusFrameGap;
    const QRect within = frame.intersected(shown.rect());
    int ink = 0, inBand = 0, nearest = room;
    QPoint at;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.red() - std::max(c.green(), c.blue()) < 32) continue;
            if (std::any_of(bars.begin(), bars.end(),
                            [&](const QRect& bar) { return bar.contains(x, y); }))
                continue;
            ++ink;
            const int fromEdge = std::min(
                {x - frame.left(), frame.right() - x, y - frame.top(), frame.bottom() - y});
            if (fromEdge >= room) continue;
            ++inBand;
            if (fromEdge < nearest) {
                nearest = fromEdge;
                at = QPoint(x, y);
            }
        }
    if (ink == 0) why += QStringLiteral("no text seen; ");
    if (inBand > 0)
        why += QStringLiteral(
                   "%1 pixels of ink within %2 px of the frame's edge, one %3 px from it "
                   "at %4,%5; ")
                   .arg(inBand)
                   .arg(room)
                   .arg(nearest)
                   .arg(at.x() - frame.left())
                   .arg(at.y() - frame.top());
    return why;
}

}  // namespace kw::test
