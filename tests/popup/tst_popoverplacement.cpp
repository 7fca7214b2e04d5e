/*
 * Checks which top-left corner PopoverPlacement::place gives a card, from the anchor, the card's
 * size and the screen. Each row of place_data feeds one run of place, always on the same screen.
 */
#include "popoverplacement.h"

#include <QtTest>

// Where a card of the bubble opens beside the character or word it tells of.
class PopoverPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void place_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("card");
        QTest::addColumn<QPoint>("at");
        // A screen of 1280 × 800 with nothing reserved.
        QTest::addRow("room below: under the anchor, left edges together")
            << QRect(600, 200, 36, 40) << QSize(330, 200) << QPoint(600, 244);
        QTest::addRow("near the right edge: moved left only as far as needed")
            << QRect(1200, 200, 36, 40) << QSize(330, 200) << QPoint(950, 244);
        // Below, the card would end at 744 + 200 = 944, past 800, so it ends 4 above the anchor:
        // 700 - 4 - 200 = 496.
        QTest::addRow("near the bottom: over the anchor")
            << QRect(600, 700, 36, 40) << QSize(330, 200) << QPoint(600, 496);
        // There is 800 - 344 = 456 below and 296 above, so below wins and the card is pushed up to
        // 800 - 700 = 100.
        QTest::addRow("room on neither side: the larger, inside the screen")
            << QRect(600, 300, 36, 40) << QSize(330, 700) << QPoint(600, 100);
        QTest::addRow("taller than the screen: its top on the screen's")
            << QRect(600, 300, 36, 40) << QSize(330, 900) << QPoint(600, 0);
        QTest::addRow("anchor left of the screen: at its left edge")
            << QRect(-50, 200, 36, 40) << QSize(330, 200) << QPoint(0, 244);
        QTest::addRow("wider than the screen: its left edge on the screen's")
            << QRect(600, 200, 36, 40) << QSize(1400, 200) << QPoint(0, 244);
    }
    void place()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, card);
        QTEST(PopoverPlacement::place(anchor, card, QRect(0, 0, 1280, 800)), "at");
    }
};

QTEST_GUILESS_MAIN(PopoverPlacementTest)
#include "tst_popoverplacement.moc"
