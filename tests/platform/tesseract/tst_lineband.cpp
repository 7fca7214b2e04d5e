#include "lineband.h"

#include <QPainter>
#include <QTest>

namespace {

// A capture with bars standing for lines of text: each (top, height) row band
// gets a row of 8-pixel blocks, 2 apart, from x 100 to 500.
QImage capture(const QList<QPair<int, int>> &lines, bool dark, bool rule = false)
{
    QImage image(900, 130, QImage::Format_RGB32);
    image.fill(dark ? QColor(30, 30, 30) : QColor(250, 250, 250));
    QPainter p(&image);
    const QColor ink = dark ? QColor(230, 230, 230) : QColor(20, 20, 20);
    for (const auto &[top, height] : lines)
        for (int x = 100; x < 500; x += 10)
            p.fillRect(QRect(x, top, 8, height), ink);
    if (rule)
        p.fillRect(QRect(700, 0, 1, 130), ink);
    return image;
}

} // namespace

using Lines = QList<QPair<int, int>>;
using Rows = QPair<int, int>;

class LineBandTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheLineUnderThePoint_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("rule");
        QTest::addColumn<int>("focusY");
        QTest::addColumn<QRect>("ink"); // null: no band
        QTest::addColumn<int>("upscale");

        const Lines three{{20, 14}, {58, 14}, {96, 14}};
        QTest::addRow("the middle line") << three << false << false << 65 << QRect(100, 58, 398, 14) << 2;
        QTest::addRow("light on dark") << three << true << false << 65 << QRect(100, 58, 398, 14) << 2;
        QTest::addRow("between lines: the nearer") << three << false << false << 77 << QRect(100, 58, 398, 14)
                                                   << 2;
        QTest::addRow("marks above the letters join them")
            << Lines{{54, 2}, {58, 14}} << false << false << 65 << QRect(100, 54, 398, 18) << 1;
        QTest::addRow("a frame line is not text") << three << false << true << 65 << QRect(100, 58, 398, 14) << 2;
        QTest::addRow("large text is read as it is")
            << Lines{{40, 24}} << false << false << 50 << QRect(100, 40, 398, 24) << 1;
        QTest::addRow("no ink near the point") << Lines{{10, 10}} << false << false << 100 << QRect() << 0;
    }
    void findsTheLineUnderThePoint()
    {
        QFETCH(Lines, lines);
        QFETCH(bool, dark);
        QFETCH(bool, rule);
        QFETCH(int, focusY);
        QFETCH(QRect, ink);
        QFETCH(int, upscale);
        const auto band = LineBand::find(capture(lines, dark, rule), QPointF(300, focusY));
        QCOMPARE(bool(band), !ink.isNull());
        if (!band)
            return;
        QVERIFY(!band->wholeCapture);
        QCOMPARE(band->ink, ink);
        QCOMPARE(band->upscale, upscale);
        // Dark text on a light ground, padded by a third of the height.
        QVERIFY(band->background > 128);
        QCOMPARE(band->prepared.size(), (ink.size() + QSize(2, 2) * band->pad) * upscale);
        QCOMPARE(band->inkColumns().size(), 40);
        QCOMPARE(band->toCapture(QPointF(band->pad, band->pad) * upscale), QPointF(ink.topLeft()));
    }

    // A window's light page on a dark desktop that fills more of the capture
    // than the page does: cut by the screen's edge beside a window near the
    // screen's corner, or a small window whose lines are under the point.
    void theGroundIsTheOneUnderThePoint_data()
    {
        QTest::addColumn<QSize>("size");  // the capture's
        QTest::addColumn<QRect>("page");  // the window's page in the capture
        QTest::addColumn<Lines>("lines"); // its lines, 29 pixels high; the point on the first
        QTest::addRow("the screen's top edge") << QSize(617, 105) << QRect(0, 0, 420, 80) << Lines{{26, 29}};
        QTest::addRow("the screen's bottom edge") << QSize(617, 105) << QRect(0, 25, 420, 80) << Lines{{51, 29}};
        QTest::addRow("a small window of two lines")
            << QSize(900, 130) << QRect(90, 22, 300, 86) << Lines{{30, 29}, {72, 29}};
        QTest::addRow("a window one line high across the capture")
            << QSize(900, 130) << QRect(0, 44, 900, 42) << Lines{{51, 29}};
    }
    void theGroundIsTheOneUnderThePoint()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, page);
        QFETCH(Lines, lines);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter p(&image);
            p.fillRect(page, QColor(250, 250, 250));
            for (const auto &[top, height] : lines)
                for (int x = 100; x < 320; x += 10)
                    p.fillRect(QRect(x, top, 8, height), QColor(20, 20, 20));
        }
        const int lineTop = lines.first().first;
        const auto band = LineBand::find(image, QPointF(167, lineTop + 14));
        QVERIFY(band);
        QVERIFY(!band->wholeCapture);
        QVERIFY(band->background > 128);
        QCOMPARE(band->ink, QRect(100, lineTop, 218, 29));
        QCOMPARE(band->inkColumns().size(), 22);
    }

    // A terminal under openbox by the screen's top edge, as captured around
    // a point on its line's first letter: the black desktop fills most of
    // the point's surroundings, with the title bar above, and is of the grey
    // of the page's ink. By the screen's left corner the desktop lies on the
    // page's left only; a narrow terminal further right has it on both sides
    // and fills less of the capture than the desktop does. The page's ground
    // stands, wherever on the letter the point is. The narrow terminal's
    // cursor after its line is not text: the line's ink begins at its
    // letters' top, below the cursor's.
    void aPageBesideTheDesktopKeepsItsGround_data()
    {
        QTest::addColumn<QString>("capture");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("inkTopLeft");
        const QString corner = QStringLiteral("openbox-top-left.png");
        const QString narrow = QStringLiteral("openbox-narrow.png");
        QTest::addRow("by the corner, the first ink column") << corner << 104 << 41 << QPoint(104, 32);
        QTest::addRow("by the corner, the first stroke") << corner << 105 << 41 << QPoint(104, 32);
        QTest::addRow("by the corner, inside the letter") << corner << 108 << 41 << QPoint(104, 32);
        QTest::addRow("by the corner, a later letter") << corner << 137 << 41 << QPoint(104, 32);
        QTest::addRow("narrow, the first ink column") << narrow << 105 << 38 << QPoint(105, 27);
        QTest::addRow("narrow, inside the first stroke") << narrow << 106 << 38 << QPoint(105, 27);
        QTest::addRow("narrow, inside the letter") << narrow << 109 << 38 << QPoint(105, 27);
        QTest::addRow("narrow, a later letter") << narrow << 137 << 38 << QPoint(105, 27);
    }
    void aPageBesideTheDesktopKeepsItsGround()
    {
        QFETCH(QString, capture);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, inkTopLeft);
        const QImage image(QStringLiteral(ORLYN_TEST_DATA "/screen/terminal/") + capture);
        QVERIFY(!image.isNull());
        const auto band = LineBand::find(image, QPointF(x, y));
        QVERIFY(band);
        QVERIFY(band->background > 128);
        QCOMPARE(band->ink.topLeft(), inkTopLeft);
        QVERIFY(LineBand::reachesPoint(image, QPointF(x, y)));
    }

    // A terminal's line of glyphs (two strokes each, 16 pixels high) with
    // its block cursor after it, a solid cell taller than the glyphs (or
    // the cell's outline, without the focus): the
    // line ends at its last glyph and keeps its glyphs' rows, on a light or
    // a dark terminal, the window filling the capture or small on the dark
    // desktop. A row of solid blocks of one size is a line of its own.
    void aTerminalsCursorIsNotText_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("cursor");
        QTest::addColumn<bool>("outline"); // the cursor of a terminal without the focus
        const QRect filling(0, 0, 900, 130);
        const QRect small(380, 40, 230, 60);
        QTest::addRow("light, filling the capture") << false << filling << true << false;
        QTest::addRow("dark, filling the capture") << true << filling << true << false;
        QTest::addRow("light, small on the desktop") << false << small << true << false;
        QTest::addRow("light, without the focus") << false << filling << true << true;
        QTest::addRow("dark, small, without the focus") << true << small << true << true;
        QTest::addRow("no cursor") << false << filling << false << false;
    }
    void aTerminalsCursorIsNotText()
    {
        QFETCH(bool, dark);
        QFETCH(QRect, window);
        QFETCH(bool, cursor);
        QFETCH(bool, outline);
        QImage image(900, 130, QImage::Format_RGB32);
        image.fill(QColor(10, 10, 10));
        const QColor ink = dark ? QColor(230, 230, 230) : QColor(20, 20, 20);
        {
            QPainter p(&image);
            p.fillRect(window, dark ? QColor(30, 30, 30) : QColor(250, 250, 250));
            for (int x = 400; x < 560; x += 22) {
                p.fillRect(QRect(x, 62, 3, 16), ink);
                p.fillRect(QRect(x + 8, 62, 8, 3), ink);
                p.fillRect(QRect(x + 8, 70, 8, 2), ink);
            }
            if (cursor)
                p.fillRect(QRect(580, 58, 10, 22), ink);
            if (outline)
                p.fillRect(QRect(581, 59, 8, 20), dark ? QColor(30, 30, 30) : QColor(250, 250, 250));
        }
        const auto band = LineBand::find(image, QPointF(450, 70), 16, true);
        QVERIFY(band);
        QVERIFY(!band->wholeCapture);
        QCOMPARE(band->ink, QRect(400, 62, 170, 16)); // the last glyph ends at 569
    }

    // Stripes on a white page; a fine checkerboard beside a grey page, the
    // point on the checkerboard, whose greys break into cells too small to
    // be a page of their own.
    void aPictureIsReadWhole_data()
    {
        QTest::addColumn<bool>("checkerboard");
        QTest::addRow("stripes") << false;
        QTest::addRow("a checkerboard beside a grey page") << true;
    }
    void aPictureIsReadWhole()
    {
        QFETCH(bool, checkerboard);
        QImage image(900, 130, QImage::Format_RGB32);
        image.fill(checkerboard ? QColor(128, 128, 128) : QColor(Qt::white));
        QPainter p(&image);
        if (checkerboard) {
            for (int y = 0; y < 130; y += 4)
                for (int x = 200; x < 560; x += 4)
                    p.fillRect(QRect(x, y, 4, 4), (x + y) % 8 ? Qt::black : Qt::white);
        } else {
            for (int y = 0; y < 130; y += 2)
                p.fillRect(QRect(200 + (y % 7), y, 300, 1), Qt::black);
        }
        const auto band = LineBand::find(image, QPointF(300, 65));
        QVERIFY(band);
        QVERIFY(band->wholeCapture);
        QCOMPARE(band->prepared.size(), image.size());
    }

    // Whether a line read at the point could hold it. A light page whose
    // line is a bar of 8-pixel blocks 2 apart, 14 pixels high, from x 100 to
    // 500 at rows 58 to 71, on the dark desktop or filling the capture; the
    // point on its line, past its end, or on the desktop beside the page,
    // where the capture holds more desktop than page. Or a picture, read
    // whole: slanted stripes from x 200 to 506 on white.
    void aLineReachesThePointOrNot_data()
    {
        QTest::addColumn<QRect>("page"); // null: the picture
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("reaches");
        const QRect filling(0, 0, 900, 130);
        const QRect low(80, 40, 440, 50);
        const QRect tall(80, 20, 440, 110);
        QTest::addRow("on a word") << filling << QPointF(300, 65) << true;
        QTest::addRow("between two blocks") << filling << QPointF(109, 65) << true;
        QTest::addRow("just below the line") << filling << QPointF(300, 78) << true;
        QTest::addRow("just past the line's end") << filling << QPointF(506, 65) << true;
        QTest::addRow("far past the line's end, the same rows") << filling << QPointF(800, 65) << false;
        QTest::addRow("far before the line's start") << filling << QPointF(40, 65) << false;
        QTest::addRow("no line in the rows") << filling << QPointF(300, 15) << false;
        QTest::addRow("on the line of a low page") << low << QPointF(300, 65) << true;
        QTest::addRow("on the desktop beside a low page") << low << QPointF(750, 65) << false;
        QTest::addRow("on the line of a tall page") << tall << QPointF(300, 65) << true;
        QTest::addRow("on the desktop beside a tall page") << tall << QPointF(750, 65) << false;
        QTest::addRow("on a picture") << QRect() << QPointF(300, 65) << true;
        QTest::addRow("by a picture's edge") << QRect() << QPointF(540, 65) << true;
        QTest::addRow("on the white beside a picture") << QRect() << QPointF(800, 65) << false;
    }
    void aLineReachesThePointOrNot()
    {
        QFETCH(QRect, page);
        QFETCH(QPointF, point);
        QFETCH(bool, reaches);
        QImage image(900, 130, QImage::Format_RGB32);
        image.fill(page.isNull() ? QColor(Qt::white) : QColor(30, 30, 30));
        {
            QPainter p(&image);
            if (page.isNull()) {
                for (int y = 0; y < 130; y += 2)
                    p.fillRect(QRect(200 + (y % 7), y, 300, 1), Qt::black);
            } else {
                p.fillRect(page, QColor(250, 250, 250));
                for (int x = 100; x < 500; x += 10)
                    p.fillRect(QRect(x, 58, 8, 14), QColor(20, 20, 20));
            }
        }
        QCOMPARE(LineBand::reachesPoint(image, point), reaches);
    }

    // Glyphs 20 pixels high, each with an inner gap of 6 (two strokes), set
    // `pitch` apart: a terminal's double cells leave 26 blank columns
    // between them, which are narrowed; a proportional line is kept as it is.
    void wideGapsAreNarrowed_data()
    {
        QTest::addColumn<int>("pitch");
        QTest::addColumn<bool>("narrowed");
        QTest::addRow("a terminal's cells") << 46 << true;
        QTest::addRow("proportional text") << 22 << false;
    }
    void wideGapsAreNarrowed()
    {
        QFETCH(int, pitch);
        QFETCH(bool, narrowed);
        QImage image(900, 130, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        QList<int> lefts;
        for (int x = 100; x + 20 < 600; x += pitch) {
            p.fillRect(QRect(x, 50, 7, 20), Qt::black);
            p.fillRect(QRect(x + 13, 50, 7, 20), Qt::black);
            lefts << x;
        }
        const auto closed = LineBand::find(image, QPointF(300, 60), 16, true);
        const auto plain = LineBand::find(image, QPointF(300, 60), 16, false);
        QVERIFY(closed && plain);
        QCOMPARE(closed->ink, plain->ink);
        QCOMPARE(closed->columns.isEmpty(), !narrowed);
        QCOMPARE(closed->prepared.width() < plain->prepared.width(), narrowed);
        // Each glyph's left edge and inner gap in what is read map back onto
        // the capture, the blank columns between glyphs taken out.
        int x = closed->pad;
        for (qsizetype i = 0; i < lefts.size(); ++i) {
            while (closed->prepared.pixelColor(x, closed->prepared.height() / 2).lightness() > 128)
                ++x;
            QCOMPARE(closed->toCapture(QPointF(x, closed->pad)), QPointF(lefts[i], 50));
            QCOMPARE(closed->toCapture(QPointF(x + 7, closed->pad)).x(), double(lefts[i] + 7));
            x += 20;
        }
        // Beyond the cut on either side, the mapping goes on one to one.
        QCOMPARE(closed->toCapture(QPointF(0, 0)).x(), double(lefts.first() - closed->pad));
        QCOMPARE(closed->toCapture(QPointF(closed->prepared.width(), 0)).x(),
                 double(lefts.last() + 20 + closed->pad));
    }
};

QTEST_APPLESS_MAIN(LineBandTest)
#include "tst_lineband.moc"
