/*
 * Finds the recognised line and character under a point. hitTest first tries narrow margins around
 * each line, where the first line in list order wins; only when no line is that near does it try
 * wider margins, where the closest middle wins. Either way characterAt then picks the character by
 * its horizontal position alone.
 */
#include "ocrhittest.h"

#include "textcuts.h"

#include <algorithm>
#include <cmath>

namespace {

bool contains(const QRectF &r, QPointF p)
{
    // Right and bottom edges are outside, so a point on the edge two rectangles share lies in one
    // of them.
    return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

std::optional<OcrHitTest::Hit> characterAt(const OCRLine &line, QPointF point)
{
    if (line.charRects.isEmpty())
        return std::nullopt;
    // A box's edge is shared with the next one: the first of the two holds
    // it, unless it is a blank between words (a rest on a word's first ink
    // column is on the word).
    const QList<QStringView> chars = TextCuts::characters(line.text);
    const auto blank = [&](qsizetype i) { return i < chars.size() && chars[i].trimmed().isEmpty(); };
    qsizetype hit = -1;
    // The search goes on past a blank, and only a box that isn't blank may replace it: with a
    // space at 10 to 14 and a letter at 14 to 20, x = 14 gives the letter.
    for (qsizetype i = 0; i < line.charRects.size() && (hit < 0 || blank(hit)); ++i) {
        const QRectF &r = line.charRects[i];
        if (r.left() <= point.x() && point.x() <= r.right() && (hit < 0 || !blank(i)))
            hit = i;
    }
    // In a gap or beyond the line's ends the nearest box centre decides, so a line with boxes
    // always yields a hit.
    if (hit < 0) {
        double best = 0;
        for (qsizetype i = 0; i < line.charRects.size(); ++i) {
            const double d = std::abs(line.charRects[i].center().x() - point.x());
            if (hit < 0 || d < best) {
                hit = i;
                best = d;
            }
        }
    }
    return OcrHitTest::Hit{line.text,     TextCuts::offsetAfter(line.text, hit),
                           line.confidence, line.charConfidences,
                           line.language, line.rect,
                           line.cut,      line.charRects};
}

} // namespace

namespace {

bool nearAny(const QList<OCRLine> &lines, QPointF point)
{
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const OCRLine &l) { return contains(l.rect.adjusted(-2, -3, 2, 3), point); });
}

} // namespace

std::optional<OcrHitTest::Hit> OcrHitTest::nearHit(const QList<OCRLine> &lines, QPointF point)
{
    for (const OCRLine &line : lines)
        if (contains(line.rect.adjusted(-2, -3, 2, 3), point))
            if (auto hit = characterAt(line, point))
                return hit;
    return std::nullopt;
}

std::optional<OcrHitTest::Hit> OcrHitTest::hitTest(const QList<OCRLine> &lines, QPointF point)
{
    if (nearAny(lines, point))
        return nearHit(lines, point);

    const OCRLine *best = nullptr;
    double bestDistance = 0;
    for (const OCRLine &line : lines) {
        const double g = std::max(8.0, 0.35 * line.rect.height());
        if (!contains(line.rect.adjusted(-4, -g, 4, g), point))
            continue;
        const double d = std::abs(line.rect.center().y() - point.y());
        // At equal distances the earlier line stays.
        if (!best || d < bestDistance) {
            best = &line;
            bestDistance = d;
        }
    }
    return best ? characterAt(*best, point) : std::nullopt;
}
