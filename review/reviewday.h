#pragma once

#include <QString>

// The per-day counters of words reviewed, kept in the user defaults. A
// counter whose stored day is not today reads 0; it is never reset.
class ReviewDay
{
public:
    static constexpr int newPerDay = 10;
    static constexpr int oldPerDay = 40;

    static QString oldDayKey() { return QStringLiteral("review.oldDay"); }
    static QString oldCountKey() { return QStringLiteral("review.oldCount"); }
    static QString newDayKey() { return QStringLiteral("review.newDay"); }
    static QString newCountKey() { return QStringLiteral("review.newCount"); }

    static qint64 doneToday(const QString &dayKey, const QString &countKey);
    static qint64 doneOld() { return doneToday(oldDayKey(), oldCountKey()); }
    static qint64 doneNew() { return doneToday(newDayKey(), newCountKey()); }
    static void add(const QString &dayKey, const QString &countKey);
    static void addOld() { add(oldDayKey(), oldCountKey()); }
    static void addNew() { add(newDayKey(), newCountKey()); }

    struct Queue
    {
        qint64 today = 0;
        qint64 waiting = 0;
    };
    // The daily cap rule over due words: `oldDue` with a step, `newDue` without.
    static Queue queue(qint64 oldDue, qint64 newDue);
};
