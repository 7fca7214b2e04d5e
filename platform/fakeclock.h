#pragma once

#include "clock.h"

#include <QMutex>
#include <map>

// A clock for tests: time stands still until `advance` moves it, and timers
// fire, in order of their due time, on the thread that calls `advance`.
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 1, 31), QTime(14, 5, 0)));

    QDateTime now() const override;
    TimerId after(qint64 ms, std::function<void()> fn) override;
    TimerId afterExactly(qint64 ms, std::function<void()> fn) override;
    TimerId every(qint64 ms, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    void setNow(const QDateTime &t);
    void advance(qint64 ms);
    int pendingTimers() const;
    // Of those, the ones asked to be kept to the millisecond.
    int pendingExactTimers() const;

private:
    struct Timer
    {
        QDateTime due;
        qint64 interval; // 0 for a one-shot timer
        std::function<void()> fn;
        bool exact = false;
    };
    mutable QMutex m_mutex;
    QDateTime m_now;
    TimerId m_next = 1;
    std::map<TimerId, Timer> m_timers;
};
