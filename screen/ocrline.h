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
    // How sure it was of each character of `text`, in order (below 0 where
    // it did not tell); empty when it told nothing per character.
    QList<double> charConfidences;
    // The recognition language whose reading this is ("zh-Hans", …); empty
    // when not told.
    QString language;
    // The line runs on past the left or right side of the capture it was
    // read from: what is read of it is not all of it.
    bool cut = false;

    bool operator==(const OCRLine &) const = default;
};
