#include "desktopwindowstacking.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// Whether a point is on one of the program's own windows: a press or a rest
// on the bubble, the chip or a card is theirs, never the desktop's.
class DesktopWindowStackingTest : public QObject
{
    Q_OBJECT

private slots:
    void ownWindows_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("own");
        const int bubble = int(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        const int chip = int(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                             | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
        const int card = int(Qt::Popup | Qt::FramelessWindowHint);
        const int toast = int(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                              | Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput);
        QTest::addRow("the bubble's body") << bubble << true << QPoint(210, 160) << true;
        QTest::addRow("the bubble's corner") << bubble << true << QPoint(201, 101) << true;
        QTest::addRow("the chip") << chip << true << QPoint(250, 150) << true;
        QTest::addRow("a character card") << card << true << QPoint(300, 200) << true;
        QTest::addRow("beside the bubble") << bubble << true << QPoint(199, 160) << false;
        QTest::addRow("below the bubble") << bubble << true << QPoint(250, 231) << false;
        QTest::addRow("a hidden bubble") << bubble << false << QPoint(210, 160) << false;
        // A toast lets presses through to the window below it.
        QTest::addRow("a toast") << toast << true << QPoint(210, 160) << false;
    }

    void ownWindows()
    {
        QFETCH(int, flags);
        QFETCH(bool, shown);
        QFETCH(QPoint, at);
        QFETCH(bool, own);
        QWidget w(nullptr, Qt::WindowFlags(flags));
        w.setGeometry(200, 100, 120, 130);
        if (shown) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        }
        const DesktopWindowStacking stacking;
        QCOMPARE(stacking.ownWindowAt(QPointF(at)), own);
        // Asked again at once, the same answer.
        QCOMPARE(stacking.ownWindowAt(QPointF(at)), own);
    }

    // The bubble shown after the point was asked about: a press there is
    // the bubble's, whatever was answered a moment before.
    void aBubbleShownUnderAPointAskedBefore()
    {
        const DesktopWindowStacking stacking;
        const QPointF at(260, 160);
        QVERIFY(!stacking.ownWindowAt(at));
        QWidget bubble(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        bubble.setGeometry(200, 100, 120, 130);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        QVERIFY(stacking.ownWindowAt(at));
    }
};

QTEST_MAIN(DesktopWindowStackingTest)
#include "tst_desktopwindowstacking.moc"
