/*
 * Checks the scale of a day-by-day bar chart: the value at its top, the height of the goal line
 * and the height of each bar. Each row's counts become day records, ProgressScale::of derives the
 * scale from them and the goal, and the heights are then asked for one count at a time.
 */
#include "progressscale.h"
#include "wordsfixture.h"

#include <QTest>

using Counts = QList<std::pair<qint64, qint64>>;

class TestProgressScale : public QObject
{
    Q_OBJECT

    static QList<WordLog::DayStat> days(const Counts &counts)
    {
        QList<WordLog::DayStat> out;
        // Label and date stay empty; the rows vary only the two counts.
        for (const auto &[fresh, fav] : counts)
            out.append({QString(), QDateTime(), fresh, fav});
        return out;
    }

private slots:
    void scale_data()
    {
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<qint64>("goal");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<double>("goalLine"); // -1 for none
        QTest::addColumn<QList<double>>("bars"); // heights of fresh then fav, day by day
        // Full height is 108. One word would be 1 × 108 / 200 = 0.54 high, so a count above zero
        // is raised to 3, while a zero count still gets 1.
        QTest::addRow("goal 200, few words") << Counts{{1, 0}, {5, 2}} << qint64(200)
                                             << qint64(200) << 108.0 << QList<double>{3, 1, 3, 3};
        QTest::addRow("all zero, no goal") << Counts{{0, 0}, {0, 0}} << qint64(0) << qint64(4)
                                           << -1.0 << QList<double>{1, 1, 1, 1};
        // The top does not go below 4, so 3 words reach 3 × 108 / 4 = 81 and the goal line sits at
        // 54.
        QTest::addRow("highest 3, goal 2: the top is 4") << Counts{{3, 1}} << qint64(2)
                                                         << qint64(4) << 54.0 << QList<double>{81, 27};
        QTest::addRow("a busy day sets the top") << Counts{{54, 27}} << qint64(10)
                                                 << qint64(54) << 20.0 << QList<double>{108, 54};
    }
    void scale()
    {
        QFETCH(Counts, counts);
        QFETCH(qint64, goal);
        QFETCH(qint64, top);
        QFETCH(double, goalLine);
        QFETCH(QList<double>, bars);
        const ProgressScale s = ProgressScale::of(days(counts), goal);
        QCOMPARE(s.top, top);
        if (goalLine < 0)
            QVERIFY(!s.goalOffset(goal));
        else
            QCOMPARE(*s.goalOffset(goal), goalLine);
        QList<double> heights;
        for (const auto &[fresh, fav] : counts)
            heights << s.barHeight(fresh) << s.barHeight(fav);
        QCOMPARE(heights, bars);
    }
};

QTEST_GUILESS_MAIN(TestProgressScale)
#include "tst_progressscale.moc"
