// A layout that sets its widgets in rows and wraps them onto more rows when the room is too
// narrow, so that a narrow window shows every tab and header button instead of pushing some out
// of sight. Widgets that may shrink (a minimum width below their preferred one) shrink before a
// row wraps. While the room allows, the rows are the ones the layout was given (breakBefore);
// when it does not, each row takes as many widgets as fit. The room a row does not use stays at
// its end, or goes before one widget (setSpringBefore), which pushes that widget and the ones
// after it to the row's right end.
#pragma once

#include <QLayout>
#include <QList>
#include <vector>

namespace kw::gui {

class FlowLayout : public QLayout {
public:
    FlowLayout(QWidget* parent, int spacing, int rowSpacing);
    ~FlowLayout() override;

    // Item `index` always begins a new row.
    void breakBefore(int index);
    // The room left in a row goes before item `index`.
    void setSpringBefore(int index) { spring_ = index; }

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The width of the given rows at their widgets' preferred widths.
    QSize sizeHint() const override;
    // As narrow as the widest widget at its minimum width.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the widgets in `rect` (when `apply`) and returns the height they take.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    std::vector<int> breaks_;
    int spring_ = -1;
    int rowSpacing_;
};

}  // namespace kw::gui
