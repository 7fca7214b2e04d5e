#include "fakeclock.h"
#include "hoverpacer.h"

#include <QTest>

// The pointer-rest tick's passes: every interval while something is
// pending, none while the pointer rests, again once input wakes them.
class HoverPacerTest : public QObject
{
    Q_OBJECT

    static constexpr qint64 kInterval = 30;

private slots:
    void passesRestOnlyWhenAllowed_data()
    {
        QTest::addColumn<bool>("mayRest");
        QTest::addColumn<int>("passes"); // in ten intervals
        QTest::addRow("something pending: every interval") << false << 10;
        // The first pass has no interval before it to judge the pointer by.
        QTest::addRow("nothing pending: rests after the second") << true << 2;
    }
    void passesRestOnlyWhenAllowed()
    {
        QFETCH(bool, mayRest);
        QFETCH(int, passes);
        FakeClock clock;
        int ran = 0;
        QList<qint64> since;
        HoverPacer pacer(clock, kInterval, [&] { ++ran; }, [&](qint64 ns) {
            since << ns;
            return mayRest;
        });
        pacer.start();
        clock.advance(10 * kInterval);
        QCOMPARE(ran, passes);
        QCOMPARE(pacer.resting(), mayRest);
        QCOMPARE(clock.pendingTimers(), mayRest ? 0 : 1);
        // Asked about the time since the pass before, never about a time to come.
        QVERIFY(!since.isEmpty());
        QVERIFY(since.first() > 0 && since.first() <= HoverPacer::steadyNs());
    }

    void wakeRunsAPassAndTheRegularOnes()
    {
        FakeClock clock;
        int ran = 0;
        bool mayRest = true;
        HoverPacer pacer(clock, kInterval, [&] { ++ran; }, [&](qint64) { return mayRest; });
        pacer.start();
        clock.advance(5 * kInterval);
        QVERIFY(pacer.resting());
        const int before = ran;
        mayRest = false;
        QVERIFY(pacer.wake());
        QCOMPARE(ran, before + 1); // at once
        QVERIFY(!pacer.resting());
        QVERIFY(!pacer.wake()); // running: nothing more
        QCOMPARE(ran, before + 1);
        clock.advance(3 * kInterval);
        QCOMPARE(ran, before + 4);
        mayRest = true;
        clock.advance(5 * kInterval);
        QCOMPARE(ran, before + 5);
        QVERIFY(pacer.resting());
    }
};

QTEST_GUILESS_MAIN(HoverPacerTest)
#include "tst_hoverpacer.moc"
