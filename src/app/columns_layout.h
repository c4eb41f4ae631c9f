// The columns of a tab sheet, side by side. While the sheet has room for every column at its
// preferred width, QHBoxLayout sets them as it sets any row: the room beyond goes to the columns
// by their stretch. In a narrower sheet the columns give way, down to their minimum widths, which
// pictures that scale down and row labels that wrap make narrower than their preferred ones:
// first the columns of the lowest giving order, each of them alike, then those of the next. A
// sheet only scrolls sideways when it is narrower than all its columns at their minimum widths.
#pragma once

#include <QBoxLayout>
#include <vector>

namespace kw::gui {

// One column of groups. The row sees its preferred width as its minimum, so that QHBoxLayout
// never narrows it (the columns layout does) and places it as it places a column that cannot
// give way.
class ColumnLayout : public QVBoxLayout {
public:
    QSize minimumSize() const override;
    // The width it can give way to: the minimum widths of its groups.
    QSize narrowest() const { return QVBoxLayout::minimumSize(); }
};

class ColumnsLayout : public QHBoxLayout {
public:
    using QHBoxLayout::QHBoxLayout;

    // Adds the next column.
    ColumnLayout* addColumn();
    // In a narrow sheet, columns of a lower order give way before those of a higher one.
    void setGivingOrder(int column, int order);

    // The columns side by side at their minimum widths.
    QSize minimumSize() const override;
    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    // The columns' widths in `room` pixels (the margins left out) when it is narrower than their
    // preferred widths; empty when it is not.
    std::vector<int> narrowWidths(int room) const;
    int contentsWidth(int width) const;
    // The columns' preferred (or, with `minimum`, minimum) height at the widths a narrow sheet
    // `width` pixels wide gives them; -1 when the sheet is no narrow one.
    int narrowHeight(int width, bool minimum) const;

    std::vector<ColumnLayout*> columns_;
    std::vector<int> order_;
};

}  // namespace kw::gui
