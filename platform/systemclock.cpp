/*
 * Turns each request into a QTimer made on the main thread by a queued call, while the caller gets
 * the id at once. That id can be cancelled before the queued call runs, so both sides meet in
 * m_timers under m_mutex: cancel takes out a timer it finds or leaves a marker, and the queued
 * step looks for the marker before it starts the timer.
 */
#include "systemclock.h"

#include <QCoreApplication>
#include <QTimer>

SystemClock::SystemClock() = default;

SystemClock::~SystemClock()
{
    QMutexLocker lock(&m_mutex);
    // The application, as their parent, may have deleted timers already, which leaves null
    // pointers here.
    for (const QPointer<QTimer> &t : std::as_const(m_timers))
        if (t)
            t->deleteLater();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

Clock::TimerId SystemClock::after(qint64 ms, std::function<void()> fn)
{
    return start(ms, false, Qt::CoarseTimer, std::move(fn));
}

Clock::TimerId SystemClock::afterExactly(qint64 ms, std::function<void()> fn)
{
    return start(ms, false, Qt::PreciseTimer, std::move(fn));
}

Clock::TimerId SystemClock::every(qint64 ms, std::function<void()> fn)
{
    return start(ms, true, Qt::CoarseTimer, std::move(fn));
}

Clock::TimerId SystemClock::start(qint64 ms, bool repeat, Qt::TimerType type, std::function<void()> fn)
{
    TimerId id;
    {
        QMutexLocker lock(&m_mutex);
        id = m_next++;
    }
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application nothing is scheduled, and the id stands for no timer.
    if (!app)
        return id;
    // Timers belong to the main thread, so that callbacks run there.
    QMetaObject::invokeMethod(app, [this, id, ms, repeat, type, fn = std::move(fn)]() mutable {
        auto *timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(!repeat);
        timer->setTimerType(type);
        // QTimer takes an int: 30 days (2592000000 ms) is cut to 2147483647 ms, about 24.8 days.
        timer->setInterval(static_cast<int>(std::min<qint64>(ms, std::numeric_limits<int>::max())));
        QObject::connect(timer, &QTimer::timeout, timer, [this, id, repeat, timer, fn] {
            if (!repeat) {
                QMutexLocker lock(&m_mutex);
                m_timers.remove(id);
                timer->deleteLater();
            }
            // Runs unlocked, since m_mutex is not recursive and the callback may itself call after
            // or cancel.
            fn();
        });
        QMutexLocker lock(&m_mutex);
        if (m_timers.contains(id) && !m_timers.value(id)) { // cancelled before it started
            m_timers.remove(id);
            timer->deleteLater();
            return;
        }
        m_timers.insert(id, timer);
        timer->start();
    }, Qt::QueuedConnection);
    return id;
}

void SystemClock::cancel(TimerId id)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_timers.find(id);
    if (it == m_timers.end()) {
        // Not started yet: leave a null marker that the start step honours.
        m_timers.insert(id, QPointer<QTimer>());
        return;
    }
    if (QTimer *t = it.value()) {
        QMetaObject::invokeMethod(t, [t] { t->stop(); t->deleteLater(); }, Qt::QueuedConnection);
    }
    m_timers.erase(it);
}
