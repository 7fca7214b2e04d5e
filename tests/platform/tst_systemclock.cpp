#include "systemclock.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>

class SystemClockTest : public QObject
{
    Q_OBJECT

private slots:
    void oneShotRunsOnTheMainThread()
    {
        SystemClock clock;
        QThread *ranOn = nullptr;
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
        QCoreApplication::processEvents();
        const int atCancel = fired;
        QTest::qWait(50);
        QCOMPARE(fired, atCancel);
    }

    void cancelledBeforeItStartsNeverFires()
    {
        SystemClock clock;
        bool fired = false;
        clock.cancel(clock.after(0, [&] { fired = true; }));
        QTest::qWait(30);
        QVERIFY(!fired);
    }
};

QTEST_GUILESS_MAIN(SystemClockTest)
#include "tst_systemclock.moc"
