/*
 * Plays scripted presses, each a point and a time, into a fresh counter for every data row and
 * compares the count returned after each press. The rows sit around the time and distance limits
 * given to the counter.
 */
#include "clickcounter.h"

#include <QTest>

// Multiple clicks told from presses anywhere on the desktop.
class ClickCounterTest : public QObject
{
    Q_OBJECT

private slots:
    void counts_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<QList<int>>("counts");
        QTest::addRow("one press") << QList<QPointF>{{10, 10}} << QList<qint64>{1000} << QList<int>{1};
        QTest::addRow("double click") << QList<QPointF>{{10, 10}, {11, 10}} << QList<qint64>{1000, 1200}
                                      << QList<int>{1, 2};
        // The third press comes 600 after the first and still counts 3: the 400 limit runs from
        // one press to the next.
        QTest::addRow("triple click") << QList<QPointF>{{10, 10}, {10, 10}, {10, 12}}
                                      << QList<qint64>{1000, 1300, 1600} << QList<int>{1, 2, 3};
        QTest::addRow("too slow") << QList<QPointF>{{10, 10}, {10, 10}} << QList<qint64>{1000, 1401}
                                  << QList<int>{1, 1};
        QTest::addRow("at the limit") << QList<QPointF>{{10, 10}, {10, 10}} << QList<qint64>{1000, 1400}
                                      << QList<int>{1, 2};
        // At 100 apart the time is fine, so the 6 across, over the limit of 5, restarts the count.
        QTest::addRow("too far") << QList<QPointF>{{10, 10}, {16, 10}} << QList<qint64>{1000, 1100}
                                 << QList<int>{1, 1};
        QTest::addRow("a new series after a slow press")
            << QList<QPointF>{{10, 10}, {10, 10}, {10, 10}, {10, 10}} << QList<qint64>{0, 100, 900, 1000}
            << QList<int>{1, 2, 1, 2};
        // The gap is -100, which a bare "at most 400" test would accept.
        QTest::addRow("clock going back") << QList<QPointF>{{10, 10}, {10, 10}} << QList<qint64>{1000, 900}
                                          << QList<int>{1, 1};
    }
    void counts()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(QList<qint64>, times);
        QFETCH(QList<int>, counts);
        ClickCounter clicks(400, 5);
        QList<int> got;
        // Each row needs a time for every point.
        for (qsizetype i = 0; i < points.size(); ++i)
            got << clicks.press(points.at(i), times.at(i));
        QCOMPARE(got, counts);
        QCOMPARE(clicks.count(), counts.last());
    }
};

QTEST_GUILESS_MAIN(ClickCounterTest)
#include "tst_clickcounter.moc"
