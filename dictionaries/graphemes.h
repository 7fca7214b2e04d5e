#pragma once

#include <QList>
#include <QString>
#include <QStringList>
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
    // The characters of the text, each as a string of its own.
    static QStringList characters(QStringView text);
    // The first `n` characters (the whole text when it has fewer).
    static QString firstCharacters(QStringView text, int n);

    // Whether `offset` falls between two characters; the text's ends and
    // anything outside the text do.
    static bool isBoundary(QStringView text, qsizetype offset);
    // The boundary at or before `offset` (clamped into the text).
    static qsizetype floor(QStringView text, qsizetype offset);
    // The boundary at or after `offset` (clamped into the text).
    static qsizetype ceil(QStringView text, qsizetype offset);

    // The first Unicode scalar of the text, or 0xFFFFFFFF when it has none.
    // Half of a surrogate pair standing alone stands for itself.
    static char32_t firstScalar(QStringView text);
    // A code point that forms a character of its own whatever surrounds it.
    static bool isStandalone(char32_t c);
};
