/*
 * Replaces doubtful Han characters in one reading of a line with those of a second reading,
 * pairing them by box position and not by index, since the two may hold different numbers of
 * characters.
 */
#include "unsureglyphs.h"

#include "cedict.h"
#include "glyphshapes.h"

bool UnsureGlyphs::sharedByBothScripts(const QString &character, const CEDict &dict)
{
    // A character that either conversion changes fails: 這 becomes 这 in simplified.
    return dict.convertScript(character, CEDict::Script::Simplified) == character
        && dict.convertScript(character, CEDict::Script::Traditional) == character;
}

QStringList UnsureGlyphs::mended(const Reading &standing, const Reading &other, const QImage &image,
                                 const CEDict &dict)
{
    QStringList out = standing.characters;
    if (standing.boxes.size() != out.size() || standing.confidences.size() != out.size()
        || other.boxes.size() != other.characters.size())
        return out;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const double sure = standing.confidences[i];
        // A confidence of exactly 90 counts as sure, and an untold one is left alone too.
        if (sure < 0 || sure >= kUnsure || !CEDict::isHan(out[i]))
            continue;
        const QPointF middle = standing.boxes[i].center();
        for (qsizetype j = 0; j < other.characters.size(); ++j) {
            if (!other.boxes[j].contains(middle))
                continue;
            const QString &theirs = other.characters[j];
            if (theirs != out[i] && CEDict::isHan(theirs) && sharedByBothScripts(theirs, dict)
                && GlyphShapes::looksLikeFirstInAnyShape(image, standing.boxes[i], theirs, out[i]).value_or(false))
                out[i] = theirs;
            // The first box that holds the middle settles the matter, even when its character was
            // refused.
            break;
        }
    }
    return out;
}
