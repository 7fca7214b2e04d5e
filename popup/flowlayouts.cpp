/*
 * Breaks lists of item sizes into rows and turns the rows into a total size or a frame per item.
 * FlowLayout walks the items directly in both of its methods, while the other three layouts first
 * build rows of item indexes with a helper, then add up or position those rows. No rows are kept
 * between calls: measuring and placing each work them out again, so the two agree on the line
 * breaks only when given the same sizes and width. Frames come back in item order, whatever order
 * the rows were filled in.
 */
#include "flowlayouts.h"

#include <algorithm>
#include <limits>

namespace {
// No finite sum exceeds infinity, so without a proposed width everything stays on one row and the
// final std::min returns the content's own width.
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

struct Row
{
    QList<int> items;
    double width = 0;  // widths plus the gaps between items
    double height = 0;
};

// The common rule: a new row when the row is not empty and the item does not
// fit after what the row holds.
QList<Row> leadingRows(const QList<QSizeF> &sizes, double spacing, double width)
{
    QList<Row> rows;
    Row row;
    double x = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        const QSizeF s = sizes[i];
        // x already includes the gap after the previous item, so x + s.width() is where this item
        // would end. With widths 40, 40, 40, spacing 8 and width 100, the second ends at 88 and
        // stays; the third would end at 136 and wraps. Without the x > 0 test, a first item wider
        // than the width would leave an empty row before it.
        if (x > 0 && x + s.width() > width) {
            rows.append(row);
            row = Row();
            x = 0;
        }
        row.width += (row.items.isEmpty() ? 0 : spacing) + s.width();
        row.height = std::max(row.height, s.height());
        row.items.append(i);
        x += s.width() + spacing;
    }
    if (!row.items.isEmpty())
        rows.append(row);
    return rows;
}

double sumHeights(const QList<Row> &rows, double gap)
{
    double h = 0;
    for (int r = 0; r < rows.size(); ++r)
        h += rows[r].height + (r > 0 ? gap : 0);
    return h;
}

double widest(const QList<Row> &rows)
{
    double w = 0;
    for (const Row &r : rows)
        w = std::max(w, r.width);
    return w;
}
}

// --- FlowLayout ---

QSizeF FlowLayout::sizeThatFits(const QList<QSizeF> &items, std::optional<double> width) const
{
    const double available = width.value_or(kUnbounded);
    double x = 0, maxX = 0, rowHeight = 0, height = 0;
    bool firstRow = true;
    for (const QSizeF &s : items) {
        if (x > 0 && x + s.width() > available) {
            height += (firstRow ? 0 : spacing) + rowHeight;
            firstRow = false;
            x = 0;
            rowHeight = 0;
        }
        x += s.width() + spacing;
        maxX = std::max(maxX, x);
        rowHeight = std::max(rowHeight, s.height());
    }
    // The last row is still open when the loop ends, so its height is added here; an empty list
    // has no row and keeps height 0.
    if (!items.isEmpty())
        height += (firstRow ? 0 : spacing) + rowHeight;
    return {std::min(available, maxX), height};
}

QList<QRectF> FlowLayout::place(const QList<QSizeF> &items, const QRectF &bounds) const
{
    QList<QRectF> frames;
    double x = bounds.left(), y = bounds.top(), rowHeight = 0;
    for (const QSizeF &s : items) {
        if (x > bounds.left() && x + s.width() > bounds.right()) {
            x = bounds.left();
            y += rowHeight + spacing;
            rowHeight = 0;
        }
        frames.append(QRectF(QPointF(x, y), s));
        x += s.width() + spacing;
        rowHeight = std::max(rowHeight, s.height());
    }
    return frames;
}

// --- TrailingFlow ---

QList<QList<int>> TrailingFlow::rows(const QList<QSizeF> &items, double width) const
{
    QList<QList<int>> formed; // the first formed holds the last items
    QList<int> row;
    double x = 0;
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        if (!row.isEmpty() && x + items[i].width() > width) {
            formed.append(row);
            row.clear();
            x = 0;
        }
        // Prepending keeps the indexes ascending within the row although the loop runs backwards.
        // With three items 40 wide, spacing 8 and width 100, items 2 and 1 form [1, 2] and item 0
        // is left alone; the reversal below then gives [0], [1, 2].
        row.prepend(i);
        x += items[i].width() + spacing;
    }
    if (!row.isEmpty())
        formed.append(row);
    std::reverse(formed.begin(), formed.end());
    return formed;
}

namespace {
double rowWidth(const QList<QSizeF> &items, const QList<int> &row, double gap)
{
    double w = 0;
    for (int i : row)
        w += items[i].width();
    // Without the empty case the result would be -gap.
    return row.isEmpty() ? 0 : w + gap * (row.size() - 1);
}

double rowHeight(const QList<QSizeF> &items, const QList<int> &row)
{
    double h = 0;
    for (int i : row)
        h = std::max(h, items[i].height());
    return h;
}
}

QSizeF TrailingFlow::sizeThatFits(const QList<QSizeF> &items, std::optional<double> width) const
{
    const double available = width.value_or(kUnbounded);
    const QList<QList<int>> rs = rows(items, available);
    double w = 0, h = 0;
    for (int r = 0; r < rs.size(); ++r) {
        w = std::max(w, rowWidth(items, rs[r], spacing));
        h += rowHeight(items, rs[r]) + (r > 0 ? spacing : 0);
    }
    return {std::min(available, w), h};
}

QList<QRectF> TrailingFlow::place(const QList<QSizeF> &items, const QRectF &bounds) const
{
    QList<QRectF> frames(items.size());
    double top = bounds.top();
    for (const QList<int> &row : rows(items, bounds.width())) {
        const double h = rowHeight(items, row);
        // Starting at the right edge less the row's full width makes the last item end at
        // bounds.right().
        double x = bounds.right() - rowWidth(items, row, spacing);
        for (int i : row) {
            frames[i] = QRectF(QPointF(x, top + (h - items[i].height()) * 0.5), items[i]);
            x += items[i].width() + spacing;
        }
        top += h + spacing;
    }
    return frames;
}

// --- SegFlow ---

namespace {
struct SegRows
{
    QList<Row> rows;
    QList<bool> hidden;
};

SegRows segRows(const QList<QSizeF> &items, double available)
{
    SegRows out;
    out.hidden.fill(false, items.size());
    Row row;
    double x = 0;
    auto newRow = [&] {
        out.rows.append(row);
        row = Row();
        x = 0;
    };
    for (int i = 0; i < items.size(); ++i) {
        const QSizeF s = items[i];
        const bool last = i == items.size() - 1;
        // Width alone tells a divider from a label, so an item of 4 or less may be hidden and a
        // wider one is not.
        if (s.width() > SegFlow::dividerWidth) {
            if (!row.items.isEmpty() && x + s.width() > available)
                newRow();
        } else if (last || row.items.isEmpty() || x + s.width() + items[i + 1].width() > available) {
            // A divider is dropped when it ends the list, would open a row, or does not fit
            // together with the next item. At width 100 with labels of 48 and dividers of 1, the
            // first divider stays (48 + 1 + 48 = 97); the second would need 97 + 1 + 48 = 146, so
            // it is hidden and the next label starts a row. Testing last first keeps items[i + 1]
            // inside the list.
            out.hidden[i] = true;
            if (!row.items.isEmpty() && !last)
                newRow();
            continue;
        }
        row.items.append(i);
        row.width += s.width();
        row.height = std::max(row.height, s.height());
        x += s.width();
    }
    if (!row.items.isEmpty())
        out.rows.append(row);
    return out;
}
}

QList<bool> SegFlow::hidden(const QList<QSizeF> &items, double width) const
{
    return segRows(items, width).hidden;
}

QSizeF SegFlow::sizeThatFits(const QList<QSizeF> &items, std::optional<double> width) const
{
    const double available = width.value_or(kUnbounded);
    const SegRows s = segRows(items, available);
    return {std::min(available, widest(s.rows)), sumHeights(s.rows, 0)};
}

QList<QRectF> SegFlow::place(const QList<QSizeF> &items, const QRectF &bounds) const
{
    const SegRows s = segRows(items, bounds.width());
    QList<QRectF> frames(items.size());
    for (int i = 0; i < items.size(); ++i) {
        // Hidden dividers belong to no row, so the loop over the rows below does not reach them.
        if (s.hidden[i])
            frames[i] = QRectF(bounds.topLeft(), QSizeF(0, 0));
    }
    double top = bounds.top();
    for (const Row &row : s.rows) {
        double x = bounds.left();
        for (int i : row.items) {
            frames[i] = QRectF(QPointF(x, top + (row.height - items[i].height()) * 0.5), items[i]);
            x += items[i].width();
        }
        top += row.height;
    }
    return frames;
}

// --- WrapFlow ---

namespace {
QList<QSizeF> wrapSizes(const QList<QSizeF> &items, double available,
                        const std::function<QSizeF(int, double)> &measureAt)
{
    QList<QSizeF> sizes = items;
    for (int i = 0; i < sizes.size(); ++i) {
        // Replacing sizes in place keeps the indexes, so rows built from the result still refer to
        // the original items.
        if (sizes[i].width() > available && measureAt)
            sizes[i] = measureAt(i, available);
    }
    return sizes;
}
}

QSizeF WrapFlow::sizeThatFits(const QList<QSizeF> &items, std::optional<double> width) const
{
    // A finite default means measureAt is not handed an infinite width.
    const double available = width.value_or(10000);
    const QList<Row> rows = leadingRows(wrapSizes(items, available, measureAt), spacing, available);
    return {std::min(available, widest(rows)), sumHeights(rows, lineSpacing)};
}

QList<QRectF> WrapFlow::place(const QList<QSizeF> &items, const QRectF &bounds) const
{
    const QList<QSizeF> sizes = wrapSizes(items, bounds.width(), measureAt);
    QList<QRectF> frames(items.size());
    double top = bounds.top();
    for (const Row &row : leadingRows(sizes, spacing, bounds.width())) {
        double x = bounds.left();
        for (int i : row.items) {
            // Uses the size the rows were built from; for an item measured again, its original
            // width would overrun the bounds.
            frames[i] = QRectF(QPointF(x, top), sizes[i]);
            x += sizes[i].width() + spacing;
        }
        top += row.height + lineSpacing;
    }
    return frames;
}
