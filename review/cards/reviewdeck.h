#pragma once

#include "reviewsettings.h"
#include "savedword.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <array>

class WordStore;

// The review window's deck: which kept words are reviewed and in what order,
// under the deck choice, the filters and the daily caps. Computed afresh from
// the store each time; nothing is cached.
namespace ReviewDeck {

struct Counts
{
    qint64 doneOld = 0; // answered today, from the day's counters
    qint64 doneNew = 0;
};

QList<SavedWord> build(const WordStore &store, const ReviewSettings &settings, const QSet<QUuid> &done,
                       Counts today);
// A word passes the type, work and theme filters, and is not set aside as useless.
bool passes(const SavedWord &w, const ReviewSettings &settings);

// The works the kept words come from, without repeats, in code-point order.
QStringList works(const QList<SavedWord> &words);
// The theme ids of the table, then "autre", that at least one word carries.
QStringList themes(const QList<SavedWord> &words, const QStringList &table);
// Kept words per mastery level, over the whole store.
std::array<qint64, 6> masteryCounts(const QList<SavedWord> &words);

// About 20 seconds a card, never less than a minute.
int minutes(qsizetype cards);
QString countLine(qsizetype cards);
// The cards that wait for the next days: today's due words beyond the caps.
qint64 waiting(const WordStore &store);

} // namespace ReviewDeck
