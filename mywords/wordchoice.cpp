/*
 * Picks words by language and by a half-open span of seconds. periodBounds() turns a period into
 * such a span, and chosenWords() and languageCount() test each word's referenceMoment() against it
 * with the same rule, so their numbers agree. recentWords() goes by the day of keeping instead.
 */
#include "wordchoice.h"

#include "refdate.h"

#include <algorithm>

namespace {

double dayStart(const QDate &day)
{
    return RefDate::fromDateTime(day.startOfDay());
}

} // namespace

// On 10 March the last week runs from the start of 4 March to the start of 11 March, excluded:
// seven days with today. `from` and `to` count only for Custom, where both days are included.
WordChoice::Span WordChoice::periodBounds(qint64 period, const QDateTime &now, const QDate &from, const QDate &to)
{
    const QDate today = now.toLocalTime().date();
    switch (period) {
    case Today:
        return {dayStart(today), dayStart(today.addDays(1))};
    case LastWeek:
        return {dayStart(today.addDays(-6)), dayStart(today.addDays(1))};
    case LastMonth:
        return {dayStart(today.addDays(-29)), dayStart(today.addDays(1))};
    case Custom:
        return {dayStart(from), dayStart(to.addDays(1))};
    default:
        return {};
    }
}

double WordChoice::referenceMoment(const SavedWord &w)
{
    return w.lastSeen.value_or(w.date);
}

// No language means no words, not all of them.
QList<SavedWord> WordChoice::chosenWords(const QList<SavedWord> &words, const QSet<QString> &langs, const Span &span)
{
    QList<SavedWord> out;
    if (langs.isEmpty())
        return out;
    for (const SavedWord &w : words)
        if (langs.contains(w.lang) && span.contains(referenceMoment(w)))
            out.append(w);
    std::stable_sort(out.begin(), out.end(),
                     [](const SavedWord &a, const SavedWord &b) { return referenceMoment(a) > referenceMoment(b); });
    return out;
}

int WordChoice::languageCount(const QList<SavedWord> &words, const QString &lang, const Span &span)
{
    return int(std::count_if(words.cbegin(), words.cend(), [&](const SavedWord &w) {
        return w.lang == lang && span.contains(referenceMoment(w));
    }));
}

QList<SavedWord> WordChoice::recentWords(const QList<SavedWord> &words)
{
    QList<SavedWord> out;
    for (const SavedWord &w : words)
        if (!(w.archived && *w.archived == u"useless"))
            out.append(w);
    // Sorted before the cut, so that the ten left are the latest.
    std::stable_sort(out.begin(), out.end(), [](const SavedWord &a, const SavedWord &b) { return a.date > b.date; });
    if (out.size() > 10)
        out.resize(10);
    return out;
}

QSet<QUuid> WordChoice::ids(const QList<SavedWord> &words)
{
    QSet<QUuid> out;
    for (const SavedWord &w : words)
        out.insert(w.id);
    return out;
}
