#include "app/wrapped_text.h"

#include <QScreen>
#include <QTextDocument>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <memory>

namespace kw::gui {

namespace {

// The frame of a window where the window system has not told it yet (a window not shown before):
// more than most frames take, across and down (a title bar).
constexpr int kAssumedFrameWidth = 16;
constexpr int kAssumedFrameHeight = 48;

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
    return qCeil(measure->size().height()) + margins.top() + margins.bottom();
}

void WrappedText::setColumnWidth(int width) {
    column_ = width;
    updateGeometry();
}

QSize WrappedText::minimumSizeHint() const { return {column_, fontMetrics().lineSpacing()}; }

QSize WrappedText::sizeHint() const { return {column_, heightForWidth(column_)}; }

std::optional<QSize> RoomOnScreen(const QWidget& window) {
    const QWidget* parent = window.parentWidget();
    const QScreen* screen = parent ? parent->window()->screen() : window.screen();
    if (!screen) return std::nullopt;
    const QWindow* handle = window.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const int across = frame.left() + frame.right();
    const int down = frame.top() + frame.bottom();
    const QSize area = screen->availableGeometry().size();
    return QSize(area.width() - (across > 0 ? across : kAssumedFrameWidth),
                 area.height() - (down > 0 ? down : kAssumedFrameHeight));
}

}  // namespace kw::gui
