/*
 * Checks one-shot, repeating and cancelled timers of a clock that runs its callbacks on the main
 * thread, whichever thread asked for them. The timers need the main thread's event loop, so the
 * tests turn it with waits or processEvents before they look at a result.
 */
#include "systemclock.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>

class SystemClockTest : public QObject
{
    Q_OBJECT

private slots:
    void oneShotRunsOnTheMainThread()
    {
        SystemClock clock;
        QThread *ranOn = nullptr;
        // This thread runs the one function and ends without an event loop, so a timer left in it
        // could not fire. The callback has to come from the main thread, after the worker is gone.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            clock.after(5, [&] { ranOn = QThread::currentThread(); });
        }));
        worker->start();
        worker->wait();
        QTRY_COMPARE(ranOn, QCoreApplication::instance()->thread());
    }

    void repeatsUntilCancelled()
    {
        SystemClock clock;
        int fired = 0;
        Clock::TimerId id = clock.every(5, [&] { ++fired; });
        QTRY_VERIFY(fired >= 3);
        clock.cancel(id);
        // Lets what is already queued run before the count is taken. The 50 ms that follow would
        // have room for about ten more shots.
        QCoreApplication::processEvents();
        const int atCancel = fired;
        QTest::qWait(50);
        QCOMPARE(fired, atCancel);
    }

    // A wait whose end the user feels is not moved to join other wake-ups.
    void exactTimersAreKeptToTheMillisecond_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::addColumn<int>("type");
        QTest::addRow("exact") << true << int(Qt::PreciseTimer);
        QTest::addRow("ordinary") << false << int(Qt::CoarseTimer);
    }
    void exactTimersAreKeptToTheMillisecond()
    {
        QFETCH(bool, exact);
        SystemClock clock;
        // Each row's own interval: the row before's timer may not be deleted yet.
        const qint64 interval = exact ? 10000 : 10001;
        const Clock::TimerId id = exact ? clock.afterExactly(interval, [] {}) : clock.after(interval, [] {});
        QCoreApplication::processEvents(); // the timer starts on the main thread's next turn
        QList<QTimer *> timers = QCoreApplication::instance()->findChildren<QTimer *>();
        // The application object may own other timers, so this row's timer is picked out by its
        // interval.
        timers.removeIf([interval](const QTimer *t) { return t->interval() != interval; });
        QCOMPARE(timers.size(), 1);
        QTEST(int(timers.first()->timerType()), "type");
        clock.cancel(id);
    }

    void cancelledBeforeItStartsNeverFires()
    {
        SystemClock clock;
        bool fired = false;
        // The cancel comes before the event loop turns, thus before the timer has started: the id
        // must work from the moment it is returned.
        clock.cancel(clock.after(0, [&] { fired = true; }));
        QTest::qWait(30);
        QVERIFY(!fired);
    }
};

QTEST_GUILESS_MAIN(SystemClockTest)
#include "tst_systemclock.moc"
