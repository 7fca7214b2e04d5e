/*
 * Shows real bubble windows and checks what the click shield does, with fakes in place of the
 * desktop input. A window's show, hide, move or resize reaches the InputFollowsBubble observer,
 * which passes it on to GlobalInput, and that in turn covers the screens or changes the holes of
 * m_shield. The window system answers in its own time, so most checks wait with QTRY. The last
 * word's place is static in HoverLookup, so each case sets it before opening a bubble.
 */
#include "bubblewindows.h"
#include "clickshield.h"
#include "globalinput.h"
#include "hoverlookup.h"
#include "inputfakes.h"
#include "inputfollowsbubble.h"
#include "bubblewindow.h"
#include "popup.h"
#include "screenzoom.h"
#include "testplatform.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace {
// A bubble panel as the lookups make it, around a plain label.
QPointer<BubbleWindow> showBubble(QPointF windowPoint)
{
    // Returned as a QPointer because closing may delete the panel, and the cases look at it
    // afterwards. The panel is made current before it is shown, so that it is already the current
    // bubble when the observer hears of it.
    QPointer<BubbleWindow> panel = Popup::show(new QLabel(QStringLiteral("bubble")), Popup::anchorFromWindow(windowPoint), 12);
    BubbleWindows::shared().setCurrent(panel);
    panel->show();
    return panel;
}
}

// The program's bubble windows tell the desktop input when they are on
// screen: the click shield covers the screens around them and goes with them.
class InputFollowsBubbleTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    // Shared with GlobalInput, so the cases can read what it asked of the shield. The other fakes
    // are never looked at.
    std::shared_ptr<FakeClickShieldWindow> m_shield = std::make_shared<FakeClickShieldWindow>();
    std::unique_ptr<GlobalInput> m_input;

private slots:
    void initTestCase()
    {
        m_platform.install();
        ScreenZoom::installMagnifier(nullptr);
        m_input = std::make_unique<GlobalInput>(GlobalInput::Services{
            std::make_shared<FakeKeyGrabber>(), std::make_shared<FakeInputMonitor>(), m_shield,
            std::make_shared<FakeTouchpadWatcher>()});
        // Installed once GlobalInput exists, and removed before it goes, so no window event
        // arrives without an input to receive it.
        BubbleWindows::setObserver(std::make_shared<InputFollowsBubble>());
    }

    // Runs after failed rows too. Waiting for the shield to go down matters: the next row begins
    // by checking that nothing is covered.
    void cleanup()
    {
        BubbleWindows::shared().closeAll();
        QTRY_VERIFY(!m_shield->covers());
    }

    void cleanupTestCase()
    {
        BubbleWindows::setObserver(nullptr);
        m_input.reset();
    }

    // With a known place the shield has two holes, one for the bubble and one for the word;
    // without it, the bubble's is the only one.
    void shieldFollowsTheBubble_data()
    {
        QTest::addColumn<std::optional<QRectF>>("word");
        QTest::addRow("word read at a known place") << std::optional<QRectF>(QRectF(300, 200, 40, 18));
        QTest::addRow("word place unknown") << std::optional<QRectF>();
    }

    void shieldFollowsTheBubble()
    {
        QFETCH(std::optional<QRectF>, word);
        HoverLookup::setLastWordRect(word);
        QVERIFY(!m_shield->covers());

        QPointer<BubbleWindow> panel = showBubble({320, 220});
        QTRY_VERIFY(m_shield->covers());
        QVERIFY(m_input->bubbleIsShown());
        // The hole is compared with the native window's frame, in whole pixels, not with the
        // widget's own geometry.
        const QRect panelRect = panel->windowHandle()->frameGeometry();
        QVERIFY(m_shield->holes().contains(panelRect));
        if (word)
            QVERIFY(m_shield->holes().contains(ClickShield::grownWordRect(*word)));
        else
            QCOMPARE(m_shield->holes().size(), 1);

        // Hidden and shown again: the shield comes back with it.
        panel->hide();
        QTRY_VERIFY(!m_shield->covers());
        panel->show();
        QTRY_VERIFY(m_shield->covers());

        BubbleWindows::shared().closeCurrent();
        // A closed bubble is either deleted or hidden and kept by BubbleWindows; both count as
        // closed. The shield is then checked without waiting: it must be gone no later than the
        // bubble.
        QTRY_VERIFY(panel.isNull() || (!panel->isVisible() && BubbleWindows::shared().isKept(panel.data())));
        QVERIFY(!m_shield->covers());
        QVERIFY(!m_input->bubbleIsShown());
    }

    // Grown with a late answer or dragged: the holes follow the bubble.
    void holesFollowTheBubble_data()
    {
        QTest::addColumn<bool>("grow");
        QTest::addColumn<QPoint>("move");
        QTest::addRow("grown") << true << QPoint();
        QTest::addRow("moved") << false << QPoint(-180, 140);
    }

    void holesFollowTheBubble()
    {
        QFETCH(bool, grow);
        QFETCH(QPoint, move);
        HoverLookup::setLastWordRect(QRectF(300, 200, 40, 18));
        QPointer<BubbleWindow> panel = showBubble({320, 220});
        QTRY_VERIFY(m_shield->covers());
        // Remembered to check further down that the old hole is gone, not merely joined by a new
        // one.
        const QRect before = panel->windowHandle()->frameGeometry();
        if (grow) {
            // The answer arrives: longer content, and the bubble refits to it.
            auto *label = panel->findChild<QLabel *>();
            QVERIFY(label);
            label->setText(QStringLiteral("bubble\nwith a translation that came late,\nmuch longer than the word\n"
                                          "and on four lines"));
            panel->fitToContent();
        } else {
            panel->move(panel->pos() + move);
        }
        // Read afresh at each try, because the window system may apply a move or a new size in
        // several steps.
        const auto frame = [&] { return panel->windowHandle()->frameGeometry(); };
        QTRY_VERIFY(frame() != before);
        QTRY_VERIFY2(m_shield->holes().contains(frame()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame().x()).arg(frame().y())
                                    .arg(frame().width()).arg(frame().height())));
        QVERIFY(!m_shield->holes().contains(before));
        // The word stays where it was while the bubble moves or grows, so its hole must survive
        // the change.
        QVERIFY(m_shield->holes().contains(ClickShield::grownWordRect(QRectF(300, 200, 40, 18))));
        QVERIFY(m_shield->covers());
    }

    // A bubble kept apart on screen closing must not take the shield away
    // from the newer bubble.
    void shieldStaysWithTheNewestBubble()
    {
        // No word, so the bubble's frame is the only hole to look for.
        HoverLookup::setLastWordRect(std::nullopt);
        QPointer<BubbleWindow> first = showBubble({200, 200});
        QTRY_VERIFY(m_shield->covers());
        // Once detached, the first bubble is no longer the current one and stays on screen while
        // the second takes that role. Closing it then must leave the holes and the input's state
        // to the second.
        BubbleWindows::shared().detachCurrent();
        QPointer<BubbleWindow> second = showBubble({600, 300});
        QTRY_VERIFY(m_shield->holes().contains(second->windowHandle()->frameGeometry()));
        first->close();
        QTRY_VERIFY(first.isNull() || (!first->isVisible() && BubbleWindows::shared().isKept(first.data())));
        QVERIFY(m_shield->covers());
        QVERIFY(m_input->bubbleIsShown());
        BubbleWindows::shared().closeCurrent();
        QTRY_VERIFY(!m_shield->covers());
    }
};

QTEST_MAIN(InputFollowsBubbleTest)
#include "tst_inputfollowsbubble.moc"
