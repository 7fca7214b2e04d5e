#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <array>
#include <optional>

// What the cutting of a line out of a capture needs of its pixels: which
// are ink, and which surface lies under the pointer.
namespace LinePixels {

// A pixel this much darker than the ground is ink; anti-aliased edges of
// small text stay below it, which keeps neighbouring glyphs apart.
constexpr int kInkContrast = 60;

// How many pixels of each grey level the 8-bit grey image holds.
std::array<int, 256> greyCounts(const QImage &luma);

// The surface under the pointer when another one fills most of the
// capture: a window cut by the screen's edge, or a small one on a large dark
// desktop. It is the connected region of one of the commonest greys around
// the pointer that lies on both sides of it, along its row or its column, as
// a page's ground does around a point on it (a desktop beside the page lies
// on one side only; a glyph's closed counter is a region of its own, too
// small to count), and of such regions the one that encloses the point most
// closely (a desktop around a small window lies on both sides of the point
// too, farther out). None when that region is the capture's own commonest
// grey and reaches all of it, or when no region stands out (a picture): the
// capture is then read as a whole, as it stands.
struct Surface
{
    int ground; // its grey level
    QRect rect; // the rectangle its region reaches
};

// `luma`: the capture in 8-bit grey; `whole`: its commonest grey.
std::optional<Surface> surfaceUnder(const QImage &luma, QPointF focus, int whole);

} // namespace LinePixels
