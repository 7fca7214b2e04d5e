/*
 * Drags a real BubbleWindow by its DragHandle and checks both where the window ends up and how
 * BubbleWindows files it, as current or as detached. init() builds a new bubble with a handle of
 * fixed size for each run, and cleanup() empties the shared BubbleWindows registry, so no bubble
 * is carried over. The title and grip tests use the same handle size but need no drag.
 */
#include "bubblewindows.h"
#include "draghandle.h"
#include "bubblewindow.h"
#include "testplatform.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

// The handle's drag on a stand-in bubble, with mouse events sent directly
// (positions are all the handle reads).
class DragHandleTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    // A QPointer because closeAll() may destroy the window first; it then turns null and the
    // delete in cleanup() does nothing.
    QPointer<BubbleWindow> m_panel;
    // Not owned here: the layout makes it a child of the content widget. It is valid from init()
    // to cleanup() of the same run.
    DragHandle *m_handle = nullptr;

    // Follows Qt's rules for mouse events: a move names no button of its own and only lists those
    // held, and a release lists the buttons still down, so the caller passes none there.
    void send(QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
    {
        // Computed afresh for each event, since the handle moves along with the window during the
        // drag.
        const QPointF local = m_handle->mapFromGlobal(QPointF(global));
        QMouseEvent e(type, local, local, QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_handle, &e);
    }

private slots:
    void initTestCase() { m_platform.install(); }

    void init()
    {
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        m_handle = new DragHandle;
        // The numbers in the tests rest on this size: the press at (150, 11) is the middle of the
        // handle.
        m_handle->setFixedSize(300, 22);
        layout->addWidget(m_handle);
        layout->addWidget(new QLabel(QStringLiteral("你好")));
        m_panel = new BubbleWindow(content, 8, PanelLook{});
        m_panel->setGeometry(200, 150, 320, 120);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel));
    }
    void cleanup()
    {
        BubbleWindows::shared().closeAll();
        delete m_panel.data();
    }

    void dragMovesAndDetaches_data()
    {
        QTest::addColumn<bool>("current");
        // The offsets count from the press, not from the step before. The first row therefore ends
        // at (30, -12), its last entry, and not at the sum (75, -41).
        QTest::addColumn<QList<QPoint>>("path"); // pointer offsets from the press
        QTest::addColumn<QPoint>("moved");
        QTest::addRow("current bubble, +30 -12 in steps")
            << true << QList<QPoint>{{5, 1}, {40, -30}, {30, -12}} << QPoint(30, -12);
        QTest::addRow("detached bubble only moves") << false << QList<QPoint>{{-20, 15}} << QPoint(-20, 15);
        QTest::addRow("a click without movement") << true << QList<QPoint>{} << QPoint(0, 0);
    }
    void dragMovesAndDetaches()
    {
        QFETCH(bool, current);
        QFETCH(QList<QPoint>, path);
        QFETCH(QPoint, moved);
        // Without this the bubble is unknown to the registry, which is how the rows with a false
        // "current" get a bubble that only moves.
        if (current)
            BubbleWindows::shared().setCurrent(m_panel);
        const QPoint origin = m_panel->pos();
        const QPoint press = m_handle->mapToGlobal(QPoint(150, 11));
        send(QEvent::MouseButtonPress, press, Qt::LeftButton);
        for (int i = 0; i < path.size(); ++i) {
            send(QEvent::MouseMove, press + path.at(i), Qt::LeftButton);
            if (current && i == 0)
                // Detached at the first movement, before the drag goes on.
                QVERIFY(BubbleWindows::shared().current() == nullptr);
        }
        // Released where the last move ended, so the release itself adds no movement; with an
        // empty path it is the press point.
        send(QEvent::MouseButtonRelease, press + (path.isEmpty() ? QPoint() : path.last()), Qt::NoButton);
        QCOMPARE(m_panel->pos(), origin + moved);
        QCOMPARE(m_handle->moved(), !path.isEmpty());
        const bool detached = BubbleWindows::shared().detached().contains(m_panel.data());
        // Only a bubble that was current and really moved joins the detached ones. A plain click
        // must leave it current.
        QCOMPARE(detached, current && !path.isEmpty());
        QCOMPARE(BubbleWindows::shared().current() == m_panel.data(), current && path.isEmpty());
    }

    void titleIsCutToFitBeforeTheGrip_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("cut");
        QTest::addRow("short") << "你好" << false;
        QTest::addRow("long") << QString(60, QLatin1Char('m')) << true;
        QTest::addRow("empty") << QString() << false;
    }
    void titleIsCutToFitBeforeTheGrip()
    {
        QFETCH(QString, title);
        QFETCH(bool, cut);
        m_handle->setTitle(title);
        const QString shown = m_handle->shownTitle();
        QCOMPARE(shown.endsWith(QStringLiteral("…")), cut);
        QCOMPARE(shown == title, !cut);
        // Shorter even with the "…" counted, so at least two letters must have gone.
        if (cut)
            QVERIFY(shown.size() < title.size());
    }

    void gripIsCentred_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("grip");
        // Centred in 300 × 22: (300 − 30) / 2 = 135 and (22 − 4) / 2 = 9. At half scale the width
        // is 15, so x is 142.5 cut to 142; the height would be 2 but is held at 3, and y is 9.5
        // cut to 9.
        QTest::addRow("scale 1") << 1.0 << QRect(135, 9, 30, 4);
        QTest::addRow("scale 0.5: at least 3 high") << 0.5 << QRect(142, 9, 15, 3);
    }
    void gripIsCentred()
    {
        QFETCH(double, scale);
        QFETCH(QRect, grip);
        QCOMPARE(DragHandle::gripRect(QSize(300, 22), scale), grip);
    }
};

QTEST_MAIN(DragHandleTest)
#include "tst_draghandle.moc"
