#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Cuts of a text that never split a user-perceived character (a letter with
// its marks, a surrogate pair, an emoji sequence). Positions are UTF-16
// offsets, as everywhere in screen reading. The cuts themselves come from
// Graphemes, which the dictionaries segment with too.
class TextCuts
{
public:
    static qsizetype count(QStringView text);
    static bool isBoundary(QStringView text, qsizetype offset);
    // The boundary at or before `offset` (clamped into the text).
    static qsizetype floor(QStringView text, qsizetype offset);
    // The boundary at or after `offset` (clamped into the text).
    static qsizetype ceil(QStringView text, qsizetype offset);
    // The offset just after the first `n` characters (the text's length when
    // it has fewer).
    static qsizetype offsetAfter(QStringView text, qsizetype n);
    // The first Unicode scalar at `offset`; 0 past the end, and the unit
    // itself for half of a surrogate pair standing alone.
    static char32_t scalarAt(QStringView text, qsizetype offset);
    // The character (grapheme) that begins at `offset`.
    static QStringView characterAt(QStringView text, qsizetype offset);
    // The characters of the text, in order.
    static QList<QStringView> characters(QStringView text);
};
