/*
 * Sets a tab sheet's columns side by side. When the contents are narrower than the columns' summed
 * preferred widths plus spacing, narrowWidths shrinks them toward their narrowest widths, order by
 * order. setGeometry, heightForWidth and minimumHeightForWidth then use those widths instead of
 * QHBoxLayout's own. order_ runs parallel to columns_, one entry per column made by addColumn.
 */
#include "app/columns_layout.h"

#include <algorithm>

namespace kw::gui {

QSize ColumnLayout::minimumSize() const {
    // The width is the preferred one, so QHBoxLayout never narrows the column; the height stays
    // the real minimum.
    return {sizeHint().width(), QVBoxLayout::minimumSize().height()};
}

ColumnLayout* ColumnsLayout::addColumn() {
    auto* column = new ColumnLayout;
    addLayout(column);
    columns_.push_back(column);
    // Keeps order_ as long as columns_; a new column gives way in order 0 until setGivingOrder
    // changes it.
    order_.push_back(0);
    return column;
}

void ColumnsLayout::setGivingOrder(int column, int order) {
    // at() throws for a column index out of range; invalidate makes the next layout pass work out
    // the widths again.
    order_.at(static_cast<std::size_t>(column)) = order;
    invalidate();
}

int ColumnsLayout::contentsWidth(int width) const {
    const QMargins m = contentsMargins();
    return width - m.left() - m.right();
}

std::vector<int> ColumnsLayout::narrowWidths(int room) const {
    const std::size_t count = columns_.size();
    std::vector<int> widths(count, 0);
    std::vector<int> narrowest(count, 0);
    int shown = 0;
    int need = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (columns_[i]->isEmpty()) continue;
        widths[i] = columns_[i]->sizeHint().width();
        // Capped at the preferred width so a column is never asked to grow; empty columns keep 0
        // for both and never give.
        narrowest[i] = std::min(columns_[i]->narrowest().width(), widths[i]);
        need += widths[i];
        ++shown;
    }
    need += spacing() * std::max(shown - 1, 0);
    int missing = need - room;
    // The empty vector tells callers there is room enough and QHBoxLayout should lay out.
    if (missing <= 0) return {};
    const int lastOrder = order_.empty() ? 0 : *std::max_element(order_.begin(), order_.end());
    for (int order = 0; order <= lastOrder && missing > 0; ++order) {
        // The columns of this order that can still give way share what is missing alike.
        for (;;) {
            std::vector<std::size_t> giving;
            for (std::size_t i = 0; i < count; ++i)
                if (order_[i] == order && widths[i] > narrowest[i]) giving.push_back(i);
            if (giving.empty() || missing <= 0) break;
            const int n = static_cast<int>(giving.size());
            const int toShare = missing;
            for (int k = 0; k < n; ++k) {
                const std::size_t i = giving[static_cast<std::size_t>(k)];
                // The remainder goes to the first columns: 7 missing among 3 gives shares 3, 2, 2.
                // A column stopped at its narrowest gives less, so the loop runs again among those
                // that can still give.
                const int share = toShare / n + (k < toShare % n ? 1 : 0);
                const int given = std::min(share, widths[i] - narrowest[i]);
                widths[i] -= given;
                missing -= given;
            }
        }
    }
    // If columns of every order are at their narrowest and something is still missing, the widths
    // overflow the room.
    return widths;
}

QSize ColumnsLayout::minimumSize() const {
    const QMargins m = contentsMargins();
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const ColumnLayout* column : columns_) {
        if (column->isEmpty()) continue;
        const QSize narrowest = column->narrowest();
        width += narrowest.width();
        height = std::max(height, narrowest.height());
        ++shown;
    }
    width += spacing() * std::max(shown - 1, 0);
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

int ColumnsLayout::heightForWidth(int width) const {
    const int height = narrowHeight(width, false);
    return height >= 0 ? height : QHBoxLayout::heightForWidth(width);
}

int ColumnsLayout::minimumHeightForWidth(int width) const {
    const int height = narrowHeight(width, true);
    return height >= 0 ? height : QHBoxLayout::minimumHeightForWidth(width);
}

int ColumnsLayout::narrowHeight(int width, bool minimum) const {
    const std::vector<int> widths = narrowWidths(contentsWidth(width));
    // -1 also when no item depends on width, so the base class answers.
    if (widths.empty() || !hasHeightForWidth()) return -1;
    int height = 0;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const ColumnLayout* column = columns_[i];
        if (column->isEmpty()) continue;
        if (column->hasHeightForWidth())
            height = std::max(height, minimum ? column->minimumHeightForWidth(widths[i])
                                              : column->heightForWidth(widths[i]));
        else
            height = std::max(
                height, minimum ? column->minimumSize().height() : column->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return height + m.top() + m.bottom();
}

void ColumnsLayout::setGeometry(const QRect& rect) {
    const std::vector<int> widths = narrowWidths(contentsWidth(rect.width()));
    if (widths.empty()) {
        QHBoxLayout::setGeometry(rect);
        return;
    }
    // Records the rect without QHBoxLayout placing the columns itself.
    QLayout::setGeometry(rect);
    const QMargins m = contentsMargins();
    const QRect inside = rect.marginsRemoved(m);
    int x = inside.left();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        columns_[i]->setGeometry(QRect(x, inside.top(), widths[i], inside.height()));
        // Empty columns get zero width and no spacing, as counted in narrowWidths.
        if (!columns_[i]->isEmpty()) x += widths[i] + spacing();
    }
}

}  // namespace kw::gui
