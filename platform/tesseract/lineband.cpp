#include "lineband.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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

struct Run
{
    int first; // first row
    int last;  // last row, included
    int height() const { return last - first + 1; }
};

int histogramMode(const QImage &luma)
{
    std::array<int, 256> counts{};
    for (int y = 0; y < luma.height(); ++y) {
        const uchar *row = luma.constScanLine(y);
        for (int x = 0; x < luma.width(); ++x)
            ++counts[row[x]];
    }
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
    return !rule[x] && luma.constScanLine(y)[x] + kInkContrast < background;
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

// The ground of the capture: its commonest grey, or with a focus the
// commonest grey around it. A capture cut by the screen's edge, or one
// beside a large dark desktop, may hold more of the desktop than of the
// window under the pointer: that window's ground, taken for ink, would hide
// its line.
int groundOf(const QImage &luma, std::optional<QPointF> focus)
{
    const int whole = histogramMode(luma);
    if (!focus)
        return whole;
    const QPoint at(int(std::floor(focus->x())), int(std::floor(focus->y())));
    const QRect around = QRect(at.x() - kGroundHalfWidth, at.y() - kGroundHalfHeight, 2 * kGroundHalfWidth + 1,
                               2 * kGroundHalfHeight + 1)
                             .intersected(luma.rect());
    if (around.isEmpty())
        return whole;
    // The capture's ground holds wherever it shows around the pointer too
    // (a line in a window one line high keeps its page); only a grey that
    // is next to absent there is another surface's.
    const QImage part = luma.copy(around);
    qsizetype wholeThere = 0;
    for (int y = 0; y < part.height(); ++y) {
        const uchar *row = part.constScanLine(y);
        wholeThere += std::count(row, row + part.width(), uchar(whole));
    }
    return wholeThere * 4 >= qsizetype(part.width()) * part.height() ? whole : histogramMode(part);
}

// Grey levels, dark text on a light ground; the frame columns marked; the
// runs of rows that hold ink, marks joined to their lines.
QList<Run> measure(const QImage &capture, LineBand &band, std::optional<QPointF> focus = std::nullopt)
{
    band.luma = capture.convertToFormat(QImage::Format_Grayscale8);
    band.background = groundOf(band.luma, focus);
    if (band.background < 128) {
        // Light text on a dark ground is read inverted: faster, and Thai
        // marks survive.
        band.luma.invertPixels();
        band.background = 255 - band.background;
    }
    const int w = band.luma.width();
    const int h = band.luma.height();
    QList<int> columnInk(w, 0);
    for (int y = 0; y < h; ++y) {
        const uchar *row = band.luma.constScanLine(y);
        for (int x = 0; x < w; ++x)
            columnInk[x] += row[x] + kInkContrast < band.background;
    }
    band.rule.resize(w);
    for (int x = 0; x < w; ++x)
        band.rule[x] = columnInk[x] * 10 > h * 6;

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

std::optional<LineBand> LineBand::find(const QImage &capture, QPointF focus, int smallBand, bool closeGaps)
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
    band.pad = std::max(2, band.ink.height() / 3);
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
