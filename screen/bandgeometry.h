#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// Every frame calculation of the subtitle band, in desktop coordinates
// (pixels, origin at the top-left of the first screen, y downwards), the
// space Qt places windows in. The band's rules speak of its bottom edge
// (it sits on the subtitles and keeps that edge when it changes height), so
// each rule below names the edge it keeps. Pure functions, any thread.
namespace BandGeometry {

constexpr int kMinWidth = 80;
constexpr int kMinHeight = 28;
constexpr int kEdge = 9;          // width of the resize edges
constexpr int kClickSlop = 3;     // a press moving less than this in both directions is a click
constexpr int kDefaultHeight = 96;

enum class Mode { None, Move, Left, Right, Top, Bottom };

// Fits `frame` on the display whose whole area is `display`: at least
// 80 × 28, at most the display's width and half its height, inside it.
QRect clampFrame(const QRect &display, const QRect &frame);
// A first frame on a display with the usable area `visible`: 0.7 of its
// width, centred, 96 high, its bottom 6 % of the height above the bottom.
QRect defaultFrame(const QRect &visible);
// A stored frame worth restoring: wider than 40 and taller than 20.
bool usableStoredFrame(const QRect &frame);

// The ready-made sizes of the band's menu, by tag: 11 and 12 span the whole
// width, 1 and 2 take 0.62 of it; 1 and 11 are one line (58 high), 2 and 12
// two lines (104). Centred on `display`, bottom edge kept, then clamped.
QRect presetFrame(int tag, const QRect &display, const QRect &current);

// What a press at `p` (inside a band of `size`) does.
Mode hitMode(QPoint p, QSize size);

// The frame after the pointer moved by `delta` since the press on a band of
// frame `start` in `mode`. The left and bottom edges stop when the band is
// 80 wide or 28 high; the right and top edges cannot shrink it further.
// Not clamped to the display: the user may push the band past its edge.
QRect dragFrame(Mode mode, const QRect &start, QPoint delta);
// True once the pointer moved far enough for a press to be a drag.
bool isDrag(QPoint delta);

// The key of the band's frame on a display: "bandFrame.", its name, ".",
// width "x" height. Characters the preference store cannot keep in a key
// as they are ("/", "%", control characters) are escaped as %XX, so two
// names never share a key.
QString frameKey(const QString &screenName, QSize screenSize);

// The stored form of a frame, "{{x, y}, {w, h}}"; a string that does not
// parse gives an invalid rectangle.
QString frameToString(const QRect &frame);
QRect frameFromString(const QString &text);

// Where the sentence bubble of a read opens: 40 right of the band's left
// edge, 12 above its top.
QPoint readAnchor(const QRect &frame);

} // namespace BandGeometry
