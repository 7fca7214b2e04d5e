#include "englishneighbours.h"

#include <QStringView>

namespace EnglishNeighbours {

// A letter or the apostrophe of "don't", "it's".
static bool isEnglishWordChar(QChar c)
{
    return c.isLetter() || c == u'\'';
}

// The whole word just before the place `at` in `lowerText`, lower case,
// apostrophes ASCII; empty at the start or past a sentence boundary.
QString wordBefore(const QString &lowerText, qsizetype at, qsizetype *beforeAt)
{
    if (at <= 0 || at > lowerText.size())
        return {};
    qsizetype end = at;
    while (end > 0 && !isEnglishWordChar(lowerText.at(end - 1))) {
        // A sentence boundary cuts the neighbours apart.
        if (QStringView(u".!?;:").contains(lowerText.at(end - 1)))
            return {};
        --end;
    }
    qsizetype start = end;
    while (start > 0 && isEnglishWordChar(lowerText.at(start - 1)))
        --start;
    if (beforeAt)
        *beforeAt = start;
    return lowerText.mid(start, end - start);
}

// The whole word just after the place `end` in `lowerText`; empty at the
// end or past a sentence boundary.
QString wordAfter(const QString &lowerText, qsizetype end)
{
    if (end < 0)
        return {};
    while (end < lowerText.size() && !isEnglishWordChar(lowerText.at(end))) {
        if (QStringView(u".!?;:").contains(lowerText.at(end)))
            return {};
        ++end;
    }
    qsizetype stop = end;
    while (stop < lowerText.size() && isEnglishWordChar(lowerText.at(stop)))
        ++stop;
    return lowerText.mid(end, stop - end);
}

// Up to `count` whole words before the place `at` in `lowerText`, the
// nearest first; a comma or a sentence boundary ends them ("Yes, stop":
// "yes" is no neighbour of "stop").
QStringList wordsBefore(const QString &lowerText, qsizetype at, int count)
{
    QStringList out;
    while (out.size() < count) {
        qsizetype beforeAt = -1;
        const QString before = wordBefore(lowerText, at, &beforeAt);
        if (before.isEmpty() || beforeAt < 0)
            break;
        // wordBefore skips what lies between; a comma there cuts the phrase.
        const qsizetype end = beforeAt + before.size();
        if (QStringView(lowerText).sliced(end, at - end).contains(u','))
            break;
        out << before;
        at = beforeAt;
    }
    return out;
}

// Whether the word at `at` stands where a sentence begins in `text`.
bool opensSentence(const QString &text, qsizetype at)
{
    for (qsizetype i = at - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == u'.' || c == u'!' || c == u'?')
            return true;
        if (c.isLetterOrNumber() || c == u',' || c == u';' || c == u':')
            return false;
    }
    return true;
}

} // namespace EnglishNeighbours
