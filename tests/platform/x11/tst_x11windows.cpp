#include "x11windows.h"

#include <QTest>

// Where one of the program's windows takes input, as its toolkit tells it:
// the clicks and wheel notches there are the program's.
class X11WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void toolkitFrame_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QRect>("taking");
        const QRect bubble(456, 340, 474, 435);
        QTest::addRow("no frame") << bubble << bubble << bubble;
        QTest::addRow("a window manager's border")
            << bubble.adjusted(-4, -22, 4, 4) << bubble << bubble.adjusted(-4, -22, 4, 4);
        // The window manager's frame measured just after it was made, before
        // it was sized to the window: the whole window still takes input.
        QTest::addRow("a frame measured at its making") << QRect(bubble.topLeft(), QSize(1, 1)) << bubble << bubble;
        QTest::addRow("a frame measured short") << bubble.adjusted(0, 0, -300, -200) << bubble << bubble;
    }

    void toolkitFrame()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, client);
        QFETCH(QRect, taking);
        QCOMPARE(X11Windows::toolkitFrame(frame, client), taking);
        // Its lower-left corner, where a wheel notch is turned.
        QVERIFY(X11Windows::toolkitFrame(frame, client).contains(client.bottomLeft() + QPoint(6, -6)));
    }

    // Once the server has told where the client area is.
    void placedFrame_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QRect>("server");
        QTest::addColumn<QRect>("taking");
        const QRect bubble(456, 340, 474, 435);
        QTest::addRow("where the toolkit believes") << bubble << bubble << bubble << bubble;
        QTest::addRow("a border where the toolkit believes")
            << bubble.adjusted(-4, -22, 4, 4) << bubble << bubble << bubble.adjusted(-4, -22, 4, 4);
        QTest::addRow("placed some pixels off by the window manager")
            << bubble.adjusted(-4, -22, 4, 4) << bubble << bubble.translated(3, 5)
            << bubble.adjusted(-4, -22, 4, 4).translated(3, 5);
        // The tray icon: its toolkit geometry is its place in the panel's
        // tray, the panel at the screen's top right.
        QTest::addRow("docked in another program's window")
            << QRect(0, 0, 22, 22) << QRect(0, 0, 22, 22) << QRect(1257, 1, 22, 22) << QRect(1257, 1, 22, 22);
        QTest::addRow("docked, and placed within the tray")
            << QRect(30, 1, 22, 22) << QRect(30, 1, 22, 22) << QRect(1130, 1, 22, 22) << QRect(1130, 1, 22, 22);
        QTest::addRow("not known to the server") << bubble << bubble << QRect() << bubble;
        QTest::addRow("a frame measured at its making, placed off")
            << QRect(bubble.topLeft(), QSize(1, 1)) << bubble << bubble.translated(0, 8) << bubble.translated(0, 8);
    }

    void placedFrame()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, client);
        QFETCH(QRect, server);
        QFETCH(QRect, taking);
        QCOMPARE(X11Windows::placedFrame(frame, client, server), taking);
    }
};

QTEST_GUILESS_MAIN(X11WindowsTest)
#include "tst_x11windows.moc"
