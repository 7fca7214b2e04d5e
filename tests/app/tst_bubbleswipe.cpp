/*
 * Feeds made-up wheel events to a BubbleSwipe and checks which of its three callbacks runs, and at
 * which event. The table of finger travel covers single swipes, a second test changes the scroll
 * position in the middle of one, and a third sends the notches of a plain mouse wheel. The time is
 * passed in with each event, so nothing here waits, and handleWheel() returns true for the event
 * that completes a swipe.
 */
#include "bubbleswipe.h"

#include <QTest>

// Each step: "dx,dy" as the toolkit reports the wheel, "@ms" for its time.
class BubbleSwipeTest : public QObject
{
    Q_OBJECT

private slots:
    void swipes_data()
    {
        QTest::addColumn<QStringList>("steps"); // "dx dy ms"
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<bool>("atBottom");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("consumedAt"); // index of the step that fired, -1 when none

        QTest::addRow("90 pt right, natural") << QStringList{"30 0 0", "30 0 20", "30 0 40"} << true << true << "right" << 2;
        // With inverted false the sign is turned round: two events of -45 make 90 points to the
        // right, reached at index 1.
        QTest::addRow("90 pt right, classic") << QStringList{"-45 0 0", "-45 0 20"} << false << true << "right" << 1;
        QTest::addRow("90 pt left") << QStringList{"-50 0 0", "-50 0 20"} << true << true << "left" << 1;
        QTest::addRow("89 pt right: nothing") << QStringList{"45 0 0", "44 0 20"} << true << true << "" << -1;
        // The sideways travel would be enough, 2 x 45 = 90, but it comes with 2 x 25 = 50 points
        // of vertical travel, too slanted to count.
        QTest::addRow("diagonal: nothing") << QStringList{"45 -25 0", "45 -25 20"} << true << true << "" << -1;
        QTest::addRow("up 110 on content that fits") << QStringList{"0 -60 0", "0 -60 20"} << true << true << "up" << 1;
        QTest::addRow("up 110 on content not at its end") << QStringList{"0 -60 0", "0 -60 20"} << true << false << "" << -1;
        QTest::addRow("down: nothing") << QStringList{"0 60 0", "0 60 20", "0 60 40"} << true << true << "" << -1;
        // 60 + 60 = 120 would be enough, but the 400 ms between the two events make the count
        // start afresh.
        QTest::addRow("a pause ends the swipe") << QStringList{"60 0 0", "60 0 400"} << true << true << "" << -1;
        // The first event fires; the 300 points back to the left belong to the same swipe and must
        // stay without effect.
        QTest::addRow("one action per swipe") << QStringList{"100 0 0", "100 0 20", "-300 0 40"} << true << true << "right" << 0;
    }

    void swipes()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, inverted);
        QFETCH(bool, atBottom);
        QFETCH(QString, action);
        QFETCH(int, consumedAt);
        QStringList fired;
        BubbleSwipe swipe([&] { fired << QStringLiteral("up"); }, [&] { fired << QStringLiteral("right"); },
                          [&] { fired << QStringLiteral("left"); });
        // Holds the index of the first event used; later ones do not overwrite it.
        int consumed = -1;
        for (int i = 0; i < steps.size(); ++i) {
            const QStringList f = steps.at(i).split(u' ');
            if (swipe.handleWheel(QPointF(f[0].toDouble(), f[1].toDouble()), inverted, [atBottom] { return atBottom; },
                                  1000 + f[2].toLongLong(), true))
                consumed = consumed < 0 ? i : consumed;
        }
        QCOMPARE(fired, action.isEmpty() ? QStringList() : QStringList{action});
        QCOMPARE(consumed, consumedAt);
    }

    void upAtTheEndOfScrolledContent()
    {
        // Scrolled to the end midway: only the travel made there counts, 140 points of it.
        int ups = 0;
        BubbleSwipe swipe([&] { ++ups; }, [] {}, [] {});
        bool bottom = false;
        const auto atBottom = [&bottom] { return bottom; };
        // These 100 points come before the end is reached and are dropped. If they counted, the
        // next event would stand at 170 and fire too early.
        swipe.handleWheel(QPointF(0, -100), true, atBottom, 0, true);
        bottom = true;
        QVERIFY(!swipe.handleWheel(QPointF(0, -70), true, atBottom, 20, true));
        QCOMPARE(ups, 0);
        QVERIFY(swipe.handleWheel(QPointF(0, -70), true, atBottom, 40, true));
        QCOMPARE(ups, 1);
    }

    void aPlainWheelNeverSwipes_data()
    {
        QTest::addColumn<QPointF>("notch"); // as the toolkit reports one notch, in points
        QTest::addColumn<bool>("inverted");
        QTest::addRow("back up, classic") << QPointF(0, 30) << false;
        QTest::addRow("back up, natural") << QPointF(0, -30) << true;
        QTest::addRow("sideways") << QPointF(30, 0) << true;
    }

    void aPlainWheelNeverSwipes()
    {
        QFETCH(QPointF, notch);
        QFETCH(bool, inverted);
        int actions = 0;
        BubbleSwipe swipe([&] { ++actions; }, [&] { ++actions; }, [&] { ++actions; });
        // Far more than any swipe needs, notch after notch on content that fits.
        for (int i = 0; i < 8; ++i)
            QVERIFY(!swipe.handleWheel(notch, inverted, [] { return true; }, 1000 + i * 40, false));
        QCOMPARE(actions, 0);
        // Fingers taking over later start a swipe of their own: the notches count for nothing.
        QVERIFY(!swipe.handleWheel(notch, inverted, [] { return true; }, 1400, true));
        // Eight notches of 30 make 240 points; had they been kept, this one event would have
        // fired.
        QCOMPARE(actions, 0);
    }
};

QTEST_GUILESS_MAIN(BubbleSwipeTest)
#include "tst_bubbleswipe.moc"
