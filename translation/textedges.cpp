/*
 * Trims both ends of a text with one shared loop that takes the test for droppable characters;
 * those inside the text stay.
 */
#include "textedges.h"

namespace {

template <typename Pred>
QString trimWhere(const QString &text, Pred drop)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && drop(text[b]))
        ++b;
    // The bound b makes a text of droppable characters end up empty.
    while (e > b && drop(text[e - 1]))
        --e;
    return text.mid(b, e - b);
}

} // namespace

namespace TextEdges {

QString trimPunctuation(const QString &text)
{
    return trimWhere(text, [](QChar c) { return c.isSpace() || c.isPunct(); });
}

QString trimBlanks(const QString &text)
{
    return trimWhere(text, [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
}

} // namespace TextEdges
