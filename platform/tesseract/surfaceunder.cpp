#include "surfaceunder.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace LinePixels {

namespace {

// Half the width and height of the part around the pointer whose commonest
// grey is the ground: a few characters of a line and the gaps above and
// below it.
constexpr int kGroundHalfWidth = 120;
constexpr int kGroundHalfHeight = 30;
// Greys this close to the ground are still the page: its own shading and the
// faintest edges of its glyphs, never another window's ground.
constexpr int kSurfaceShade = kInkContrast / 3;
// A page's ground fills at least one in so many pixels of the pointer's
// surroundings: around the first character of a terminal one line high,
// its ground fills little more than a sixth of them, its glyphs and the
// desktop above, below and beside it the rest.
constexpr int kSurfaceShare = 8;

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

} // namespace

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

} // namespace LinePixels
