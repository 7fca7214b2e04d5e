#include "lineband.h"
#include "surfaceunder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

using LinePixels::greyCounts;
using LinePixels::kInkContrast;

// Rows this far from a line still find it (the pointer between two lines).
constexpr int kReach = 8;
// Around a point read with the whole capture, half the width and height of
// the part that must hold ink for a line there to hold the point: a couple of
// characters and the gap above or below a line.
constexpr int kPointHalfWidth = 48;
constexpr int kPointHalfHeight = 24;

struct Run
{
    int first; // first row
    int last;  // last row, included
    int height() const { return last - first + 1; }
};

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
        if (const std::optional<LinePixels::Surface> surface =
                LinePixels::surfaceUnder(band.luma, *focus, band.background)) {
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
