#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a small card of the bubble opens beside the thing it tells of (a
// tapped character, a hovered word, a selection's chip), in the window
// system's coordinates (origin top left, y down).
namespace PopoverPlacement {

// The card's top-left corner: under `anchor`, its left edge on the anchor's,
// `gap` apart; over it when there is no room below; moved along the screen's
// edge only as far as it must to stay inside `available`, so that it still
// meets the anchor's column. An anchor off the screen is first brought onto
// its nearest edge.
QPoint place(const QRect &anchor, const QSize &card, const QRect &available, int gap = 4);

} // namespace PopoverPlacement
