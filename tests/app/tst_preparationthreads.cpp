#include "preparationthreads.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <sys/resource.h>
#include <unistd.h>

// The threads that prepare the reading: each job runs, below the program's
// other threads, and the program's end drops what has not begun and waits
// for what runs. One instance for the whole program, so the test ends it
// last.
class PreparationThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    // Five below the program's niceness, whatever the program was started
    // with, job after job on the same threads. The rows go from the
    // program's niceness as it is to a nicer one: a program may not come
    // back up.
    void jobsRunBelowTheProgramsOtherThreads_data()
    {
        QTest::addColumn<int>("programAbove"); // over the niceness the test started with
        QTest::addRow("the program as started") << 0;
        QTest::addRow("a program started nicer") << 7;
    }
    void jobsRunBelowTheProgramsOtherThreads()
    {
        QFETCH(int, programAbove);
        static const int started = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        const int program = std::min(started + programAbove, 14);
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), program);
        QCOMPARE(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), program);
        for (int job = 0; job < 3; ++job) {
            QSemaphore done;
            std::atomic<int> niceness{-100};
            PreparationThreads::shared().start([&] {
                niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
                done.release();
            });
            QVERIFY(done.tryAcquire(1, 10000));
            QCOMPARE(niceness.load(), program + 5);
        }
        // The thread that started them keeps its own.
        QCOMPARE(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), program);
    }

    // A job a rest waits for runs at once while every thread is busy, ahead
    // of the jobs queued before it and not below the program's priority.
    void aJobStartedNowRunsWhileEveryThreadIsBusy()
    {
        const int threads = std::max(1, QThread::idealThreadCount() / 2);
        QSemaphore running, release, now, nowRelease;
        std::atomic<int> queued{0}, ended{0};
        for (int i = 0; i < threads; ++i)
            PreparationThreads::shared().start([&] {
                running.release();
                release.acquire();
                ++ended;
            });
        QVERIFY(running.tryAcquire(threads, 10000));
        PreparationThreads::shared().start([&] { ++queued; });
        std::atomic<int> niceness{-100};
        PreparationThreads::shared().startNow([&] {
            niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
            now.release();
            nowRelease.acquire();
            ++ended;
        });
        QVERIFY(now.tryAcquire(1, 10000));
        QCOMPARE(queued.load(), 0);
        // At the program's own priority: a rest waits for it.
        QCOMPARE(niceness.load(), getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())));
        release.release(threads);
        QTRY_COMPARE(queued.load(), 1);
        nowRelease.release();
        // The jobs use this function's semaphores: they end before it does.
        QTRY_COMPARE(ended.load(), threads + 1);
    }

    // The end drops what has not begun and waits for what runs, on the
    // preparations' threads and on the thread of the job a rest waits for.
    void theEndDropsWhatHasNotBegunAndWaitsForWhatRuns()
    {
        const int threads = std::max(1, QThread::idealThreadCount() / 2);
        QSemaphore running, release, awaitedRunning, awaitedRelease;
        std::atomic<int> finished{0}, late{0}, awaitedFinished{0};
        // Every thread busy, and one more job queued behind them.
        for (int i = 0; i < threads; ++i)
            PreparationThreads::shared().start([&] {
                running.release();
                release.acquire();
                ++finished;
            });
        PreparationThreads::shared().start([&] { ++late; });
        PreparationThreads::shared().startNow([&] {
            awaitedRunning.release();
            awaitedRelease.acquire();
            ++awaitedFinished;
        });
        PreparationThreads::shared().startNow([&] { ++late; });
        QVERIFY(running.tryAcquire(threads, 10000));
        QVERIFY(awaitedRunning.tryAcquire(1, 10000));
        // The jobs that run outlast a short deadline: the end says so.
        QVERIFY(!PreparationThreads::shared().end(QDeadlineTimer(50)));
        // The preparations ended, the job a rest waits for still runs.
        release.release(threads);
        QTRY_COMPARE(finished.load(), threads);
        QVERIFY(!PreparationThreads::shared().end(QDeadlineTimer(50)));
        awaitedRelease.release();
        QVERIFY(PreparationThreads::shared().end(QDeadlineTimer(10000)));
        QCOMPARE(awaitedFinished.load(), 1);
        QCOMPARE(late.load(), 0);
        // Nothing starts once it has ended.
        PreparationThreads::shared().start([&] { ++late; });
        PreparationThreads::shared().startNow([&] { ++late; });
        QVERIFY(PreparationThreads::shared().end(QDeadlineTimer(10000)));
        QCOMPARE(late.load(), 0);
    }
};

QTEST_GUILESS_MAIN(PreparationThreadsTest)
#include "tst_preparationthreads.moc"
