#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

// Character boxes of a recognised line, in the recogniser's normalised form
// (0 to 1 on both axes of the image, origin at its bottom-left corner), and
// their placement on screen.
class OcrBoxes
{
public:
    // `n` equal boxes side by side across the line's box.
    static QList<QRectF> evenBoxes(const QRectF &lineBox, int n);

    // One box per character of `text`: even boxes for a line of two or more
    // characters that are all CJK ones (Han, kana, CJK punctuation: cells of
    // one width); otherwise the recogniser's box
    // of each character (`boxOf`, by character position), unless one is
    // missing or, on a line of two or more, wider than 0.6 × the line: then
    // even boxes for the whole line, never a mix.
    static QList<QRectF> characterBoxes(const QString &text, const QRectF &lineBox,
                                        const std::function<std::optional<QRectF>(int)> &boxOf);

    // A normalised box placed on the screen rectangle that the image shows.
    static QRectF toDisplay(const QRectF &normalised, const QRectF &rect);
};
