#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>

class CEDict;

// A Chinese model may be unsure of one glyph of a line it reads well and
// write a look-alike there (遍 drawn in a Japanese-shaped font came back 逼
// from the simplified model, at 72 to 87), while the other script's model,
// whose reading of the line does not stand, reads that glyph right: 遍 is
// written alike in both scripts. Where the reading that stands was unsure
// of a Han character and the other reading holds there another Han
// character that both scripts write alike, the glyph's shape decides
// between the two. A character of the other script's own forms (這 for 这)
// never replaces one: the script the line stands in is not changed.
class UnsureGlyphs
{
public:
    // Below this a character's reading (0 to 100) is unsure.
    static constexpr double kUnsure = 90;

    // One reading of a line: its characters, the box of each (image pixels)
    // and how sure the recogniser was of each (below 0: not told).
    struct Reading
    {
        QStringList characters;
        QList<QRectF> boxes;
        QList<double> confidences;
    };

    // `standing`'s characters, each unsure Han one replaced by the other
    // reading's character at its place (that reading's box holds its box's
    // middle) where that one is written alike in both scripts and the glyph
    // of `image` in its box looks more like it. A reading without a box and
    // a confidence for each character is left as it is.
    static QStringList mended(const Reading &standing, const Reading &other, const QImage &image, const CEDict &dict);

    // Whether `character` is written alike in both scripts, as the
    // dictionary converts it.
    static bool sharedByBothScripts(const QString &character, const CEDict &dict);
};
