#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// One recognised line of screen text: its text, its rectangle and one
// rectangle per character (grapheme) of the text, in order; all in the
// Accessibility screen space (origin top-left of the first screen, y down).
struct OCRLine
{
    QString text;
    QRectF rect;
    QList<QRectF> charRects;
    // How sure the recogniser was of the reading, 0 to 100; below 0 when it
    // did not tell.
    double confidence = -1;

    bool operator==(const OCRLine &) const = default;
};
