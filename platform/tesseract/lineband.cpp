#include "lineband.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// A pixel this much darker than the ground is ink; anti-aliased edges of
// small text stay below it, which keeps neighbouring glyphs apart.
constexpr int kInkContrast = 60;
// Rows this far from a line still find it (the pointer between two lines).
constexpr int kReach = 8;
// Half the width and height of the part around the pointer whose commonest
// grey is the ground: a few characters of a line and the gaps above and
// below it.
constexpr int kGroundHalfWidth = 120;
constexpr int kGroundHalfHeight = 30;
// Around a point read with the whole capture, half the width and height of
// the part that must hold ink for a line there to hold the point: a couple of
// characters and the gap above or below a line.
constexpr int kPointHalfWidth = 48;
constexpr int kPointHalfHeight = 24;
// Greys this close to the ground are still the page: its own shading and the
// faintest edges of its glyphs, never another window's ground.
constexpr int kSurfaceShade = kInkContrast / 3;
// A page's ground fills at least one in so many pixels of the pointer's
// surroundings: around the first character of a terminal one line high,
// its ground fills little more than a sixth of them, its glyphs and the
// desktop above, below and beside it the rest.
constexpr int kSurfaceShare = 8;

struct Run
{
    int first; // first row
    int last;  // last row, included
    int height() const { return last - first + 1; }
};

std::array<int, 256> greyCounts(const QImage &luma)
{
    std::array<int, 256> counts{};
    for (int y = 0; y < luma.height(); ++y) {
        const uchar *row = luma.constScanLine(y);
        for (int x = 0; x < luma.width(); ++x)
            ++counts[row[x]];
    }
    return counts;
}

int histogramMode(const QImage &luma)
{
    const std::array<int, 256> counts = greyCounts(luma);
    return int(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

// Thin rows of marks (dots, accents, Thai vowels and tones) join the line
// they belong to instead of standing as lines of their own.
QList<Run> mergeMarks(QList<Run> runs)
{
    bool merged = true;
    while (merged && runs.size() > 1) {
        merged = false;
        for (qsizetype i = 0; i + 1 < runs.size(); ++i) {
            Run &a = runs[i];
            const Run &b = runs[i + 1];
            const int gap = b.first - a.last - 1;
            const int taller = std::max(a.height(), b.height());
            const int shorter = std::min(a.height(), b.height());
            const bool touching = gap <= 1;
            const bool mark = shorter * 5 <= taller * 2 && gap * 20 <= taller * 7;
            if (touching || mark) {
                a.last = b.last;
                runs.removeAt(i + 1);
                merged = true;
                break;
            }
        }
    }
    return runs;
}

} // namespace

bool LineBand::isInk(int x, int y) const
{
    return !rule[x] && !ruleRows[y] && luma.constScanLine(y)[x] + kInkContrast < background;
}

QPointF LineBand::toCapture(QPointF p) const
{
    double x = p.x() / upscale - pad;
    if (columns.isEmpty())
        x += ink.left();
    else if (x < 0)
        x += columns.first();
    else if (x >= columns.size())
        x = columns.last() + 1 + (x - columns.size());
    else {
        const int i = int(std::floor(x));
        x = columns[i] + (x - i);
    }
    return {x, p.y() / upscale - pad + ink.top()};
}

QList<std::pair<int, int>> LineBand::inkColumns() const
{
    QList<std::pair<int, int>> out;
    int start = -1;
    for (int x = ink.left(); x <= ink.right() + 1; ++x) {
        bool any = false;
        if (x <= ink.right())
            for (int y = ink.top(); y <= ink.bottom() && !any; ++y)
                any = isInk(x, y);
        if (any && start < 0)
            start = x;
        else if (!any && start >= 0) {
            out.append({start, x});
            start = -1;
        }
    }
    return out;
}

namespace {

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
    int ground;
    QRect rect;
};

// Up to three greys, the commonest first, each far enough from the ones
// before to be another surface rather than a shade of one.
QList<int> commonGreys(const std::array<int, 256> &counts)
{
    std::array<int, 256> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return counts[a] > counts[b]; });
    QList<int> greys;
    for (const int grey : order) {
        if (counts[grey] == 0 || greys.size() == 3)
            break;
        if (std::none_of(greys.begin(), greys.end(), [&](int g) { return std::abs(g - grey) < kInkContrast; }))
            greys << grey;
    }
    return greys;
}

// The connected regions of one grey (give or take its shade) within `clip`,
// flooded from the seeds given: how many of each region's pixels lie in
// `around`, and the rectangle each reaches. `region` holds each pixel's
// region, -1 for none.
struct Regions
{
    std::vector<int> region;
    QList<qsizetype> inAround;
    QList<QRect> reach;
};

Regions floodFrom(const QImage &luma, int ground, const QRect &around, const QList<QPoint> &seeds, const QRect &clip)
{
    const int w = luma.width();
    std::array<bool, 256> isGround{};
    for (int g = 0; g < 256; ++g)
        isGround[g] = std::abs(g - ground) <= kSurfaceShade;
    const auto groundAt = [&](int x, int y) { return isGround[luma.constScanLine(y)[x]]; };
    Regions out;
    out.region.assign(std::size_t(w) * luma.height(), -1);
    std::vector<QPoint> queue;
    for (const QPoint &seed : seeds) {
        if (out.region[std::size_t(seed.y()) * w + seed.x()] >= 0 || !groundAt(seed.x(), seed.y()))
            continue;
        const int id = int(out.inAround.size());
        qsizetype inAround = 0;
        int left = seed.x(), right = seed.x(), top = seed.y(), bottom = seed.y();
        out.region[std::size_t(seed.y()) * w + seed.x()] = id;
        queue.assign(1, seed);
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const QPoint p = queue[i];
            inAround += around.contains(p);
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
            const QPoint next[] = {{p.x() - 1, p.y()}, {p.x() + 1, p.y()}, {p.x(), p.y() - 1}, {p.x(), p.y() + 1}};
            for (const QPoint &n : next) {
                if (!clip.contains(n))
                    continue;
                int &r = out.region[std::size_t(n.y()) * w + n.x()];
                if (r < 0 && groundAt(n.x(), n.y())) {
                    r = id;
                    queue.push_back(n);
                }
            }
        }
        out.inAround << inAround;
        out.reach << QRect(QPoint(left, top), QPoint(right, bottom));
    }
    return out;
}

// The pixels of the point's row and column within `clip`: only a region
// that meets them can lie on both sides of the point.
QList<QPoint> rowAndColumn(QPoint at, const QRect &clip)
{
    QList<QPoint> seeds;
    for (int x = clip.left(); x <= clip.right(); ++x)
        seeds << QPoint(x, at.y());
    for (int y = clip.top(); y <= clip.bottom(); ++y)
        seeds << QPoint(at.x(), y);
    return seeds;
}

// How closely each region encloses the point, along its row or its column
// within `clip`: the farther of its nearest pixels on the two sides, the
// nearer of the two directions; -1 for a region that does not lie on both
// sides of the point either way.
QList<int> enclosing(const Regions &regions, int width, QPoint at, const QRect &clip)
{
    const qsizetype n = regions.inAround.size();
    QList<int> before(n, -1), after(n, -1), above(n, -1), below(n, -1);
    for (int x = clip.left(); x <= clip.right(); ++x)
        if (const int r = regions.region[std::size_t(at.y()) * width + x]; r >= 0 && x != at.x()) {
            if (x < at.x())
                before[r] = at.x() - x;
            else if (after[r] < 0)
                after[r] = x - at.x();
        }
    for (int y = clip.top(); y <= clip.bottom(); ++y)
        if (const int r = regions.region[std::size_t(y) * width + at.x()]; r >= 0 && y != at.y()) {
            if (y < at.y())
                above[r] = at.y() - y;
            else if (below[r] < 0)
                below[r] = y - at.y();
        }
    QList<int> out(n, -1);
    for (qsizetype id = 0; id < n; ++id) {
        if (before[id] >= 0 && after[id] >= 0)
            out[id] = std::max(before[id], after[id]);
        if (above[id] >= 0 && below[id] >= 0) {
            const int across = std::max(above[id], below[id]);
            out[id] = out[id] < 0 ? across : std::min(out[id], across);
        }
    }
    return out;
}

std::optional<Surface> surfaceUnder(const QImage &luma, QPointF focus, int whole)
{
    const QPoint at(int(std::floor(focus.x())), int(std::floor(focus.y())));
    const QRect around = QRect(at.x() - kGroundHalfWidth, at.y() - kGroundHalfHeight, 2 * kGroundHalfWidth + 1,
                               2 * kGroundHalfHeight + 1)
                             .intersected(luma.rect());
    if (around.isEmpty())
        return std::nullopt;
    // A point beyond the capture has no sides: the commonest grey's largest
    // region stands.
    const bool inside = luma.rect().contains(at);
    const std::array<int, 256> counts = greyCounts(luma.copy(around));
    const QList<int> greys = commonGreys(counts);
    const qsizetype aroundArea = qsizetype(around.width()) * around.height();

    // No region of a grey can hold more of the surroundings than the
    // grey's own pixels there.
    const auto most = [&](int ground) {
        qsizetype n = 0;
        for (int g = std::max(0, ground - kSurfaceShade); g <= std::min(255, ground + kSurfaceShade); ++g)
            n += counts[g];
        return n;
    };
    const auto likeWhole = [&](int ground) { return std::abs(ground - whole) < kInkContrast; };
    if (inside) {
        // The usual page: a region of the capture's own ground surrounds
        // the point within its surroundings, outweighs whatever any other
        // grey could hold there, and no region of another grey there
        // encloses the point more closely (a one-line terminal on a dark
        // desktop: the desktop above and below it outweighs the terminal's
        // own ground, which lies nearer around the glyphs). No other region
        // can win, and the capture stands as it is, without flooding the
        // whole page.
        qsizetype others = 0;
        int closestOther = -1;
        for (const int ground : greys) {
            if (likeWhole(ground))
                continue;
            others = std::max(others, most(ground));
            if (most(ground) * kSurfaceShare < aroundArea)
                continue;
            const Regions near = floodFrom(luma, ground, around, rowAndColumn(at, around), around);
            const QList<int> spans = enclosing(near, luma.width(), at, around);
            for (qsizetype id = 0; id < spans.size(); ++id)
                if (spans[id] >= 0 && near.inAround[id] * kSurfaceShare >= aroundArea &&
                    (closestOther < 0 || spans[id] < closestOther))
                    closestOther = spans[id];
        }
        for (const int ground : greys) {
            if (!likeWhole(ground) || most(ground) <= others)
                continue;
            const Regions near = floodFrom(luma, ground, around, rowAndColumn(at, around), around);
            const QList<int> spans = enclosing(near, luma.width(), at, around);
            for (qsizetype id = 0; id < spans.size(); ++id)
                if (spans[id] >= 0 && near.inAround[id] > others && (closestOther < 0 || spans[id] <= closestOther))
                    return std::nullopt;
        }
    }

    // A region that lies on both sides of the point meets its row or
    // column: inside, the flood starts there, not from every pixel around.
    QList<QPoint> seeds;
    if (inside) {
        seeds = rowAndColumn(at, luma.rect());
    } else {
        for (int sy = around.top(); sy <= around.bottom(); ++sy)
            for (int sx = around.left(); sx <= around.right(); ++sx)
                seeds << QPoint(sx, sy);
    }
    // A page shows between its lines and glyphs over a good part of the
    // pointer's surroundings; a picture's shades break into small regions.
    // Of the regions that do, the one that encloses the point most closely
    // is the surface under it: a small window on a dark desktop lies on both
    // sides of the point, and so does the desktop, around the window.
    qsizetype bestCount = 0;
    int bestSpan = -1;
    std::optional<Surface> best;
    for (const int ground : inside ? greys : greys.first(1)) {
        // A grey that could not hold such a region is not flooded.
        if (most(ground) * kSurfaceShare < aroundArea)
            continue;
        const Regions regions = floodFrom(luma, ground, around, seeds, luma.rect());
        const QList<int> spans = inside ? enclosing(regions, luma.width(), at, luma.rect())
                                        : QList<int>(regions.inAround.size(), 0);
        for (qsizetype id = 0; id < spans.size(); ++id) {
            if (spans[id] < 0 || regions.inAround[id] * kSurfaceShare < aroundArea)
                continue;
            const bool closer = bestSpan < 0 || spans[id] < bestSpan ||
                                (spans[id] == bestSpan && regions.inAround[id] > bestCount);
            if (closer) {
                bestSpan = spans[id];
                bestCount = regions.inAround[id];
                best = Surface{ground, regions.reach[id]};
            }
        }
    }
    if (!best)
        return std::nullopt;
    // The capture's own ground reaching all of it leaves nothing to paint
    // over. Reaching only part of it, the commonest grey is still one
    // window among others: a label on the desktop that fills the rest of
    // a band cut below a line is painted over as well, or its dark rows
    // and the glyphs' strokes above them make columns look like frames.
    if (likeWhole(best->ground) && best->rect == luma.rect())
        return std::nullopt;
    return best;
}

// A terminal's block cursor stands after the line's last character: a solid
// rectangle of ink a cell wide and a line high (its outline when the
// terminal has not the focus), which the recognisers read as a character of
// their script (量, 国, 目 after 。) and join to the word before it (上海
// read as 海量), or which turns a Chinese model to the other script. No
// glyph of text is a solid block that large, or a cell's outline, alone on
// its line: each such block is painted over with the ground.
void eraseCursorBlocks(QImage &luma, int background)
{
    const int w = luma.width();
    const int h = luma.height();
    const auto ink = [&](int x, int y) { return luma.constScanLine(y)[x] + kInkContrast < background; };
    // The runs of ink down each column tall enough to be a block, as
    // (first row, last row): a dark region above may stand in the same
    // columns.
    constexpr int kTallest = 10; // a cursor beside 10 px glyphs is taller
    using Span = std::pair<int, int>;
    QList<QList<Span>> runs(w);
    for (int x = 0; x < w; ++x) {
        int from = -1;
        for (int y = 0; y <= h; ++y) {
            const bool on = y < h && ink(x, y);
            if (on && from < 0)
                from = y;
            else if (!on && from >= 0) {
                if (y - from >= kTallest)
                    runs[x] << Span{from, y - 1};
                from = -1;
            }
        }
    }
    // The end of the group of columns from `x` on that hold the run.
    const auto groupEnd = [&](int x, const Span &run) {
        int end = x + 1;
        while (end < w && runs[end].contains(run))
            ++end;
        return end;
    };
    QList<QRect> blocks;
    for (int x = 0; x < w; ++x) {
        for (const Span &run : std::as_const(runs[x])) {
            if (x > 0 && runs[x - 1].contains(run))
                continue; // a group's first column has been seen
            int end = groupEnd(x, run);
            const auto [top, bottom] = run;
            const int height = bottom - top + 1;
            bool block = end - x >= 4 && (end - x) * 3 >= height;
            if (!block && end - x <= 2) {
                // An unfocused terminal draws its cursor as the cell's
                // outline: the same stroke again a few columns on, the
                // columns between inked at its top and bottom rows only.
                // Taller than wide, as a cell is (a glyph's square, 口, is
                // not).
                int next = end;
                while (next < w && next - x < height && !runs[next].contains(run))
                    ++next;
                if (next < w && runs[next].contains(run) && groupEnd(next, run) - next <= 2) {
                    const int outer = groupEnd(next, run);
                    block = outer - x >= 4 && 10 * height >= 14 * (outer - x);
                    for (int c = end; c < next && block; ++c) {
                        block = ink(c, top) && ink(c, bottom);
                        for (int y = top + 2; y <= bottom - 2 && block; ++y)
                            block = !ink(c, y);
                    }
                    if (block)
                        end = outer;
                }
            }
            // Nothing touches it: not the stem of a larger glyph, nor a dark
            // region's edge.
            for (int y = top; y <= bottom && block; ++y)
                block = (x == 0 || !ink(x - 1, y)) && (end == w || !ink(end, y));
            for (int bx = x; bx < end && block; ++bx)
                block = (top == 0 || !ink(bx, top - 1)) && (bottom == h - 1 || !ink(bx, bottom + 1));
            if (block)
                blocks << QRect(x, top, end - x, height);
        }
    }
    // Blocks in a row of their like are a line's glyphs (a row of ■, bars
    // drawn for letters); a cursor is the only one on its line.
    for (const QRect &block : std::as_const(blocks)) {
        const bool only = std::none_of(blocks.cbegin(), blocks.cend(), [&block](const QRect &other) {
            return other != block && other.top() <= block.bottom() && other.bottom() >= block.top();
        });
        if (only)
            for (int y = block.top(); y <= block.bottom(); ++y)
                std::fill_n(luma.scanLine(y) + block.left(), block.width(), uchar(background));
    }
}

// Grey levels, dark text on a light ground; the frame columns marked; the
// runs of rows that hold ink, marks joined to their lines.
QList<Run> measure(const QImage &capture, LineBand &band, std::optional<QPointF> focus = std::nullopt)
{
    band.luma = capture.convertToFormat(QImage::Format_Grayscale8);
    band.background = histogramMode(band.luma);
    if (focus) {
        if (const std::optional<Surface> surface = surfaceUnder(band.luma, *focus, band.background)) {
            // What lies beyond the surface is another window or the
            // desktop: it is neither this page's ink nor its frame.
            band.background = surface->ground;
            for (int y = 0; y < band.luma.height(); ++y) {
                uchar *row = band.luma.scanLine(y);
                for (int x = 0; x < band.luma.width(); ++x)
                    if (!surface->rect.contains(x, y))
                        row[x] = uchar(band.background);
            }
        }
    }
    if (band.background < 128) {
        // Light text on a dark ground is read inverted: faster, and Thai
        // marks survive.
        band.luma.invertPixels();
        band.background = 255 - band.background;
    }
    eraseCursorBlocks(band.luma, band.background);
    const int w = band.luma.width();
    const int h = band.luma.height();
    QList<int> columnInk(w, 0);
    for (int y = 0; y < h; ++y) {
        const uchar *row = band.luma.constScanLine(y);
        for (int x = 0; x < w; ++x)
            columnInk[x] += row[x] + kInkContrast < band.background;
    }
    band.rule.resize(w);
    int textColumns = 0;
    for (int x = 0; x < w; ++x) {
        band.rule[x] = columnInk[x] * 10 > h * 6;
        textColumns += !band.rule[x];
    }
    // A row inked without a break across nearly the whole width is a
    // window's edge or a frame line (a terminal's border at the screen's
    // top, just above its first line), never a line of text: the strokes of
    // a line of glyphs, however dense (上很 side by side), break between
    // the glyphs.
    band.ruleRows = QList<bool>(h, false);
    for (int y = 0; y < h; ++y) {
        const uchar *row = band.luma.constScanLine(y);
        int unbroken = 0, longest = 0;
        for (int x = 0; x < w; ++x) {
            if (band.rule[x])
                continue;
            unbroken = row[x] + kInkContrast < band.background ? unbroken + 1 : 0;
            longest = std::max(longest, unbroken);
        }
        band.ruleRows[y] = textColumns > 0 && longest * 10 >= textColumns * 9;
    }

    QList<Run> runs;
    int start = -1;
    for (int y = 0; y <= h; ++y) {
        bool any = false;
        if (y < h)
            for (int x = 0; x < w && !any; ++x)
                any = band.isInk(x, y);
        if (any && start < 0)
            start = y;
        else if (!any && start >= 0) {
            runs.append({start, y - 1});
            start = -1;
        }
    }
    return mergeMarks(runs);
}

// The band's columns with each blank run wider than half its height cut
// down to a quarter of it, half kept at each side so that a box edge in the
// gap maps back near its glyph. Glyphs keep their own inner gaps, which stay
// under half the height; empty when nothing was narrowed.
QList<int> narrowedColumns(const LineBand &band)
{
    const int wide = std::max(4, band.ink.height() / 2);
    const int keep = std::max(2, band.ink.height() / 4);
    QList<int> kept;
    bool narrowed = false;
    int blankFrom = -1;
    for (int x = band.ink.left(); x <= band.ink.right() + 1; ++x) {
        bool ink = x > band.ink.right();
        for (int y = band.ink.top(); y <= band.ink.bottom() && !ink; ++y)
            ink = band.isInk(x, y);
        if (!ink) {
            if (blankFrom < 0)
                blankFrom = x;
            continue;
        }
        if (blankFrom >= 0) {
            const int length = x - blankFrom;
            if (length > wide) {
                for (int i = 0; i < (keep + 1) / 2; ++i)
                    kept << blankFrom + i;
                for (int i = keep / 2; i > 0; --i)
                    kept << x - i;
                narrowed = true;
            } else {
                for (int b = blankFrom; b < x; ++b)
                    kept << b;
            }
            blankFrom = -1;
        }
        if (x <= band.ink.right())
            kept << x;
    }
    return narrowed ? kept : QList<int>();
}

} // namespace

std::optional<LineBand> LineBand::find(const QImage &capture, QPointF focus, int smallBand, bool closeGaps,
                                       BandMargin margin)
{
    if (capture.isNull() || capture.width() < 2 || capture.height() < 2)
        return std::nullopt;
    LineBand band;
    const QList<Run> runs = measure(capture, band, focus);
    if (runs.isEmpty())
        return std::nullopt;
    const int w = band.luma.width();
    const int h = band.luma.height();

    const int fy = std::clamp(int(std::floor(focus.y())), 0, h - 1);
    std::optional<Run> chosen;
    int best = 0;
    for (const Run &r : runs) {
        const int distance = fy < r.first ? r.first - fy : fy > r.last ? fy - r.last : 0;
        const int reach = std::max(kReach, r.height() / 2);
        if (distance <= reach && (!chosen || distance < best)) {
            chosen = r;
            best = distance;
        }
    }
    if (!chosen)
        return std::nullopt;

    if (chosen->height() * 10 > h * 6) {
        // No lines to be told apart: text over a picture, or a block of
        // glyphs taller than the capture. Read the whole capture.
        band.wholeCapture = true;
        band.ink = QRect(0, 0, w, h);
        band.prepared = band.luma;
        return band;
    }

    int left = w, right = -1;
    for (int y = chosen->first; y <= chosen->last; ++y)
        for (int x = 0; x < w; ++x)
            if (band.isInk(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    band.ink = QRect(QPoint(left, chosen->first), QPoint(right, chosen->last));
    band.pad = std::max(2, band.ink.height() / (margin == BandMargin::halfOfHeight ? 2 : 3));
    if (closeGaps)
        band.columns = narrowedColumns(band);
    const int cutWidth = band.columns.isEmpty() ? band.ink.width() : int(band.columns.size());
    QImage padded(cutWidth + 2 * band.pad, band.ink.height() + 2 * band.pad, QImage::Format_Grayscale8);
    padded.fill(uchar(band.background));
    for (int y = 0; y < band.ink.height(); ++y)
        for (int x = 0; x < cutWidth; ++x) {
            const int from = band.columns.isEmpty() ? band.ink.left() + x : band.columns[x];
            if (!band.rule[from])
                padded.scanLine(band.pad + y)[band.pad + x] = band.luma.constScanLine(band.ink.top() + y)[from];
        }
    if (band.ink.height() < smallBand) {
        band.upscale = 2;
        padded = padded.scaled(padded.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    band.prepared = padded;
    return band;
}

bool LineBand::reachesPoint(const QImage &capture, QPointF focus)
{
    const std::optional<LineBand> band = find(capture, focus);
    if (!band)
        return false;
    const int fx = int(std::floor(focus.x()));
    if (!band->wholeCapture) {
        // A read line's boxes stay within its padded band: the hit test asks
        // for the point within a few pixels of them.
        const int reach = band->pad + kReach;
        return fx >= band->ink.left() - reach && fx <= band->ink.right() + reach;
    }
    const int fy = int(std::floor(focus.y()));
    const QRect around = QRect(fx - kPointHalfWidth, fy - kPointHalfHeight, 2 * kPointHalfWidth + 1,
                               2 * kPointHalfHeight + 1)
                             .intersected(band->luma.rect());
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (band->isInk(x, y))
                return true;
    return false;
}

std::optional<LineBand> LineBand::whole(const QImage &capture, int smallText)
{
    if (capture.isNull() || capture.width() < 2 || capture.height() < 2)
        return std::nullopt;
    LineBand band;
    QList<Run> runs = measure(capture, band);
    if (runs.isEmpty())
        return std::nullopt;
    band.wholeCapture = true;
    band.ink = QRect(0, 0, band.luma.width(), band.luma.height());
    band.prepared = band.luma;
    // The typical line decides: a stray tall picture or a thin rule does not.
    std::sort(runs.begin(), runs.end(), [](const Run &a, const Run &b) { return a.height() < b.height(); });
    if (runs.at(runs.size() / 2).height() < smallText) {
        band.upscale = 2;
        band.prepared = band.luma.scaled(band.luma.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return band;
}
