#pragma once

#include "regionrecognizer.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

class CEDict;

// Turns the image of a region the user chose into one text, and finds the
// screen line around the pointer that holds it. Runs on the capture's worker
// thread; everything but `lineAround` is pure.
class RegionRecognition
{
public:
    // A small image gets a border of the mean colour of its four corners, so
    // that the recogniser sees margins around the text: half of max(48, the
    // smaller side) on each side. Images with a side under 3 or whose smaller
    // side is 160 or more come back unchanged.
    static QImage padSmallImage(const QImage &image);

    // Pieces joined into one text: directly after a Han character, after
    // one space otherwise; trimmed.
    static QString joinPieces(const QStringList &pieces);

    // One pass per region language (both Chinese scripts in one pass), the
    // languages read (`LineModels::ofLanguagesRead`); between the readings
    // ReadingChoice decides, as for the subtitle band: the surest reading
    // wins, and a Japanese reading with kana that wins stands.
    // Other Han text, when Chinese is read, is read again with each Chinese
    // script alone: the
    // script whose characters the glyphs look like where the two readings
    // differ is kept; when the glyphs tell nothing, the reading the
    // dictionary likes best (the first on a tie).
    static QString recognizeRegion(const QImage &image, RegionRecognizer &recognizer, const CEDict &dict,
                                   const QStringList &languages);

    // A Han text loses punctuation, symbols and blanks at its ends and the
    // stray strokes read as "l", "I", "j" or "J" next to a Han character at
    // either end; other texts are only trimmed.
    static QString cleanRegionText(const QString &text);

    // The recognised line of the screen band around `point` (display
    // coordinates) that holds `text`, spaces ignored, read with the models
    // of `languages` (the region's, `LineModels::ofLanguagesRead`) that read
    // such a text (`lineLanguages`); "" when the text has more than 12
    // characters, none of them reads it, no screen holds the point, the
    // capture fails or takes longer than 2 s, or no line holds it. Blocks its
    // thread.
    static QString lineAround(const QString &text, QPointF point, RegionRecognizer &recognizer,
                              const QStringList &languages);
    // Those of `languages` that read `text`'s line: the Chinese models for
    // Han text, else Japanese; the Latin languages' for any other.
    static QStringList lineLanguages(const QString &text, const QStringList &languages);

    static constexpr int kMaxLineKey = 12;
};
