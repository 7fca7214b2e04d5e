/*
 * Counts the day's reviews and splits the due words into today's share and the rest. Each counter
 * is a pair of defaults, a day and a number, and the number holds only while the day is today's.
 */
#include "reviewday.h"

#include "daykey.h"
#include "platform.h"

#include <algorithm>

qint64 ReviewDay::doneToday(const QString &dayKey, const QString &countKey)
{
    const UserDefaults &d = *Platform::get().defaults;
    const QString stored = d.string(dayKey);
    if (stored.isNull() || stored != DayKey::today())
        return 0;
    return d.integer(countKey);
}

void ReviewDay::add(const QString &dayKey, const QString &countKey)
{
    // The count must be read before the day is stamped, or an older day's number would pass for
    // today's.
    const qint64 n = doneToday(dayKey, countKey) + 1;
    UserDefaults &d = *Platform::get().defaults;
    d.setString(dayKey, DayKey::today());
    d.setInteger(countKey, n);
}

ReviewDay::Queue ReviewDay::queue(qint64 oldDue, qint64 newDue)
{
    const qint64 oldLeft = oldPerDay - doneOld();
    const qint64 newLeft = std::max<qint64>(newPerDay - doneNew(), 0);
    Queue q;
    // With 60 old words due and 15 done, 25 are left of 40; with 3 new due and none done, all 3
    // fit. That makes 28 today and 35 waiting.
    q.today = (oldLeft < 0 ? 0 : std::min(oldLeft, oldDue)) + std::min(newLeft, newDue);
    q.waiting = oldDue + newDue - q.today;
    return q;
}
