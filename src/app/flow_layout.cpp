/*
 * Keeps its items in insertion order and does every placement in arrange, which setGeometry calls
 * to move the widgets and heightForWidth calls only to measure. Row breaks (breaks_) and the
 * spring (spring_) are indexes into items_, so they count hidden items too. sizeHint measures the
 * given rows at preferred widths, and minimumSize only the widest single item.
 */
#include "app/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace kw::gui {

namespace {

// One visible item of a row, with its index in items_ for matching breaks and the spring.
struct Piece {
    QLayoutItem* item;
    int index;
    int min;   // the width it can shrink to
    int pref;  // the width it asks for
};

}  // namespace

FlowLayout::FlowLayout(QWidget* parent, int spacing, int rowSpacing)
    : QLayout(parent), rowSpacing_(rowSpacing) {
    setSpacing(spacing);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::breakBefore(int index) {
    breaks_.push_back(index);
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::sizeHint() const {
    const QMargins m = contentsMargins();
    int widest = 0;
    int row = 0;
    bool first = true;
    for (int i = 0; i < items_.size(); ++i) {
        QLayoutItem* item = items_.at(i);
        if (item->isEmpty()) continue;
        // A break starts a new row only after a visible item, so a break at the first visible
        // item, or at a hidden one, is ignored.
        if (!first && std::find(breaks_.begin(), breaks_.end(), i) != breaks_.end()) {
            widest = std::max(widest, row);
            row = 0;
            first = true;
        }
        row += (first ? 0 : spacing()) + item->sizeHint().width();
        first = false;
    }
    const int width = std::max(widest, row) + m.left() + m.right();
    return {width, heightForWidth(width)};
}

QSize FlowLayout::minimumSize() const {
    const QMargins m = contentsMargins();
    int widest = 0;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty()) widest = std::max(widest, item->minimumSize().width());
    return {widest + m.left() + m.right(), sizeHint().height()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QMargins m = contentsMargins();
    const int width = std::max(rect.width() - m.left() - m.right(), 0);
    const int gap = spacing();

    // Rows: the given ones while the widgets fit into them at their minimum widths; else as many
    // widgets in each row as fit.
    std::vector<std::vector<Piece>> rows;
    // The first pass keeps the given breaks; only if some row had to wrap for lack of room does a
    // second pass drop them all. Example: width 100, gap 5, minimum widths 30, 40, 50 with no
    // breaks: 30, then 30+5+40=75, then 75+5+50=130 > 100 wraps, giving rows [30, 40] and [50].
    for (const bool keepGiven : {true, false}) {
        rows.assign(1, {});
        int used = 0;
        bool wrapped = false;
        for (int i = 0; i < items_.size(); ++i) {
            QLayoutItem* item = items_.at(i);
            if (item->isEmpty()) continue;  // a hidden widget
            const int min = item->minimumSize().width();
            const int pref = std::max(item->sizeHint().width(), min);
            const bool given =
                keepGiven && std::find(breaks_.begin(), breaks_.end(), i) != breaks_.end();
            const bool full = used + gap + min > width;
            if (!rows.back().empty() && (given || full)) {
                // A row started by a given break alone does not count as wrapping.
                wrapped = wrapped || !given;
                rows.emplace_back();
                used = 0;
            }
            used += (rows.back().empty() ? 0 : gap) + min;
            rows.back().push_back({item, i, min, pref});
        }
        if (!wrapped) break;
    }

    int y = rect.top() + m.top();
    bool firstRow = true;
    for (const std::vector<Piece>& row : rows) {
        // Only the first row can be empty, when every item is hidden; the height is then the
        // margins alone.
        if (row.empty()) continue;
        if (!firstRow) y += rowSpacing_;
        firstRow = false;
        int height = 0;
        int mins = gap * static_cast<int>(row.size() - 1);
        int growth = 0;
        for (const Piece& p : row) {
            height = std::max(height, p.item->sizeHint().height());
            mins += p.min;
            growth += p.pref - p.min;
        }
        if (apply) {
            // The room beyond the minimum widths goes first to the widgets that shrank, in
            // proportion, then to the spring (or stays at the row's end).
            const int room = std::max(width - mins, 0);
            // Example: width 100, gap 5, pieces min 30 pref 40 and min 20 pref 50: mins 55, growth
            // 40, room 45, regrow 40, widths 40 and 50, and left 5 for the spring.
            const int regrow = std::min(room, growth);
            std::vector<int> widths;
            int left = room;
            for (const Piece& p : row) {
                // Integer division rounds down; what it drops stays in left.
                widths.push_back(p.min + (growth > 0 ? regrow * (p.pref - p.min) / growth : 0));
                left -= widths.back() - p.min;
            }
            int x = rect.left() + m.left();
            for (std::size_t k = 0; k < row.size(); ++k) {
                const Piece& p = row[k];
                // When spring_ is not in this row, left stays at the row's end.
                if (p.index == spring_) x += left;
                const int h = std::min(p.item->sizeHint().height(), height);
                p.item->setGeometry(QRect(x, y + (height - h) / 2, widths[k], h));
                x += widths[k] + gap;
            }
        }
        y += height;
    }
    return y + m.bottom() - rect.top();
}

}  // namespace kw::gui
