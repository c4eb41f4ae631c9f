// The program's message box: a QMessageBox whose text is plain, can be selected and copied (by
// mouse or from the keyboard), and always shows whole.
#pragma once

#include <QMessageBox>
#include <QPointer>

class QTextEdit;

namespace kw::gui {

// A box no wider than the work area of its screen (the screen of the window it stands over), frame
// included. A short text shows as in any QMessageBox. A text that such a box would cut (a word
// wider than the widest box, say an address or a path, or a box wider than the work area) shows
// in a text view of the box's width instead, which breaks lines between words and a word too
// long for a line anywhere in it, so that every character shows. The text is never read as
// markup; text() is the box's text in either case. The focus starts on the first button (the
// default one), which wears the focus frame from the start; Tab reaches the text, which wears the
// frame while it has the focus.
class MessageBox : public QMessageBox {
    Q_OBJECT

public:
    MessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent);

    // The view that shows a text the label would cut; nullptr while the label shows the text.
    QTextEdit* wrappedText() const;

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Shows the text in the view, at the widest the screen allows, when the label would cut it or
    // the box would be taller than the screen; a text taller than the screen then scrolls.
    void fitToScreen();

    QPointer<QTextEdit> view_;  // made when first needed
};

}  // namespace kw::gui
