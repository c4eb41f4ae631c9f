#include "app/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <memory>

#include "app/focus_frame.h"

namespace kw::gui {

namespace {

// Qt's label of a message box's text.
QLabel* TextLabel(const QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// The width of a window's frame where the window system has not told it yet (a box not shown
// before): more than most frames take.
constexpr int kAssumedFrameWidth = 16;

// The room the text keeps all round for the frame that shows the keyboard's focus.
constexpr int kRoom = kFocusFrameWidth + kFocusFrameGap;

// The text of a box as the label shows it, but breaking a word that is too long for a line
// anywhere in it: plain, selectable by mouse and copied as it stands, on the box's background.
class WrappedText final : public QTextEdit {
public:
    explicit WrappedText(const QLabel& label, QWidget* parent) : QTextEdit(parent) {
        setObjectName(QStringLiteral("kw_msgbox_wrapped_text"));
        setReadOnly(true);
        setAcceptRichText(false);
        setUndoRedoEnabled(false);
        setTextInteractionFlags(label.textInteractionFlags());
        setFocusPolicy(label.focusPolicy());
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document()->setDocumentMargin(0);
        // Where the label's text starts (its contents margin and its indent), and the room for
        // the focus frame, which the view draws along its edge.
        const int indent = label.indent() < 0 ? 0 : label.indent();
        setViewportMargins(std::max(label.contentsMargins().left() + indent, kRoom), kRoom, kRoom,
                           kRoom);
        viewport()->setAutoFillBackground(false);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
        setPalette(palette);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const QMargins margins = viewportMargins();
        const std::unique_ptr<QTextDocument> measure(document()->clone());
        measure->setTextWidth(std::max(1, width - margins.left() - margins.right()));
        return qCeil(measure->size().height()) + margins.top() + margins.bottom();
    }
    // The width the box gives its text: the view asks for that much, so that the box, which lays
    // itself out anew on each layout request, keeps the width it was given.
    void setColumnWidth(int width) {
        column_ = width;
        updateGeometry();
    }
    QSize minimumSizeHint() const override { return {column_, fontMetrics().lineSpacing()}; }
    QSize sizeHint() const override { return {column_, heightForWidth(column_)}; }

private:
    int column_ = 0;
};

}  // namespace

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent)
    : QMessageBox(icon, title, text, QMessageBox::NoButton, parent) {
    // The text may quote what the user typed: never rendered as markup. It can be selected and
    // copied (an address, a path, an error), by mouse or from the keyboard: Tab reaches it
    // (the focus starts on the buttons), the arrow keys with Shift or Ctrl+A select, Ctrl+C copies.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (QLabel* label = TextLabel(*this)) {
        label->setFocusPolicy(Qt::StrongFocus);
        // The label's focus frame is the box's to draw (paintEvent).
        connect(qApp, &QApplication::focusChanged, this, [this, label](QWidget* was, QWidget* is) {
            if (was == label || is == label) update();
        });
    }
}

QTextEdit* MessageBox::wrappedText() const {
    return view_ && !view_->isHidden() ? view_.data() : nullptr;
}

void MessageBox::setVisible(bool visible) {
    if (visible) {
        // The first of the buttons is the default one: the focus starts on it, as it does in a box
        // whose text takes no focus, and Enter on the text answers with it.
        QLabel* label = TextLabel(*this);
        for (QWidget* w = label ? label->nextInFocusChain() : nullptr;
             !defaultButton() && w != label; w = w->nextInFocusChain())
            if (auto* button = qobject_cast<QPushButton*>(w); button && button->isVisibleTo(this))
                setDefaultButton(button);
        if (defaultButton()) defaultButton()->setFocus();
    }
    QMessageBox::setVisible(visible);
}

void MessageBox::paintEvent(QPaintEvent* event) {
    QMessageBox::paintEvent(event);
    // The label with the keyboard's focus: the frame around it, clear of its text, in the room
    // that the box keeps between its text, its icon, its buttons and its edge.
    const QLabel* label = TextLabel(*this);
    if (!label || !label->isVisible() || !ShowsFocus(label)) return;
    QPainter p(this);
    DrawFocusFrame(p, label->geometry().adjusted(-kRoom, -kRoom, kRoom, kRoom),
                   palette().color(QPalette::Window));
}

void MessageBox::showEvent(QShowEvent* event) {
    // Each showing starts from the label, as a new box does.
    if (view_ && !view_->isHidden()) {
        view_->hide();
        if (QLabel* label = TextLabel(*this)) label->show();
    }
    QMessageBox::showEvent(event);
    fitToScreen();
}

void MessageBox::fitToScreen() {
    QLabel* label = TextLabel(*this);
    auto* grid = qobject_cast<QGridLayout*>(layout());
    const int at = grid && label ? grid->indexOf(label) : -1;
    if (at < 0) return;
    const QScreen* screen = parentWidget() ? parentWidget()->window()->screen() : this->screen();
    if (!screen) return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const int frameWidth = frame.left() + frame.right();
    const int widest =
        screen->availableGeometry().width() - (frameWidth > 0 ? frameWidth : kAssumedFrameWidth);
    // The label as the box lays it out: one whose text needs more room than it gets is cut.
    grid->activate();
    if (label->minimumSizeHint().width() <= label->width() && width() <= widest) return;

    // The view takes the label's place, as wide as the label can be in a box that fits.
    const int boxWidth = std::min(width(), widest);
    const int besideText = width() - label->width();
    if (!view_) view_ = new WrappedText(*label, this);
    auto& view = static_cast<WrappedText&>(*view_);
    if (grid->indexOf(view_) < 0) {
        int row = 0, column = 0, rows = 1, columns = 1;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        grid->addWidget(view_, row, column, rows, columns);
    }
    view.setFont(label->font());
    if (view.toPlainText() != text()) view.setPlainText(text());
    view.setColumnWidth(boxWidth - besideText);
    label->hide();
    view.show();
    grid->invalidate();
    setFixedSize(boxWidth, grid->totalHeightForWidth(boxWidth));
    // Placed again over the window, as the dialog placed it at its former size (unless it was
    // moved on purpose).
    if (!testAttribute(Qt::WA_Moved)) {
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false);
    }
}

}  // namespace kw::gui
