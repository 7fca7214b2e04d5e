#pragma once

#include <QList>

// The widths of a table's columns for the room its view has, where one
// column (`stretch`) takes what the others leave. Each column has an ideal
// width and a least one (its title whole). While the ideal widths all fit
// beside the stretching column's least width, every other column has its
// ideal; with less room, they all give up the same share of what they have
// above their least widths, down to those. The stretching column's entry is
// what is left, never less than its least width (the view then scrolls).
// `ideal` and `least` have one entry per column, each least at most its ideal.
QList<int> fitColumns(const QList<int> &ideal, const QList<int> &least, int stretch, int room);
