#include "panelgeometry.h"

#include <algorithm>
#include <cmath>

namespace PanelGeometry {

namespace {
double top(const QRectF &r) { return r.y() + r.height(); }
// How far above a word a panel's bottom edge may be and still sit over it.
constexpr double kWordReach = 40;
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

QPointF place(QPointF anchor, QSizeF panel, QRectF visible, double firstScreenHeight,
              std::optional<QRectF> wordRect, double gap)
{
    const double w = panel.width();
    const double ph = panel.height();
    double x = anchor.x() - 20;
    if (x + w > visible.right())
        x = visible.right() - w - 8;
    if (x < visible.left())
        x = visible.left() + 8;

    const double P = firstScreenHeight;
    const double vBottom = visible.y();
    const double vTop = top(visible);
    double y;
    if (wordRect && std::abs(P - wordRect->center().y() - anchor.y()) < 80) {
        // Beside the word itself: under its bottom edge, else over its top.
        y = (P - wordRect->bottom()) - 8 - ph;
        if (y < vBottom) {
            y = (P - wordRect->top()) + 8;
            if (y + ph > vTop)
                y = vBottom;
        }
    } else {
        y = anchor.y() - gap - ph;
        if (y < vBottom) {
            y = anchor.y() + 24;
            if (y + ph > vTop)
                y = vBottom;
        }
    }
    return {x, y};
}

std::optional<QRectF> fitToContent(const FitInput &in)
{
    double h = std::max(in.fitting.height(), in.shownHeight) + in.strip;
    h = std::clamp(h, in.limits.minHeight, std::max(in.limits.minHeight, in.limits.maxHeight));
    double w = in.fitting.width() + in.scroller;
    if (std::abs(w - in.frame.width()) < 2)
        w = in.frame.width();
    if (std::abs(h - in.frame.height()) < 2 && std::abs(w - in.frame.width()) < 2)
        return std::nullopt;

    // Over the word: its bottom edge just above the word's top, across it.
    const bool overWord = in.word && in.frame.y() >= top(*in.word) - 1
                          && in.frame.y() - top(*in.word) < kWordReach && in.frame.right() > in.word->left()
                          && in.frame.left() < in.word->right();
    double y = overWord ? in.frame.y() : top(in.frame) - h; // the edge by the word stays
    double x = in.frame.x();
    if (in.visible) {
        const QRectF &v = *in.visible;
        if (y < v.y())
            y = v.y();
        if (y + h > top(v))
            y = std::max(v.y(), top(v) - h);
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
