#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <optional>

// The arithmetic of the bubble's wrapping layouts: small views (buttons,
// chips, words, segment labels) wrapped into as many rows as the width needs.
// Each takes the items' sizes; `width` is the proposed width (none: unbounded).
// `place` gives each item's frame inside `bounds` (its top-left corner and the
// size it is offered).

// Rows filled from the leading edge; items top-aligned in their row.
struct FlowLayout
{
    double spacing = 8;
    QSizeF sizeThatFits(const QList<QSizeF> &items, std::optional<double> width) const;
    QList<QRectF> place(const QList<QSizeF> &items, const QRectF &bounds) const;
};

// Rows aligned on the trailing edge and filled from the last item backwards;
// items centred in their row. Rows are stacked so that the items keep their
// reading order from top to bottom: the shorter row, holding the first items,
// is on top.
struct TrailingFlow
{
    double spacing = 8;
    QSizeF sizeThatFits(const QList<QSizeF> &items, std::optional<double> width) const;
    QList<QRectF> place(const QList<QSizeF> &items, const QRectF &bounds) const;
    // Rows of item indexes, top row first.
    QList<QList<int>> rows(const QList<QSizeF> &items, double width) const;
};

// Segment labels separated by thin dividers (items at most 4 wide); a divider
// where a line breaks is dropped and placed with the zero size.
struct SegFlow
{
    static constexpr double dividerWidth = 4.0;
    QSizeF sizeThatFits(const QList<QSizeF> &items, std::optional<double> width) const;
    QList<QRectF> place(const QList<QSizeF> &items, const QRectF &bounds) const;
    // Which items are dropped dividers at this width.
    QList<bool> hidden(const QList<QSizeF> &items, double width) const;
};

// Rows from the leading edge with separate gaps between items and rows; an
// item wider than the width is measured again at the width (`measureAt`) and
// wraps inside itself. An unbounded proposal breaks rows at 10000.
struct WrapFlow
{
    double spacing = 8;
    double lineSpacing = 8;
    // The size of item `index` when offered `width`; none: items keep their size.
    std::function<QSizeF(int index, double width)> measureAt;
    QSizeF sizeThatFits(const QList<QSizeF> &items, std::optional<double> width) const;
    QList<QRectF> place(const QList<QSizeF> &items, const QRectF &bounds) const;
};
