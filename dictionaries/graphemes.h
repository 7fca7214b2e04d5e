#pragma once

#include <QList>
#include <QStringView>

// User-perceived characters (extended grapheme clusters) of UTF-16 text.
// Texts made only of code points that never join their neighbours (ASCII,
// CJK ideographs, kana, CJK punctuation…) are split per code point without
// the general boundary finder, which keeps dictionary work cheap.
class Graphemes
{
public:
    // UTF-16 offsets of every boundary: 0, the end of each character, up to
    // text.size(). An empty text gives {0}.
    static QList<qsizetype> boundaries(QStringView text);
    // Boundaries of at most `max` characters from the start, without
    // examining the rest of a long text: {0, end1, ..., end_k}, k <= max.
    static QList<qsizetype> leading(QStringView text, int max);
    static int count(QStringView text);
    // Exactly one character.
    static bool isSingle(QStringView text);

    // The first Unicode scalar of the text, or 0xFFFFFFFF when it has none.
    static char32_t firstScalar(QStringView text);
    // A code point that forms a character of its own whatever surrounds it.
    static bool isStandalone(char32_t c);
};
