#include "readercontext.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>

// Work that moves libatspi's connections between contexts runs on the
// reading thread only while the main thread, which dispatches the default
// context, is parked: a handler running there meanwhile would find its watch
// gone and libdbus would abort the program.
class ReaderContextTest : public QObject
{
    Q_OBJECT

private slots:
    void workRunsWhileTheMainThreadWaits()
    {
        // The main thread's loop counts its turns while the work runs.
        QAtomicInt turns;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] { turns.fetchAndAddOrdered(1); });
        tick.start(1);
        QAtomicInt duringWork(-1);
        bool ran = false;
        bool met = false;
        QThread *reader = QThread::create([&] {
            met = AtspiReaderContext::whileMainWaits(
                [&] {
                    ran = true;
                    const int before = turns.loadAcquire();
                    QThread::msleep(100);
                    duringWork = turns.loadAcquire() - before;
                },
                std::chrono::milliseconds(5000));
        });
        // The loop has turned before the reader asks.
        QTRY_VERIFY(turns.loadAcquire() > 3);
        reader->start();
        QTRY_VERIFY_WITH_TIMEOUT(reader->isFinished(), 10000);
        delete reader;
        QVERIFY(met);
        QVERIFY(ran);
        QCOMPARE(duringWork.loadAcquire(), 0);
        // And the loop turns again afterwards.
        const int after = turns.loadAcquire();
        QTRY_VERIFY(turns.loadAcquire() > after);
    }

    void aBusyMainThreadLeavesTheWorkUndone()
    {
        bool ran = false;
        bool met = true;
        QThread *reader = QThread::create([&] {
            met = AtspiReaderContext::whileMainWaits([&] { ran = true; }, std::chrono::milliseconds(50));
        });
        reader->start();
        // Busy, outside the loop, for longer than the reader waits.
        QVERIFY(reader->wait(10000));
        delete reader;
        QVERIFY(!met);
        QVERIFY(!ran);
        // The call posted to it comes later and returns at once.
        QElapsedTimer took;
        took.start();
        QCoreApplication::processEvents();
        QVERIFY(took.elapsed() < 1000);
        QVERIFY(!ran);
    }

    void onTheMainThreadTheWorkRunsAtOnce()
    {
        bool ran = false;
        QVERIFY(AtspiReaderContext::whileMainWaits([&] { ran = true; }, std::chrono::milliseconds(0)));
        QVERIFY(ran);
    }
};

QTEST_MAIN(ReaderContextTest)
#include "tst_readercontext.moc"
