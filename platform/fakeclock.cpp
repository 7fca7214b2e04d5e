/*
 * Holds timers in a map by id and steps the time from one due moment to the next inside advance,
 * while setNow changes the time and fires nothing. The mutex guards both the time and the map. It
 * is released around each callback, so a callback may itself read the clock, add timers or cancel
 * them.
 */
#include "fakeclock.h"

#include <algorithm>

FakeClock::FakeClock(QDateTime start) : m_now(std::move(start)) {}

QDateTime FakeClock::now() const
{
    QMutexLocker lock(&m_mutex);
    return m_now;
}

Clock::TimerId FakeClock::after(qint64 ms, std::function<void()> fn)
{
    QMutexLocker lock(&m_mutex);
    const TimerId id = m_next++;
    m_timers[id] = Timer{m_now.addMSecs(ms), 0, std::move(fn)};
    return id;
}

Clock::TimerId FakeClock::afterExactly(qint64 ms, std::function<void()> fn)
{
    // after() locks the same non-recursive mutex, so it must return before the lock is taken here.
    const TimerId id = after(ms, std::move(fn));
    QMutexLocker lock(&m_mutex);
    m_timers[id].exact = true;
    return id;
}

Clock::TimerId FakeClock::every(qint64 ms, std::function<void()> fn)
{
    QMutexLocker lock(&m_mutex);
    const TimerId id = m_next++;
    // The period is at least 1 ms, since an interval of 0 would mark the timer as one-shot.
    m_timers[id] = Timer{m_now.addMSecs(ms), std::max<qint64>(ms, 1), std::move(fn)};
    return id;
}

void FakeClock::cancel(TimerId id)
{
    QMutexLocker lock(&m_mutex);
    m_timers.erase(id);
}

void FakeClock::setNow(const QDateTime &t)
{
    QMutexLocker lock(&m_mutex);
    m_now = t;
}

void FakeClock::advance(qint64 ms)
{
    QDateTime end;
    {
        QMutexLocker lock(&m_mutex);
        // Fixed once, so a timer added by a callback also fires in this call if it is due by then.
        end = m_now.addMSecs(ms);
    }
    for (;;) {
        std::function<void()> fn;
        {
            QMutexLocker lock(&m_mutex);
            auto next = m_timers.end();
            // The strict comparison keeps the lowest id on a tie, so timers due together fire in
            // order of creation. With every(10) and after(25), advance(30) fires at 10, 20, 25 and
            // 30.
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
                if (it->second.due <= end && (next == m_timers.end() || it->second.due < next->second.due))
                    next = it;
            if (next == m_timers.end()) {
                m_now = end;
                return;
            }
            m_now = next->second.due;
            // Copied, and the timer moved on or erased, before the call: the callback may then
            // cancel its own timer.
            fn = next->second.fn;
            if (next->second.interval > 0)
                next->second.due = next->second.due.addMSecs(next->second.interval);
            else
                m_timers.erase(next);
        }
        fn();
    }
}

int FakeClock::pendingTimers() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_timers.size());
}

int FakeClock::pendingExactTimers() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(std::count_if(m_timers.begin(), m_timers.end(),
                                          [](const auto &timer) { return timer.second.exact; }));
}
