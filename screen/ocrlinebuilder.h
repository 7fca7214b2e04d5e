#pragma once

#include "textrecognizer.h"

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

// Turns what the recogniser read on a line into clean text with one box per
// character (grapheme). The recogniser's own boxes per symbol too often miss
// the character; its word boxes and the ink of the line do better: a word is
// cut at the gaps of its ink nearest to where its characters' usual widths
// put the cuts, and the gap between two words is the blank's box.
class OcrLineBuilder
{
public:
    struct Built
    {
        QString text;
        QRectF box;            // image pixels
        QList<QRectF> boxes;   // image pixels, one per character of `text`
        // How sure the recogniser was of each character of `text` (0 to
        // 100; below 0 when it did not tell, as for a blank it left out).
        QList<double> confidences;
    };

    // None when nothing is left once the junk is gone.
    static std::optional<Built> build(const TextRecognizer::Line &line, QSize imageSize);

    // A box of image pixels in normalised form (0 to 1, origin bottom-left).
    static QRectF normalised(const QRectF &pixels, QSize imageSize);

    // The cut positions of a stretch [left, right] into characters of these
    // relative widths (a blank's width is negative: it may have no ink).
    // `cuts` gives each character whole runs of ink, each
    // weighed on its own (lines without blanks: CJK, Thai); `gapCuts` draws
    // the cuts that the widths predict to the ink gaps nearest them (inside
    // one word of a spaced script, whose box already fixes both ends).
    static QList<double> gapCuts(double left, double right, const QList<double> &widths,
                                 const QList<std::pair<double, double>> &inkRuns);
    // `inked`: the share of each character's width that its ink fills (1
    // for all when empty or short).
    static QList<double> cuts(double left, double right, const QList<double> &widths,
                              const QList<std::pair<double, double>> &inkRuns, const QList<double> &inked = {});
    // CJK punctuation inks about this share of its cell (a full stop, a
    // comma in its corner).
    static constexpr double kCjkPunctuationInk = 0.35;

    // Usual relative width of a character (an em is 1).
    static double usualWidth(QStringView character);
    static bool isCjk(QStringView character);
};
