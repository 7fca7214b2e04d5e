#include "sidebysidejobs.h"

#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <atomic>

// The warm-up's jobs are started together and its closing step (the trim,
// the "prepared" line) runs once, after the last one, whatever their order.
class SideBySideJobsTest : public QObject
{
    Q_OBJECT

private slots:
    void doneFollowsTheLastJobInAnyOrder_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<QList<int>>("order");
        QTest::addRow("none") << 0 << QList<int>{};
        QTest::addRow("one") << 1 << QList<int>{0};
        QTest::addRow("in order") << 3 << QList<int>{0, 1, 2};
        QTest::addRow("last first") << 3 << QList<int>{2, 0, 1};
        QTest::addRow("reversed") << 4 << QList<int>{3, 2, 1, 0};
    }

    void doneFollowsTheLastJobInAnyOrder()
    {
        QFETCH(int, jobs);
        QFETCH(QList<int>, order);
        QStringList ran;
        QList<std::function<void()>> list;
        for (int i = 0; i < jobs; ++i)
            list << [&ran, i] { ran << QString::number(i); };
        QList<std::function<void()>> started;
        int doneCalls = 0;
        QStringList ranBeforeDone;
        runSideBySide(list, [&started](std::function<void()> job) { started << std::move(job); },
                      [&] {
                          ++doneCalls;
                          ranBeforeDone = ran;
                      });
        // Every job is handed over at once, none run by the call itself.
        QCOMPARE(started.size(), jobs);
        QVERIFY(ran.isEmpty());
        QCOMPARE(doneCalls, jobs == 0 ? 1 : 0);
        for (int k = 0; k < order.size(); ++k) {
            started[order[k]]();
            QCOMPARE(doneCalls, k == order.size() - 1 ? 1 : 0);
        }
        QCOMPARE(ranBeforeDone.size(), jobs);
    }

    // On a real pool: every job runs, the closing step once, and it sees
    // what each job did.
    void onAPoolDoneRunsOnceAfterEveryJob()
    {
        QThreadPool pool;
        pool.setMaxThreadCount(4);
        for (int round = 0; round < 20; ++round) {
            std::atomic<int> finished{0};
            std::atomic<int> doneCalls{0};
            std::atomic<int> seenByDone{-1};
            QSemaphore closed;
            QList<std::function<void()>> jobs;
            for (int i = 0; i < 40; ++i)
                jobs << [&finished] { finished.fetch_add(1); };
            runSideBySide(jobs, [&pool](std::function<void()> job) { pool.start(std::move(job)); },
                          [&] {
                              seenByDone = finished.load();
                              doneCalls.fetch_add(1);
                              closed.release();
                          });
            QVERIFY(closed.tryAcquire(1, 10000));
            QVERIFY(pool.waitForDone(10000));
            QCOMPARE(doneCalls.load(), 1);
            QCOMPARE(seenByDone.load(), 40);
        }
    }
};

QTEST_GUILESS_MAIN(SideBySideJobsTest)
#include "tst_sidebysidejobs.moc"
