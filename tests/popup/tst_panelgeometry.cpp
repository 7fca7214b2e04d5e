#include "panelgeometry.h"

#include <QTest>

// All rectangles in desktop points with the origin at the bottom left.
class PanelGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<QSizeF>("panel");
        QTest::addColumn<QRectF>("wordRect"); // top-left origin; null: none
        QTest::addColumn<QRectF>("frame");
        const QRectF none;
        const QSizeF bubble(540, 300);
        QTest::addRow("near the right edge: ends 8 inside")
            << QPointF(1430, 500) << bubble << none << QRectF(892, 188, 540, 300);
        QTest::addRow("near the left edge: starts 8 inside")
            << QPointF(10, 500) << bubble << none << QRectF(8, 188, 540, 300);
        QTest::addRow("below the anchor by the gap")
            << QPointF(600, 500) << bubble << none << QRectF(580, 188, 540, 300);
        QTest::addRow("no room below: above the anchor")
            << QPointF(600, 200) << bubble << none << QRectF(580, 224, 540, 300);
        QTest::addRow("no room below nor above: shortened above the anchor, the roomier side")
            << QPointF(600, 300) << QSizeF(540, 800) << none << QRectF(580, 324, 540, 551);
        QTest::addRow("word within 80: 8 under the word")
            << QPointF(600, 500) << bubble << QRectF(590, 380, 60, 20) << QRectF(580, 192, 540, 300);
        QTest::addRow("word within 80, no room below: 8 over the word")
            << QPointF(600, 150) << bubble << QRectF(590, 735, 60, 20) << QRectF(580, 173, 540, 300);
        QTest::addRow("word within 80, no room either: shortened over the word, the roomier side")
            << QPointF(600, 150) << QSizeF(540, 800) << QRectF(590, 735, 60, 20) << QRectF(580, 173, 540, 702);
        QTest::addRow("no room either, by the right edge: shortened under the word, the roomier side")
            << QPointF(1300, 450) << QSizeF(540, 800) << QRectF(1280, 440, 60, 20) << QRectF(892, 0, 540, 432);
        QTest::addRow("no room either, mid-screen: shortened over the word")
            << QPointF(600, 300) << QSizeF(1000, 800) << QRectF(590, 590, 60, 20) << QRectF(432, 318, 1000, 557);
        QTest::addRow("no room either, high on the screen: shortened under the word")
            << QPointF(600, 700) << QSizeF(1000, 800) << QRectF(590, 190, 60, 20) << QRectF(432, 0, 1000, 682);
        QTest::addRow("word 80 or more away: below the anchor")
            << QPointF(600, 500) << bubble << QRectF(590, 100, 60, 20) << QRectF(580, 188, 540, 300);
    }

    void placement()
    {
        QFETCH(QPointF, anchor);
        QFETCH(QSizeF, panel);
        QFETCH(QRectF, wordRect);
        QFETCH(QRectF, frame);
        const QRectF visible(0, 0, 1440, 875);
        const std::optional<QRectF> word = wordRect.isNull() ? std::nullopt : std::optional<QRectF>(wordRect);
        const QRectF placed = PanelGeometry::place(anchor, panel, visible, 900, word, 12);
        QCOMPARE(placed, frame);
        QVERIFY(visible.contains(placed));
        if (word) // never over the word (bottom-left origin there)
            QVERIFY(!placed.intersects(PanelGeometry::fromWindow(*word, 900)));
    }

    void heightLimits_data()
    {
        QTest::addColumn<double>("visibleHeight");
        QTest::addColumn<double>("minPct");
        QTest::addColumn<double>("maxPct");
        QTest::addColumn<double>("contentHeight");
        QTest::addColumn<double>("minHeight");
        QTest::addColumn<double>("maxHeight");
        QTest::addColumn<double>("initial");
        QTest::addRow("defaults, short content") << 875.0 << 0.0 << 0.9 << 100.0 << 0.0 << 787.5 << 122.0;
        QTest::addRow("defaults, tall content: the maximum") << 875.0 << 0.0 << 0.9 << 2000.0 << 0.0 << 787.5 << 787.5;
        QTest::addRow("settings out of range are clamped") << 1000.0 << 0.9 << 1.5 << 100.0 << 600.0 << 980.0 << 600.0;
        QTest::addRow("a minimum above the maximum gives way") << 1000.0 << 0.5 << 0.4 << 10.0 << 400.0 << 400.0 << 400.0;
    }

    void heightLimits()
    {
        QFETCH(double, visibleHeight);
        QFETCH(double, minPct);
        QFETCH(double, maxPct);
        QFETCH(double, contentHeight);
        QFETCH(double, minHeight);
        QFETCH(double, maxHeight);
        QFETCH(double, initial);
        const PanelGeometry::HeightLimits l = PanelGeometry::heightLimits(visibleHeight, minPct, maxPct);
        QCOMPARE(l.minHeight, minHeight);
        QCOMPARE(l.maxHeight, maxHeight);
        QCOMPARE(PanelGeometry::initialHeight(contentHeight, 22, l), initial);
    }

    void fitKeepsTheTopEdge_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QSizeF>("fitting");
        QTest::addColumn<double>("shown");
        QTest::addColumn<QRectF>("fitted"); // null: unchanged
        QTest::addRow("shrinks under a fixed top") << QRectF(100, 200, 300, 400) << QSizeF(300, 200) << 0.0
                                                 << QRectF(100, 378, 300, 222);
        QTest::addRow("the displayed height counts when larger") << QRectF(100, 200, 300, 400) << QSizeF(300, 100)
                                                               << 300.0 << QRectF(100, 278, 300, 322);
        QTest::addRow("changes under 2 points are not applied") << QRectF(100, 200, 300, 400) << QSizeF(301, 379)
                                                              << 0.0 << QRectF();
        QTest::addRow("too tall: the maximum, kept on the screen") << QRectF(100, 200, 300, 400)
                                                                 << QSizeF(300, 2000) << 0.0 << QRectF(100, 0, 300, 700);
        QTest::addRow("wider than the room to the right") << QRectF(1300, 200, 100, 400) << QSizeF(300, 378) << 0.0
                                                        << QRectF(1132, 200, 300, 400);
    }

    void fitKeepsTheTopEdge()
    {
        QFETCH(QRectF, frame);
        QFETCH(QSizeF, fitting);
        QFETCH(double, shown);
        QFETCH(QRectF, fitted);
        PanelGeometry::FitInput in;
        in.frame = frame;
        in.fitting = fitting;
        in.shownHeight = shown;
        in.strip = 22;
        in.limits = {0, 700};
        in.visible = QRectF(0, 0, 1440, 875);
        const std::optional<QRectF> r = PanelGeometry::fitToContent(in);
        QCOMPARE(r.value_or(QRectF()), fitted);
        if (r && r->height() < 700)
            QCOMPARE(r->y() + r->height(), frame.y() + frame.height());
    }

    // Late rows make a panel taller: over its word it grows upwards, away
    // from the word; under it, downwards as ever.
    void aPanelGrowsAwayFromItsWord_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QRectF>("fitted");
        // The word's top edge at y 100 (points up from the screen's bottom).
        QTest::addRow("over the word") << QRectF(100, 108, 300, 200) << QRectF(100, 108, 300, 322);
        QTest::addRow("under the word") << QRectF(100, -120, 300, 200) << QRectF(100, -242, 300, 322);
        QTest::addRow("over, far above the word") << QRectF(100, 400, 300, 200) << QRectF(100, 278, 300, 322);
        QTest::addRow("over, beside the word") << QRectF(500, 108, 300, 200) << QRectF(500, -14, 300, 322);
    }
    void aPanelGrowsAwayFromItsWord()
    {
        QFETCH(QRectF, frame);
        QFETCH(QRectF, fitted);
        PanelGeometry::FitInput in;
        in.frame = frame;
        in.fitting = QSizeF(300, 300);
        in.strip = 22;
        in.limits = {0, 700};
        in.visible = QRectF(0, -400, 1440, 1275);
        in.word = QRectF(150, 80, 60, 20);
        const std::optional<QRectF> r = PanelGeometry::fitToContent(in);
        QCOMPARE(r.value_or(QRectF()), fitted);
    }

    // Content that grows taller than the room on the panel's side of its
    // word: the panel is shortened to that room (its content scrolls),
    // never pushed over the word to stay on the screen.
    void aTallPanelStaysOnItsSideOfTheWord_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<double>("content");
        QTest::addColumn<QRectF>("fitted");
        // The word from y 80 to 100 (points up from the screen's bottom),
        // the screen from -400 to 875.
        QTest::addRow("under the word, past the screen's bottom")
            << QRectF(100, -300, 300, 380) << 900.0 << QRectF(100, -400, 300, 480);
        QTest::addRow("over the word, past the screen's top")
            << QRectF(100, 108, 300, 200) << 900.0 << QRectF(100, 100, 300, 775);
        QTest::addRow("over, far above the word, growing down to it")
            << QRectF(100, 300, 300, 200) << 700.0 << QRectF(100, 100, 300, 722);
        QTest::addRow("beside the word: the screen alone limits it")
            << QRectF(500, 108, 300, 200) << 900.0 << QRectF(500, -400, 300, 922);
    }
    void aTallPanelStaysOnItsSideOfTheWord()
    {
        QFETCH(QRectF, frame);
        QFETCH(double, content);
        QFETCH(QRectF, fitted);
        PanelGeometry::FitInput in;
        in.frame = frame;
        in.fitting = QSizeF(300, content);
        in.strip = 22;
        in.limits = {0, 1200};
        in.visible = QRectF(0, -400, 1440, 1275);
        in.word = QRectF(150, 80, 60, 20);
        const std::optional<QRectF> r = PanelGeometry::fitToContent(in);
        QCOMPARE(r.value_or(QRectF()), fitted);
    }

    // Less room on the panel's side of its word than the window's own least
    // height: shortened to that room, the window system would lengthen it
    // again over the word; it keeps its height and the screen alone places
    // it.
    void aPanelNeverShorterThanItsLeastHeight_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QRectF>("fitted");
        // The word from y 80 to 100 (points up from the screen's bottom),
        // the screen from 0 to 200: 80 points under the word, 100 over it.
        QTest::addRow("under the word") << QRectF(100, 0, 300, 80) << QRectF(100, 0, 300, 122);
        QTest::addRow("over the word") << QRectF(100, 108, 300, 80) << QRectF(100, 78, 300, 122);
    }
    void aPanelNeverShorterThanItsLeastHeight()
    {
        QFETCH(QRectF, frame);
        QFETCH(QRectF, fitted);
        PanelGeometry::FitInput in;
        in.frame = frame;
        in.fitting = QSizeF(300, 100);
        in.strip = 22;
        in.limits = {0, 1200};
        in.least = 120;
        in.visible = QRectF(0, 0, 1440, 200);
        in.word = QRectF(150, 80, 60, 20);
        const std::optional<QRectF> r = PanelGeometry::fitToContent(in);
        QVERIFY(r);
        QVERIFY(r->height() >= in.least);
        QCOMPARE(*r, fitted);
    }

    // A bubble placed by its word whose content then changes height: the
    // definition lays out after the first showing, its view empty for a
    // moment. The window is never shorter than its own least height (its
    // strip and scroll area), and the window system keeps a window's top
    // edge when it makes it taller than asked. Through every change the
    // bubble stays off its word and on the screen.
    void aChangingBubbleNeverCoversItsWord_data()
    {
        QTest::addColumn<QRectF>("word"); // top-left origin, the screen 900 high
        QTest::addColumn<double>("first"); // the content's height at the first layout
        QTest::addColumn<QList<double>>("later"); // its heights at the late refits
        const QList<double> emptiedThenGrown{22, 22, 285, 362};
        const QList<double> grown{300, 520, 700};
        const auto add = [&](const char *place, QRectF word) {
            QTest::addRow("%s, emptied then grown", place) << word << 362.0 << emptiedThenGrown;
            QTest::addRow("%s, short then grown", place) << word << 22.0 << grown;
            QTest::addRow("%s, grown then emptied", place) << word << 200.0 << QList<double>{700, 22, 0};
        };
        add("by the screen's bottom", QRectF(600, 855, 80, 32));
        add("a little over the screen's bottom", QRectF(600, 790, 80, 32));
        add("mid-screen", QRectF(600, 440, 80, 32));
        add("under a toolbar", QRectF(600, 130, 80, 32));
        add("bottom left corner", QRectF(4, 860, 80, 32));
        add("bottom right corner", QRectF(1350, 860, 80, 32));
        add("top left corner", QRectF(4, 26, 80, 32));
        add("top right corner", QRectF(1350, 26, 80, 32));
    }
    void aChangingBubbleNeverCoversItsWord()
    {
        QFETCH(QRectF, word);
        QFETCH(double, first);
        QFETCH(QList<double>, later);
        const double P = 900;
        const double strip = 22;
        const double least = 90;
        const QRectF visible(0, 0, 1440, 875);
        const QRectF wordHere = PanelGeometry::fromWindow(word, P);
        const PanelGeometry::HeightLimits limits = PanelGeometry::heightLimits(visible.height(), 0, 0.9);
        // What the window system makes of a frame asked for.
        const auto shown = [&](QRectF asked) {
            if (asked.height() < least)
                asked.setRect(asked.x(), asked.y() + asked.height() - least, asked.width(), least);
            return asked;
        };
        const QPointF anchor(word.center().x(), P - word.center().y());
        const double h0 = std::max(PanelGeometry::initialHeight(first, strip, limits), least);
        QRectF frame = shown(PanelGeometry::place(anchor, QSizeF(540, h0), visible, P, word, 12));
        QVERIFY2(!frame.intersects(wordHere), "placed over its word");
        for (const double content : later) {
            PanelGeometry::FitInput in;
            in.frame = frame;
            in.fitting = QSizeF(540, content);
            in.shownHeight = content;
            in.strip = strip;
            in.limits = limits;
            in.least = least;
            in.visible = visible;
            in.word = wordHere;
            frame = shown(PanelGeometry::fitToContent(in).value_or(frame));
            QVERIFY2(!frame.intersects(wordHere),
                     qPrintable(QStringLiteral("over its word at content %1: %2,%3 %4x%5")
                                    .arg(content)
                                    .arg(frame.x())
                                    .arg(frame.y())
                                    .arg(frame.width())
                                    .arg(frame.height())));
            QVERIFY(visible.contains(frame));
        }
    }

    // A panel moved to a screen shorter than itself: its bottom on the
    // visible bottom, never further down, whatever is cut at the top.
    void tallerThanAShorterScreen()
    {
        PanelGeometry::FitInput in;
        in.frame = QRectF(100, 100, 300, 400);
        in.fitting = QSizeF(300, 850);
        in.strip = 22;
        in.limits = {0, 900}; // set for the taller screen it came from
        in.visible = QRectF(0, 50, 1440, 600);
        const std::optional<QRectF> r = PanelGeometry::fitToContent(in);
        QVERIFY(r);
        QCOMPARE(*r, QRectF(100, 50, 300, 872));
    }

    void windowCoordinatesFlipOnce()
    {
        const QRectF bl(892, 188, 540, 300);
        const QRectF w = PanelGeometry::toWindow(bl, 900);
        QCOMPARE(w, QRectF(892, 412, 540, 300));
        QCOMPARE(PanelGeometry::fromWindow(w, 900), bl);
        QCOMPARE(PanelGeometry::pointFromWindow(QPointF(10, 100), 900), QPointF(10, 800));
    }
};

QTEST_GUILESS_MAIN(PanelGeometryTest)
#include "tst_panelgeometry.moc"
