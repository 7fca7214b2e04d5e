#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

// Where a bubble panel goes and how tall it may be, in desktop points with
// the origin at the BOTTOM left of the first screen and y growing upwards:
// a rectangle's y() is its bottom edge and y() + height() its top edge.
// The window code converts once, with `toWindow` and `fromWindow`.
namespace PanelGeometry {

struct HeightLimits
{
    double minHeight = 0;
    double maxHeight = 700;
};

// The limits for a visible frame `visibleHeight` high and the user's
// percentages; a minimum above the maximum gives way to it.
HeightLimits heightLimits(double visibleHeight, double minPct, double maxPct);
// The first height: content height plus the top strip, within the limits.
double initialHeight(double contentHeight, double strip, const HeightLimits &limits);

// The panel's frame. `anchor` is where the word was read;
// `firstScreenHeight` the height of the first screen; `wordRect` the last
// word read, in top-left-origin coordinates; `gap` the distance between the
// anchor and the panel's top when it goes below. The panel goes below the
// word, else above it; one taller than the room on either side goes on the
// roomier side, as tall as the room there (its content scrolls): never over
// the word, nor over the rest of its line.
QRectF place(QPointF anchor, QSizeF panel, QRectF visible, double firstScreenHeight,
             std::optional<QRectF> wordRect, double gap);

struct FitInput
{
    QRectF frame;              // current frame
    QSizeF fitting;            // the content's fitting size
    double shownHeight = 0;    // last height the displayed content reported
    double strip = 0;          // the top strip
    HeightLimits limits;
    double scroller = 0;       // room for a scroll bar beside the content
    double least = 0;          // the window's own least height: never made shorter
    std::optional<QRectF> visible; // the visible frame of the panel's screen
    std::optional<QRectF> word;    // the word the panel describes, when known
};
// The new frame with the top edge kept, or none when the change is under
// 2 points both ways. A panel that sits over its word keeps its bottom edge
// instead: it grows away from the word, never over it. One under or over its
// word is never pushed across it to stay on the screen: it is shortened to
// the room on its side instead. The frame is never shorter than `least`:
// the window system would keep its top edge and lengthen it downwards,
// over a word it sits above.
std::optional<QRectF> fitToContent(const FitInput &in);

// Conversions between these coordinates and the window system's (origin top
// left, y down); `firstScreenHeight` is the height of the first screen.
QRectF toWindow(const QRectF &r, double firstScreenHeight);
QRectF fromWindow(const QRectF &r, double firstScreenHeight);
QPointF pointFromWindow(QPointF p, double firstScreenHeight);

}
