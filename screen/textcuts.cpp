/*
 * Answers questions about grapheme boundaries in UTF-16 text by handing them to Graphemes, with
 * range checks added where an int conversion or a slice needs them.
 */
#include "textcuts.h"

#include "graphemes.h"

#include <algorithm>
#include <climits>

qsizetype TextCuts::count(QStringView text)
{
    return Graphemes::count(text);
}

bool TextCuts::isBoundary(QStringView text, qsizetype offset)
{
    return Graphemes::isBoundary(text, offset);
}

qsizetype TextCuts::floor(QStringView text, qsizetype offset)
{
    return Graphemes::floor(text, offset);
}

qsizetype TextCuts::ceil(QStringView text, qsizetype offset)
{
    return Graphemes::ceil(text, offset);
}

qsizetype TextCuts::offsetAfter(QStringView text, qsizetype n)
{
    // Every character is at least one unit long: more than the text's length
    // takes it all.
    const qsizetype wanted = std::min<qsizetype>({n, text.size(), INT_MAX - 1});
    // Graphemes::leading takes an int, so the count is capped before the cast.
    return Graphemes::leading(text, int(wanted)).last();
}

char32_t TextCuts::scalarAt(QStringView text, qsizetype offset)
{
    if (offset < 0 || offset >= text.size())
        return 0;
    return Graphemes::firstScalar(text.sliced(offset));
}

QStringView TextCuts::characterAt(QStringView text, qsizetype offset)
{
    if (offset < 0 || offset >= text.size())
        return {};
    // The search starts at offset + 1, or ceil would answer the character's own start: for a lone
    // surrogate pair at 0, ceil of 1 gives 2.
    return text.sliced(offset, Graphemes::ceil(text, offset + 1) - offset);
}

QList<QStringView> TextCuts::characters(QStringView text)
{
    const QList<qsizetype> b = Graphemes::boundaries(text);
    // The views point into the caller's text, which must outlive the list.
    QList<QStringView> out;
    out.reserve(b.size() - 1);
    for (qsizetype i = 0; i + 1 < b.size(); ++i)
        out.append(text.sliced(b[i], b[i + 1] - b[i]));
    return out;
}
