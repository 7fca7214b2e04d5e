#pragma once

#include "savedword.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <limits>

// The kept words that the export and the deletion share: chosen by language
// and by a period of the words' reference moment (the last time a word was
// met or acted upon, else the day it was kept).
namespace WordChoice {

enum Period { All = 0, Today = 1, LastWeek = 2, LastMonth = 3, Custom = 4 };

// Seconds since 2001 (the store's dates): first included, end excluded.
struct Span
{
    double first = -std::numeric_limits<double>::infinity();
    double end = std::numeric_limits<double>::infinity();
    bool contains(double m) const { return first <= m && m < end; }
};

// Calendar days of the local time zone, not multiples of 24 hours; an unknown
// period is everything.
Span periodBounds(qint64 period, const QDateTime &now, const QDate &from, const QDate &to);

double referenceMoment(const SavedWord &w);

// The words of `langs` whose moment lies in `span`, newest first (stable).
QList<SavedWord> chosenWords(const QList<SavedWord> &words, const QSet<QString> &langs, const Span &span);
// The words of one language in the span, chosen or not.
int languageCount(const QList<SavedWord> &words, const QString &lang, const Span &span);
// At most ten words not archived as useless, latest kept first (stable).
QList<SavedWord> recentWords(const QList<SavedWord> &words);

QSet<QUuid> ids(const QList<SavedWord> &words);

} // namespace WordChoice
