#include "app/message_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QTextEdit>
#include <algorithm>

#include "app/wrapped_text.h"

namespace kw::gui {

namespace {

// Qt's label of a message box's text.
QLabel* TextLabel(const QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// The box's text view, which shows the text as the label does: selectable as the label's, where
// the label's text starts (its contents margin and its indent), and no taller than its text.
WrappedText* TextViewLike(const QLabel& label, QWidget* parent) {
    auto* view = new WrappedText(parent);
    view->setObjectName(QStringLiteral("kw_msgbox_wrapped_text"));
    view->setTextInteractionFlags(label.textInteractionFlags());
    view->setFocusPolicy(label.focusPolicy());
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int indent = label.indent() < 0 ? 0 : label.indent();
    view->setTextIndent(label.contentsMargins().left() + indent);
    return view;
}

}  // namespace

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent)
    : QMessageBox(icon, title, text, QMessageBox::NoButton, parent) {
    // The text may quote what the user typed: never rendered as markup. It can be selected and
    // copied (an address, a path, an error).
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QTextEdit* MessageBox::wrappedText() const {
    return view_ && !view_->isHidden() ? view_.data() : nullptr;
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
    // The label as the box lays it out: one whose text needs more room than it gets is cut.
    grid->activate();
    if (label->minimumSizeHint().width() <= label->width() && width() <= widest) return;

    // The view takes the label's place, as wide as the label can be in a box that fits.
    const int boxWidth = std::min(width(), widest);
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
    setFixedSize(boxWidth, grid->totalHeightForWidth(boxWidth));
    // Placed again over the window, as the dialog placed it at its former size (unless it was
    // moved on purpose).
    if (!testAttribute(Qt::WA_Moved)) {
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false);
    }
}

}  // namespace kw::gui
