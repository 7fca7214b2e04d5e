/*
 * Gives each timer an id, by which cancel reaches it even before its QTimer exists.
 */
#pragma once

#include "clock.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>

class QTimer;

// Real time and QTimers owned by the main thread.
class SystemClock : public Clock
{
public:
    SystemClock();
    ~SystemClock() override;

    QDateTime now() const override;
    TimerId after(qint64 ms, std::function<void()> fn) override;
    TimerId afterExactly(qint64 ms, std::function<void()> fn) override;
    TimerId every(qint64 ms, std::function<void()> fn) override;
    void cancel(TimerId id) override;

private:
    TimerId start(qint64 ms, bool repeat, Qt::TimerType type, std::function<void()> fn);

    // Guards m_next and m_timers, shared by callers and the main thread.
    QMutex m_mutex;
    TimerId m_next = 1;
    // A one-shot's entry goes as it fires, before its callback.
    QHash<TimerId, QPointer<QTimer>> m_timers;
};
