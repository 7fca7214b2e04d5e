#include "heaptrim.h"

#include <QElapsedTimer>
#include <QTest>
#include <mutex>
#include <vector>

// The program's trims of its heaps: off the caller's thread, a burst of
// requests served by one trim, one trim at most every spacing, and none
// left waiting as the program ends.
class HeapTrimTest : public QObject
{
    Q_OBJECT

    struct Trims
    {
        std::mutex mutex;
        std::vector<qint64> at; // ms since the test's start
        QElapsedTimer clock;
        std::function<void()> trim()
        {
            return [this] {
                const std::lock_guard lock(mutex);
                at.push_back(clock.elapsed());
            };
        }
        std::vector<qint64> made()
        {
            const std::lock_guard lock(mutex);
            return at;
        }
    };

private slots:
    // Requests in a burst are served together; those after a trim wait for
    // the spacing, then are served together again.
    void aBurstIsServedByOneTrim()
    {
        using namespace std::chrono_literals;
        constexpr auto kSpacing = 400ms;
        Trims trims;
        trims.clock.start();
        HeapTrim heap(kSpacing, trims.trim());
        for (int i = 0; i < 5; ++i)
            heap.request();
        QTRY_COMPARE_WITH_TIMEOUT(heap.trims(), 1, 10000);
        for (int i = 0; i < 5; ++i)
            heap.request();
        QTRY_COMPARE_WITH_TIMEOUT(heap.trims(), 2, 10000);
        // Nothing to wait on for what does not happen: several spacings.
        QTest::qWait(int(kSpacing.count()) * 3);
        const std::vector<qint64> made = trims.made();
        QCOMPARE(made.size(), size_t(2));
        QVERIFY2(made[1] - made[0] >= kSpacing.count(), qPrintable(QString::number(made[1] - made[0])));
    }

    // A request waiting for its turn is served as the trims end, without
    // waiting for the spacing.
    void theEndServesTheRequestWaiting()
    {
        Trims trims;
        trims.clock.start();
        QElapsedTimer ending;
        {
            HeapTrim heap(std::chrono::hours(1), trims.trim());
            heap.request();
            QTRY_COMPARE_WITH_TIMEOUT(heap.trims(), 1, 10000);
            heap.request();
            ending.start();
        }
        QVERIFY2(ending.elapsed() < 10000, qPrintable(QString::number(ending.elapsed())));
        QCOMPARE(trims.made().size(), size_t(2));
    }

    // The caller never waits for a trim: a slow one runs on its own thread.
    void aRequestReturnsAtOnce()
    {
        std::mutex slow;
        std::unique_lock held(slow);
        HeapTrim heap(std::chrono::milliseconds(0), [&slow] { const std::lock_guard wait(slow); });
        QElapsedTimer took;
        took.start();
        heap.request();
        heap.request();
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
        held.unlock();
        QTRY_VERIFY_WITH_TIMEOUT(heap.trims() >= 1, 10000);
    }
};

QTEST_GUILESS_MAIN(HeapTrimTest)
#include "tst_heaptrim.moc"
