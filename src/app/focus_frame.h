// How the window shows which control has the keyboard's focus: a solid frame two pixels wide,
// in the window's ink on a light background and in white on a dark or strongly coloured one,
// clear of the control's text. The program's own controls draw it with DrawFocusFrame; the
// style's widgets (push buttons, combo boxes, text fields, check boxes, radio buttons, the rows
// of lists, lists and script editors) get it from the application style that FocusStyle makes.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;
class QStyle;
class QWidget;

namespace kw::gui {

// The frame's width in pixels, and the room a control keeps between the frame and its text.
inline constexpr int kFocusFrameWidth = 2;
inline constexpr int kFocusFrameGap = 2;

// The colour of a focus frame drawn on `background`: the window's ink or white, whichever
// contrasts more with it.
QColor FocusFrameColor(QColor background);
// The average colour of the pixels of `image` that a focus frame along the inside of `rect`
// covers and of the gap inside it, transparent ones counted by their opacity; an invalid colour
// where they are all transparent.
QColor ColorUnderFrame(const QImage& image, const QRect& rect);
// Whether `w` shows the keyboard's focus now: it has the focus, and its window shows the focus
// (the main window does from its first showing).
bool ShowsFocus(const QWidget* w);
// Draws the focus frame along the inside of `rect`, in the colour for `background`.
void DrawFocusFrame(QPainter& p, const QRect& rect, QColor background);

// The application style: `base` (which it takes over), with every widget's focus drawn as the
// focus frame.
QStyle* FocusStyle(QStyle* base);

}  // namespace kw::gui
