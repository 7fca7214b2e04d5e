#include "panelgeometry.h"

#include <algorithm>
#include <cmath>

namespace PanelGeometry {

namespace {
double top(const QRectF &r) { return r.y() + r.height(); }
// How far above a word a panel's bottom edge may be and still sit over it.
constexpr double kWordReach = 40;
// Below this much room on its word's side, a panel keeps its height and the
// screen decides where it goes.
constexpr double kLeastRoom = 60;
}

HeightLimits heightLimits(double visibleHeight, double minPct, double maxPct)
{
    const double pMin = std::clamp(minPct, 0.0, 0.6);
    const double pMax = std::clamp(maxPct, 0.4, 0.98);
    const double maxH = visibleHeight * pMax;
    return {std::min(visibleHeight * pMin, maxH), maxH};
}

double initialHeight(double contentHeight, double strip, const HeightLimits &limits)
{
    return std::clamp(contentHeight + strip, std::min(limits.minHeight, limits.maxHeight), limits.maxHeight);
}

QRectF place(QPointF anchor, QSizeF panel, QRectF visible, double firstScreenHeight,
             std::optional<QRectF> wordRect, double gap)
{
    const double w = panel.width();
    double ph = panel.height();
    double x = anchor.x() - 20;
    if (x + w > visible.right())
        x = visible.right() - w - 8;
    if (x < visible.left())
        x = visible.left() + 8;

    const double P = firstScreenHeight;
    const double vBottom = visible.y();
    const double vTop = top(visible);
    // The panel's top at most `under`, or its bottom at least `over`.
    double under, over;
    if (wordRect && std::abs(P - wordRect->center().y() - anchor.y()) < 80) {
        // Beside the word itself: under its bottom edge, else over its top.
        under = (P - wordRect->bottom()) - 8;
        over = (P - wordRect->top()) + 8;
    } else {
        under = anchor.y() - gap;
        over = anchor.y() + 24;
    }
    double y;
    if (under - ph >= vBottom) {
        y = under - ph;
    } else if (over + ph <= vTop) {
        y = over;
    } else if (under - vBottom >= vTop - over) {
        // Too tall for either side: on the roomier one, as tall as the room
        // there, its content scrolling. Beside the word it would cover the
        // rest of the line the user reads along.
        ph = under - vBottom;
        y = vBottom;
    } else {
        ph = vTop - over;
        y = over;
    }
    return {x, y, w, ph};
}

std::optional<QRectF> fitToContent(const FitInput &in)
{
    double h = std::max(in.fitting.height(), in.shownHeight) + in.strip;
    h = std::clamp(h, in.limits.minHeight, std::max(in.limits.minHeight, in.limits.maxHeight));
    h = std::max(h, in.least);
    double w = in.fitting.width() + in.scroller;
    if (std::abs(w - in.frame.width()) < 2)
        w = in.frame.width();
    if (std::abs(h - in.frame.height()) < 2 && std::abs(w - in.frame.width()) < 2)
        return std::nullopt;

    const bool acrossWord =
        in.word && in.frame.right() > in.word->left() && in.frame.left() < in.word->right();
    const bool aboveWord = acrossWord && in.frame.y() >= top(*in.word) - 1;
    const bool belowWord = acrossWord && !aboveWord && top(in.frame) <= in.word->y() + 1;
    // Over the word: its bottom edge just above the word's top, across it.
    const bool overWord = aboveWord && in.frame.y() - top(*in.word) < kWordReach;
    double y = overWord ? in.frame.y() : top(in.frame) - h; // the edge by the word stays
    double x = in.frame.x();
    if (in.visible) {
        const QRectF &v = *in.visible;
        // Within the screen, and on its side of its word when it has one.
        double floor = v.y();
        double ceiling = top(v);
        if (aboveWord || belowWord) {
            const double f = aboveWord ? std::max(floor, std::min(in.frame.y(), top(*in.word))) : floor;
            const double c = belowWord ? std::min(ceiling, std::max(top(in.frame), in.word->y())) : ceiling;
            if (c - f >= std::max(kLeastRoom, in.least)) {
                floor = f;
                ceiling = c;
                if (h > c - f) {
                    h = c - f;
                    y = f;
                }
            }
        }
        if (y < floor)
            y = floor;
        if (y + h > ceiling)
            y = std::max(floor, ceiling - h);
        if (x + w > v.right())
            x = std::max(v.left(), v.right() - w - 8);
    }
    return QRectF(x, y, w, h);
}

QRectF toWindow(const QRectF &r, double firstScreenHeight)
{
    return QRectF(r.x(), firstScreenHeight - (r.y() + r.height()), r.width(), r.height());
}

QRectF fromWindow(const QRectF &r, double firstScreenHeight)
{
    return toWindow(r, firstScreenHeight); // the flip is its own inverse
}

QPointF pointFromWindow(QPointF p, double firstScreenHeight)
{
    return {p.x(), firstScreenHeight - p.y()};
}

}
