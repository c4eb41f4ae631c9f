#include "app/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>

#include "app/focus_frame.h"
#include "app/wrapped_text.h"

namespace kw::gui {

namespace {

// Qt's label of a message box's text.
QLabel* TextLabel(const QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// The room the text keeps all round for the frame that shows the keyboard's focus.
constexpr int kRoom = kFocusFrameWidth + kFocusFrameGap;

// The box's text view, which shows the text as the label does: selectable as the label's, and
// where the label's text starts (its contents margin and its indent) unless the view keeps more
// room for the frame that shows the keyboard's focus.
WrappedText* TextViewLike(const QLabel& label, QWidget* parent) {
    auto* view = new WrappedText(parent);
    view->setObjectName(QStringLiteral("kw_msgbox_wrapped_text"));
    view->setTextInteractionFlags(label.textInteractionFlags());
    view->setFocusPolicy(label.focusPolicy());
    const int indent = label.indent() < 0 ? 0 : label.indent();
    view->setTextMargins({label.contentsMargins().left() + indent, 0, 0, 0});
    return view;
}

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
    // Where Enter goes shows from the start: the box shows its focus as once the keyboard has
    // moved it (showing a window forgets that).
    if (visible) setAttribute(Qt::WA_KeyboardFocusChange);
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
    const std::optional<QSize> room = RoomOnScreen(*this);
    if (!room) return;
    const int widest = room->width();
    // The label as the box lays it out: one whose text needs more room than it gets is cut, and a
    // box taller than the screen hides its buttons.
    grid->activate();
    if (label->minimumSizeHint().width() <= label->width() && width() <= widest &&
        height() <= room->height())
        return;

    // The view takes the label's place, as wide as the label can be in a box that fits.
    int boxWidth = std::min(width(), widest);
    const int besideText = width() - label->width();
    if (!view_) view_ = TextViewLike(*label, this);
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
    // A text taller than the screen scrolls in a box as tall as the screen allows; Tab reaches
    // it, and the keys that move through a text scroll it. The scroll bar takes room beside the
    // text, where the screen has it.
    view.setMostHeight(0);
    int needed = grid->totalHeightForWidth(boxWidth);
    if (needed > room->height()) {
        const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
        boxWidth = std::min(boxWidth + bar, widest);
        view.setColumnWidth(boxWidth - besideText);
        grid->invalidate();
        needed = grid->totalHeightForWidth(boxWidth);
    }
    const int over = needed - room->height();
    view.setVerticalScrollBarPolicy(over > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (over > 0) view.setMostHeight(view.heightForWidth(view.columnWidth()) - over);
    setFixedSize(boxWidth, std::min(needed, room->height()));
    // Placed again over the window, as the dialog placed it at its former size (unless it was
    // moved on purpose).
    if (!testAttribute(Qt::WA_Moved)) {
        adjustPosition(parentWidget());
        KeepOnScreen(*this);
        setAttribute(Qt::WA_Moved, false);
    }
}

}  // namespace kw::gui
