#pragma once

#include "ocrline.h"

#include <QPointF>
#include <optional>

// Which recognised line and which character of it lie under a point.
class OcrHitTest
{
public:
    struct Hit
    {
        QString text;     // the line's text, unchanged
        qsizetype index;  // UTF-16 offset of the character under the point
        double confidence = -1; // the line's (OCRLine::confidence)
        QList<double> charConfidences = {}; // the line's (OCRLine::charConfidences)
        QString language = {};              // the line's (OCRLine::language)
        QRectF rect = {};                   // the line's (OCRLine::rect)
        bool cut = false;                   // the line's (OCRLine::cut)
        QList<QRectF> charRects = {};       // the line's (OCRLine::charRects)
        bool operator==(const Hit &) const = default;
    };

    // Lines within 2 × 3 of the point first, in their order; else the line
    // nearest in height within 4 × max(8, 0.35 × its height). Every pass's
    // reading is hit-tested, and one of them answers: where the bubble goes
    // is for the read that chose it to say.
    static std::optional<Hit> hitTest(const QList<OCRLine> &lines, QPointF point);
    // The near pass alone.
    static std::optional<Hit> nearHit(const QList<OCRLine> &lines, QPointF point);
};
