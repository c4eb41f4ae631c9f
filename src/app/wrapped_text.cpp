#include "app/wrapped_text.h"

#include <QScreen>
#include <QTextDocument>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <memory>

#include "app/focus_frame.h"

namespace kw::gui {

namespace {

// The room the text keeps from each edge of the view: the focus frame, which the style draws
// along the view's edges (the view has no frame of its own, so its viewport's margins start at
// its edges), and the gap inside it.
constexpr int kFrameRoom = kFocusFrameWidth + kFocusFrameGap;

// The frame of a window where the window system has not told it: more than most frames take, a
// title bar above.
constexpr QMargins kAssumedFrame(8, 40, 8, 8);
// No side of a window's frame is wider than this.
constexpr int kWidestFrameSide = 120;

// The frame of a top-level window on the screen.
QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? FrameOnScreen(handle->frameMargins(), handle->isExposed()) : kAssumedFrame;
}

// The screen of the window that `window` stands over, or its own.
const QScreen* ScreenOf(const QWidget& window) {
    const QWidget* parent = window.parentWidget();
    return parent ? parent->window()->screen() : window.screen();
}

}  // namespace

WrappedText::WrappedText(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    setTextMargins({});
    viewport()->setAutoFillBackground(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    setPalette(palette);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappedText::heightForWidth(int width) const {
    const QMargins margins = viewportMargins();
    const std::unique_ptr<QTextDocument> measure(document()->clone());
    measure->setTextWidth(std::max(1, width - margins.left() - margins.right()));
    const int height = qCeil(measure->size().height()) + margins.top() + margins.bottom();
    return mostHeight_ > 0 ? std::min(height, mostHeight_) : height;
}

void WrappedText::setMostHeight(int height) {
    mostHeight_ = std::max(0, height);
    updateGeometry();
}

void WrappedText::setColumnWidth(int width) {
    column_ = width;
    updateGeometry();
}

void WrappedText::setTextMargins(const QMargins& margins) {
    setViewportMargins(std::max(margins.left(), kFrameRoom), std::max(margins.top(), kFrameRoom),
                       std::max(margins.right(), kFrameRoom),
                       std::max(margins.bottom(), kFrameRoom));
}

QSize WrappedText::minimumSizeHint() const {
    const QMargins margins = viewportMargins();
    return {column_, fontMetrics().lineSpacing() + margins.top() + margins.bottom()};
}

QSize WrappedText::sizeHint() const { return {column_, heightForWidth(column_)}; }

QMargins FrameOnScreen(const QMargins& reported, bool onScreen) {
    const bool aFrame = !reported.isNull() &&
                        std::min({reported.left(), reported.top(), reported.right(),
                                  reported.bottom()}) >= 0 &&
                        std::max({reported.left(), reported.top(), reported.right(),
                                  reported.bottom()}) <= kWidestFrameSide;
    return onScreen && aFrame ? reported : kAssumedFrame;
}

std::optional<QSize> RoomOnScreen(const QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    if (!screen) return std::nullopt;
    const QMargins frame = FrameOf(window);
    const QSize area = screen->availableGeometry().size();
    return QSize(area.width() - frame.left() - frame.right(),
                 area.height() - frame.top() - frame.bottom());
}

QRect PlaceOnScreen(const QWidget& window, const QSize& size) {
    const QRect at(window.geometry().topLeft(), size);
    const QScreen* screen = ScreenOf(window);
    if (!screen) return at;
    const QRect area = screen->availableGeometry();
    // The window with its frame; before the window system has framed it, with the frame it will
    // add around the window where it stands.
    const QMargins frame = FrameOf(window);
    QRect moved = at.marginsAdded(frame);
    if (moved.right() > area.right()) moved.moveRight(area.right());
    if (moved.bottom() > area.bottom()) moved.moveBottom(area.bottom());
    if (moved.left() < area.left()) moved.moveLeft(area.left());
    if (moved.top() < area.top()) moved.moveTop(area.top());
    return moved.marginsRemoved(frame);
}

void KeepOnScreen(QWidget& window) {
    const QPoint at = window.geometry().topLeft();
    const QPoint placed = PlaceOnScreen(window, window.size()).topLeft();
    if (placed != at) window.move(window.pos() + (placed - at));
}

}  // namespace kw::gui
