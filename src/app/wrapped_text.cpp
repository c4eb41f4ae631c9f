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

// The frame of a window where the window system has not told it yet (a window not shown before):
// more than most frames take, a title bar above.
constexpr QMargins kAssumedFrame(8, 40, 8, 8);

// The frame of a top-level window, or the one assumed while the window system has not told it.
QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    return frame.isNull() ? kAssumedFrame : frame;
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

std::optional<QSize> RoomOnScreen(const QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    if (!screen) return std::nullopt;
    const QMargins frame = FrameOf(window);
    const QSize area = screen->availableGeometry().size();
    return QSize(area.width() - frame.left() - frame.right(),
                 area.height() - frame.top() - frame.bottom());
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The window with its frame; before the window system has framed it, with the frame it will
    // add around the window where it stands.
    const QRect framed = window.geometry().marginsAdded(FrameOf(window));
    QRect moved = framed;
    if (moved.right() > area.right()) moved.moveRight(area.right());
    if (moved.bottom() > area.bottom()) moved.moveBottom(area.bottom());
    if (moved.left() < area.left()) moved.moveLeft(area.left());
    if (moved.top() < area.top()) moved.moveTop(area.top());
    if (moved.topLeft() != framed.topLeft())
        window.move(window.pos() + (moved.topLeft() - framed.topLeft()));
}

}  // namespace kw::gui
