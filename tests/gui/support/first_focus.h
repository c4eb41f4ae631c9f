// Pictures of a control as its window shows it, for the GUI tests of the focus frame: where the
// focus starts in a box or the update wizard, the frame must show from the first moment.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace kw::test {

// A part of a widget as its window shows it, with what lies behind it.
inline QImage Shot(QWidget* w, const QRect& part) {
    QWidget* window = w->window();
    return window->grab(QRect(w->mapTo(window, part.topLeft()), part.size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
inline QImage Shot(QWidget* w) { return Shot(w, w->rect()); }

// Why the widget that has the focus in a window just shown does not wear the focus frame from
// the start; empty when it does: it looks as it does once Tab and Shift+Tab have taken the focus
// away and brought it back (when the keyboard has moved the focus, the frame shows), and not as
// it looks without the focus. Leaves the focus nowhere in the window.
inline QString WhyFirstFocusNotFramed(QWidget& window) {
    QWidget* first = window.focusWidget();
    if (!first) return QStringLiteral("no focus");
    const QString name = first->objectName().isEmpty() ? QString::fromLatin1(
                                                              first->metaObject()->className())
                                                        : first->objectName();
    const QImage shown = Shot(first);
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClick(window.focusWidget(), Qt::Key_Backtab);
    if (window.focusWidget() != first)
        return name + QStringLiteral(": Tab and Shift+Tab did not bring the focus back");
    const QImage back = Shot(first);
    first->clearFocus();
    const QImage without = Shot(first);
    if (back == without) return name + QStringLiteral(": the focus shows no frame even after Tab");
    if (shown != back) return name + QStringLiteral(": no focus frame before Tab");
    return {};
}

}  // namespace kw::test
