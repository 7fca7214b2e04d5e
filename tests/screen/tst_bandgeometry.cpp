/*
 * Checks the arithmetic of the band's frame: keeping it on a display, storing and restoring it,
 * presets, and resizing by its edges. Each table row gives the inputs and the exact result, and
 * the slot of the same name without _data runs once per row. The functions under test take plain
 * values and return new ones, so the rows share no state and need no window. Frames are in screen
 * pixels with y growing downwards.
 */
#include "bandgeometry.h"

#include <QTest>

using namespace BandGeometry;
// Lets Mode travel as a column of the data tables; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(BandGeometry::Mode)

class BandGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    // Size is settled before position. The oversized frame is cut to the display's width and half
    // its height, 800 / 2 = 400, and then moved to the corner. A frame past an edge keeps its size
    // and slides back: x becomes 1280 - 200 = 1080 and y becomes 800 - 60 = 740. On the second
    // display the left limit is that display's own x, 1280, not 0.
    void clamping_data()
    {
        QTest::addColumn<QRect>("display");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("expected");
        const QRect d(0, 0, 1280, 800);
        QTest::addRow("fits as it is") << d << QRect(100, 600, 900, 96) << QRect(100, 600, 900, 96);
        QTest::addRow("too small grows to 80 x 28") << d << QRect(100, 600, 30, 10) << QRect(100, 600, 80, 28);
        QTest::addRow("larger than the display") << d << QRect(-50, -50, 3000, 2000) << QRect(0, 0, 1280, 400);
        QTest::addRow("off the right and bottom") << d << QRect(1250, 790, 200, 60) << QRect(1080, 740, 200, 60);
        QTest::addRow("off the left and top") << d << QRect(-300, -90, 200, 60) << QRect(0, 0, 200, 60);
        QTest::addRow("second display") << QRect(1280, 0, 1024, 768) << QRect(0, 700, 300, 60)
                                        << QRect(1280, 700, 300, 60);
    }
    void clamping()
    {
        QFETCH(QRect, display);
        QFETCH(QRect, frame);
        QFETCH(QRect, expected);
        QCOMPARE(clampFrame(display, frame), expected);
    }

    void storedFrames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QRect>("expected"); // the frame the band takes on a 1280 x 800 display
        // The numbers: 1280 * 0.7 = 896, (1280 - 896) / 2 = 192 and 800 - 48 - 96 = 656.
        const QRect fallback(192, 656, 896, 96); // 0.7 wide, centred, 96 high, bottom 48 above the bottom
        QTest::addRow("kept") << "{{100, 500}, {700, 80}}" << QRect(100, 500, 700, 80);
        QTest::addRow("30 x 10 is ignored") << "{{100, 500}, {30, 10}}" << fallback;
        // The limits themselves are refused: exactly 40 wide or exactly 20 high counts as unusable
        // even when the other side is large enough.
        QTest::addRow("40 wide is ignored") << "{{100, 500}, {40, 60}}" << fallback;
        QTest::addRow("20 high is ignored") << "{{100, 500}, {400, 20}}" << fallback;
        QTest::addRow("garbage") << "{{a, b}, {c}}" << fallback;
        QTest::addRow("absent") << QString() << fallback;
    }
    void storedFrames()
    {
        QFETCH(QString, stored);
        QFETCH(QRect, expected);
        const QRect display(0, 0, 1280, 800);
        const QRect parsed = frameFromString(stored);
        // The usability check has to come before the clamp, which would grow a stored 30 x 10 to
        // 80 x 28 and so keep a frame that should give way to the default.
        const QRect frame = usableStoredFrame(parsed) ? parsed : defaultFrame(display);
        QCOMPARE(clampFrame(display, frame), expected);
    }

    void frameStringsRoundTrip()
    {
        // The negative x stands for a band partly off the left; the text form keeps it, as pulling
        // it back is the clamp's work.
        const QRect r(-20, 35, 640, 58);
        QCOMPARE(frameToString(r), QStringLiteral("{{-20, 35}, {640, 58}}"));
        QCOMPARE(frameFromString(frameToString(r)), r);
    }

    // Of the current band, these results depend on the bottom edge: 700 - 58 = 642 for one line
    // and 700 - 104 = 596 for two. Its x of 50 and width of 300 leave no trace. The centred
    // presets sit at (1280 - 794) / 2 = 243.
    void presets_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QRect>("expected");
        // Current band: bottom edge at row 700 (y 600, 100 high).
        QTest::addRow("1 line, full width") << 11 << QRect(0, 642, 1280, 58);
        QTest::addRow("2 lines, full width") << 12 << QRect(0, 596, 1280, 104);
        QTest::addRow("1 line, centred") << 1 << QRect(243, 642, 794, 58);
        QTest::addRow("2 lines, centred") << 2 << QRect(243, 596, 794, 104);
    }
    void presets()
    {
        QFETCH(int, tag);
        QFETCH(QRect, expected);
        QCOMPARE(presetFrame(tag, QRect(0, 0, 1280, 800), QRect(50, 600, 300, 100)), expected);
    }

    // The grip is 8 pixels deep and includes its limit: x up to 8 is left, x from 400 - 8 = 392 is
    // right, y up to 8 is top, and y = 90 - 8 = 82 is already bottom.
    void hitModes_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<Mode>("mode");
        const QSize s(400, 90);
        QTest::addRow("left edge") << QPoint(8, 45) << Mode::Left;
        QTest::addRow("left corner wins over top") << QPoint(2, 2) << Mode::Left;
        QTest::addRow("just inside the left edge") << QPoint(9, 45) << Mode::Move;
        QTest::addRow("right edge") << QPoint(392, 45) << Mode::Right;
        QTest::addRow("just inside the right edge") << QPoint(391, 45) << Mode::Move;
        QTest::addRow("top edge") << QPoint(200, 8) << Mode::Top;
        QTest::addRow("bottom edge") << QPoint(200, 82) << Mode::Bottom;
        QTest::addRow("inside") << QPoint(200, 45) << Mode::Move;
    }
    void hitModes()
    {
        QFETCH(QPoint, point);
        QFETCH(Mode, mode);
        QCOMPARE(hitMode(point, QSize(400, 90)), mode);
    }

    // Three pixels along one axis make a drag, while (2, -2) is still a click, so the two axes are
    // not simply added up. When an edge is pulled, the opposite one stays put, also at the minimum
    // size: the right edge at 500 gives x = 500 - 80 = 420, and the bottom at 590 gives y = 590 -
    // 28 = 562.
    void dragging_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("drag");
        QTest::addColumn<QRect>("expected");
        QTest::addRow("2 px is a click") << Mode::Move << QPoint(2, -2) << false << QRect(100, 500, 400, 90);
        QTest::addRow("5 px moves") << Mode::Move << QPoint(5, 0) << true << QRect(105, 500, 400, 90);
        QTest::addRow("3 px up moves") << Mode::Move << QPoint(0, -3) << true << QRect(100, 497, 400, 90);
        QTest::addRow("left edge outwards") << Mode::Left << QPoint(-50, 0) << true << QRect(50, 500, 450, 90);
        QTest::addRow("left edge stops at 80") << Mode::Left << QPoint(900, 0) << true << QRect(420, 500, 80, 90);
        QTest::addRow("right edge stops at 80") << Mode::Right << QPoint(-900, 0) << true << QRect(100, 500, 80, 90);
        QTest::addRow("top edge up grows") << Mode::Top << QPoint(0, -30) << true << QRect(100, 470, 400, 120);
        QTest::addRow("top edge stops at 28") << Mode::Top << QPoint(0, 500) << true << QRect(100, 562, 400, 28);
        QTest::addRow("bottom edge up stops at 28") << Mode::Bottom << QPoint(0, -500) << true
                                                    << QRect(100, 500, 400, 28);
        QTest::addRow("bottom edge down grows") << Mode::Bottom << QPoint(0, 20) << true << QRect(100, 500, 400, 110);
        QTest::addRow("no mode") << Mode::None << QPoint(40, 40) << true << QRect(100, 500, 400, 90);
    }
    void dragging()
    {
        QFETCH(Mode, mode);
        QFETCH(QPoint, delta);
        QFETCH(bool, drag);
        QFETCH(QRect, expected);
        const QRect start(100, 500, 400, 90);
        QCOMPARE(isDrag(delta), drag);
        // A movement too small to be a drag leaves the frame alone; passed to dragFrame, the (2,
        // -2) row would shift the band.
        QCOMPARE(drag ? dragFrame(mode, start, delta) : start, expected);
    }

    // The size is part of the key, so one display name keeps a separate frame per resolution. A
    // name such as "%1 %2" has to come through as text and not be filled in with the width or
    // height.
    void frameKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("key");
        QTest::addRow("plain") << "HDMI-1" << QSize(1920, 1080) << "bandFrame.HDMI-1.1920x1080";
        QTest::addRow("slash escaped, not cut") << "DP-1/Dell U2415" << QSize(1920, 1200)
                                                << "bandFrame.DP-1%2FDell U2415.1920x1200";
        QTest::addRow("percent escaped") << "50%" << QSize(800, 600) << "bandFrame.50%25.800x600";
        QTest::addRow("placeholder-like name") << "%1 %2" << QSize(10, 20) << "bandFrame.%251 %252.10x20";
        QTest::addRow("same name, other size") << "HDMI-1" << QSize(1280, 720) << "bandFrame.HDMI-1.1280x720";
    }
    void frameKeys()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QString, key);
        QCOMPARE(frameKey(name, size), key);
    }

    // Escaping the percent sign as well keeps them apart: the first becomes "a%2Fb", the second
    // "a%252Fb".
    void escapedNamesStayApart()
    {
        // "a/b" and the literal "a%2Fb" must not share a frame.
        QVERIFY(frameKey(QStringLiteral("a/b"), QSize(10, 10)) != frameKey(QStringLiteral("a%2Fb"), QSize(10, 10)));
    }

    void readAnchorSitsAboveTheBand()
    {
        // 100 + 40 = 140 across, and 600 - 12 = 588, just over the top edge.
        QCOMPARE(readAnchor(QRect(100, 600, 500, 90)), QPoint(140, 588));
    }
};

QTEST_GUILESS_MAIN(BandGeometryTest)
#include "tst_bandgeometry.moc"
