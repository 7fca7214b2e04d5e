/*
 * Checks how fitColumns shares a view's width among table columns. The data rows give ideal
 * widths, least widths, the index of the stretch column and the room, and fit() compares the
 * result with exact widths. It then checks the sum, so that a new row with mistyped widths that
 * overflow the view fails too.
 */
#include "columnwidths.h"

#include <QTest>

// The table's column widths for the room its view has.
class ColumnWidthsTest : public QObject
{
    Q_OBJECT

private slots:
    void fit_data()
    {
        QTest::addColumn<QList<int>>("ideal");
        QTest::addColumn<QList<int>>("least");
        QTest::addColumn<int>("stretch");
        QTest::addColumn<int>("room");
        QTest::addColumn<QList<int>>("widths");
        const QList<int> ideal{100, 0, 200, 60};
        // The stretch column has an ideal of 0 but a least of 150, so it counts as 150 wide before
        // any rest is handed out: 100 + 150 + 200 + 60 = 510.
        const QList<int> least{40, 150, 100, 60};
        QTest::addRow("room for all ideals: the stretch takes the rest")
            << ideal << least << 1 << 600 << QList<int>{100, 240, 200, 60};
        QTest::addRow("exactly the ideals and the stretch's least")
            << ideal << least << 1 << 510 << QList<int>{100, 150, 200, 60};
        // 60 px short: 160 of slack above the least widths, each column
        // gives up 60/160 of its own slack.
        QTest::addRow("short: every column gives the same share")
            << ideal << least << 1 << 450 << QList<int>{77, 151, 162, 60};
        QTest::addRow("all at their least")
            << ideal << least << 1 << 350 << QList<int>{40, 150, 100, 60};
        QTest::addRow("less than the least: the view scrolls")
            << ideal << least << 1 << 200 << QList<int>{40, 150, 100, 60};
        // Ideals and least widths leave 0 to give up while the room is 50 short, so a share of
        // short over slack has nothing to divide by.
        QTest::addRow("no slack") << QList<int>{50, 0, 70} << QList<int>{50, 80, 70} << 1 << 150
                                  << QList<int>{50, 80, 70};
        QTest::addRow("stretch first") << QList<int>{0, 100} << QList<int>{90, 50} << 0 << 170
                                       << QList<int>{90, 80};
    }

    void fit()
    {
        QFETCH(QList<int>, ideal);
        QFETCH(QList<int>, least);
        QFETCH(int, stretch);
        QFETCH(int, room);
        QFETCH(QList<int>, widths);
        const QList<int> got = fitColumns(ideal, least, stretch, room);
        QCOMPARE(got, widths);
        int sum = 0;
        for (int w : got)
            sum += w;
        int leastSum = 0;
        for (int w : least)
            leastSum += w;
        // The least widths win over the room: with room 200 and a least sum of 350, the limit is
        // 350.
        QVERIFY(sum <= std::max(room, leastSum));
    }
};

QTEST_GUILESS_MAIN(ColumnWidthsTest)
#include "tst_columnwidths.moc"
