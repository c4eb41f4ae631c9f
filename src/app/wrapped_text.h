// A plain text that always shows whole: the text view that the message boxes and the update
// wizard show a text in, and the room a window may take on its screen.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QTextEdit>
#include <optional>

namespace kw::gui {

// A text shown as a word-wrapped label shows it, but breaking a word that is too long for a line
// anywhere in it (an address, a path), so that every character shows: plain, never read as
// markup, selectable by mouse, on its window's background. Its height follows its width, and it
// asks for the width of the column it is given. The focus frame that the view wears along its
// edges when Tab reaches it stands clear of the text: the text keeps the frame's width and its gap
// from every edge, also while it scrolls.
class WrappedText : public QTextEdit {
    Q_OBJECT

public:
    explicit WrappedText(QWidget* parent);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The width the text is given: the view asks for that much, so that a window which lays
    // itself out anew keeps the width it was given.
    void setColumnWidth(int width);
    int columnWidth() const { return column_; }
    // The most height the view asks for, where a taller text scrolls; 0: as tall as its text.
    void setMostHeight(int height);
    // The room between the view's edges and its text: on each side at least the focus frame's
    // width and gap.
    void setTextMargins(const QMargins& margins);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int column_ = 0;
    int mostHeight_ = 0;
};

// The frame of a top-level window on the screen, from the frame the window system reports for it
// and whether the window is on the screen (exposed) yet: the reported frame, once the window is on
// the screen and that frame is one (no side less than 0 or wider than a window's frame is).
// Otherwise a frame wider than most, a title bar above: until the window is on the screen its
// window manager may not have framed it, and what the window system reports meanwhile (worked
// out from a frame not sized yet) may be nothing, less than nothing or far too much; a window
// system that reports no frame may not have told it yet.
QMargins FrameOnScreen(const QMargins& reported, bool onScreen);

// The room a top-level `window` may take, its frame not included: the work area of the screen of
// the window it stands over (or of its own screen), less the window's frame on the screen. None
// without a screen.
std::optional<QSize> RoomOnScreen(const QWidget& window);

// Where a top-level `window` stands at `size`: where it stands now, moved with its frame on the
// screen into the work area of that screen where it would stand out of it.
QRect PlaceOnScreen(const QWidget& window, const QSize& size);

// Moves a top-level `window` with its frame into the work area of that screen, where it stands
// out of it.
void KeepOnScreen(QWidget& window);

}  // namespace kw::gui
