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
};

QTEST_GUILESS_MAIN(X11WindowsTest)
#include "tst_x11windows.moc"
