#include "headlessdesktoptest.h"
#include "x11entrywatchwindow.h"
#include "x11testclient.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <memory>

// Against a private X server (1280 x 800, no window manager): another
// program's window records the clicks it gets; the watch lies over part of
// it, above a window of this program, and the pointer is moved by XTest as a
// hand moves it, in jumps.
class X11EntryWatchWindowTest : public QObject
{
    Q_OBJECT

    const QRect m_below{100, 100, 800, 500};
    const QRect m_area{200, 200, 400, 200};
    std::unique_ptr<X11TestClient> m_other;
    std::unique_ptr<QRasterWindow> m_ours;

    // The stacking order of the root's children, bottom first.
    QList<quint32> stack() const
    {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(m_other->connection(), xcb_query_tree(m_other->connection(), m_other->root()),
                                 nullptr),
            &free);
        QList<quint32> order;
        if (!tree)
            return order;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            order << children[i];
        return order;
    }
    // Moves from `from` to `to` in steps of `step` pixels, `pauseMs` apart.
    void glide(QPoint from, QPoint to, int step, int pauseMs)
    {
        const QPoint d = to - from;
        const int steps = std::max(1, int(std::ceil(std::hypot(d.x(), d.y()) / step)));
        for (int i = 0; i <= steps; ++i) {
            m_other->moveTo(from + d * i / steps);
            QTest::qWait(pauseMs);
        }
    }

private slots:
    void initTestCase()
    {
        m_other = std::make_unique<X11TestClient>(qgetenv("DISPLAY"));
        QVERIFY(m_other->ok());
        m_other->openRecordingWindow(m_below);
        // This program's window the watch is for, beside the area.
        m_ours = std::make_unique<QRasterWindow>();
        m_ours->setFlags(Qt::Tool | Qt::FramelessWindowHint);
        m_ours->setGeometry(950, 100, 200, 100);
        m_ours->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_ours.get()));
    }
    void init()
    {
        m_other->moveTo({20, 20});
        m_other->clearButtonEvents();
    }

    // No move lands on the area's edge: the entry is told all the same.
    void aPointerJumpingInIsSeen_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<int>("step");
        QTest::addRow("20-px steps from the left") << QPoint(150, 303) << 20;
        QTest::addRow("20-px steps from above") << QPoint(407, 150) << 20;
        QTest::addRow("one jump to the middle") << QPoint(20, 20) << 2000;
    }
    void aPointerJumpingInIsSeen()
    {
        QFETCH(QPoint, from);
        QFETCH(int, step);
        X11EntryWatchWindow watch;
        int entries = 0;
        watch.entered = [&] { ++entries; };
        m_other->moveTo(from);
        QVERIFY(watch.watch(m_area, quint32(m_ours->winId())));
        QVERIFY(watch.watching());
        QCOMPARE(watch.area(), m_area);
        QTest::qWait(50);
        QCOMPARE(entries, 0);
        glide(from, m_area.center(), step, 5);
        QTRY_COMPARE(entries, 1);
        // Inside, moves are no new entries.
        m_other->moveTo(m_area.center() + QPoint(30, 10));
        QTest::qWait(100);
        QCOMPARE(entries, 1);
    }

    // A click in the watch does not reach the window below: it is told to
    // the watch's owner.
    void aClickInTheWatchGoesNowhere()
    {
        X11EntryWatchWindow watch;
        QList<QPoint> clicks;
        watch.clicked = [&](QPoint at) { clicks << at; };
        QVERIFY(watch.watch(m_area, quint32(m_ours->winId())));
        m_other->moveTo(m_area.center());
        m_other->button(1, true);
        m_other->button(1, false);
        // Outside the watch, the window below gets its click.
        m_other->moveTo(m_area.bottomRight() + QPoint(50, 50));
        m_other->button(1, true);
        m_other->button(1, false);
        QTRY_COMPARE(m_other->buttonEvents(), (QStringList{QStringLiteral("press 1"), QStringLiteral("release 1")}));
        QTRY_COMPARE(clicks, QList<QPoint>{m_area.center()});
    }

    // The program busy, a click lands in the watch before the program hears
    // of the entry, and the watch goes meanwhile (the owner took the
    // pointer): the click queued for it is still told.
    void aClickQueuedForTheWatchIsToldAfterItWent()
    {
        X11EntryWatchWindow watch;
        int entries = 0;
        QList<QPoint> clicks;
        watch.entered = [&] { ++entries; };
        watch.clicked = [&](QPoint at) { clicks << at; };
        QVERIFY(watch.watch(m_area, quint32(m_ours->winId())));
        // No event is handled here meanwhile.
        m_other->moveTo(m_area.center());
        m_other->button(1, true);
        m_other->button(1, false);
        watch.stop();
        QTRY_COMPARE(clicks, QList<QPoint>{m_area.center()});
        QCOMPARE(entries, 0); // an entry into a watch gone is nobody's
        QVERIFY(m_other->buttonEvents().isEmpty());
    }

    // The program busy, the first button goes down in the watch before the
    // program hears of the entry; told of it, the program tries to take the
    // pointer for its own window and removes the watch, and only then the
    // button comes up: the click is still the owner's, and nothing of it
    // reaches the window below.
    void aClickTheOwnerTookHoldOfMidwayIsTold()
    {
        X11EntryWatchWindow watch;
        QList<QPoint> clicks;
        watch.clicked = [&](QPoint at) { clicks << at; };
        QVERIFY(watch.watch(m_area, quint32(m_ours->winId())));
        const auto letGo = qScopeGuard([&] { m_ours->setMouseGrabEnabled(false); });
        m_other->moveTo(m_area.center());
        m_other->button(1, true);
        QVERIFY(m_ours->setMouseGrabEnabled(true));
        watch.stop();
        m_other->button(1, false);
        QTRY_COMPARE(clicks, QList<QPoint>{m_area.center()});
        QVERIFY(m_other->buttonEvents().isEmpty());
    }

    // The program busy, the pointer jumps into the watch and the first
    // button goes down before the program hears of the entry: the entry is
    // told as the button comes up (the owner taking the pointer earlier
    // would miss the release), then the click.
    void anEntryWithTheButtonDownIsToldAsItComesUp()
    {
        X11EntryWatchWindow watch;
        QStringList told;
        watch.entered = [&] { told << QStringLiteral("entered"); };
        watch.clicked = [&](QPoint) { told << QStringLiteral("clicked"); };
        QVERIFY(watch.watch(m_area, quint32(m_ours->winId())));
        // No event is handled here meanwhile.
        m_other->moveTo(m_area.center());
        m_other->button(1, true);
        QTest::qWait(200);
        QCOMPARE(told, QStringList());
        m_other->button(1, false);
        QTRY_COMPARE(told, (QStringList{QStringLiteral("entered"), QStringLiteral("clicked")}));
        QVERIFY(m_other->buttonEvents().isEmpty());
    }

    // Right above the program's window, and back there when that window is
    // raised, so that what is raised under that window lies under the watch.
    void theWatchStaysRightAboveItsWindow()
    {
        X11EntryWatchWindow watch;
        QVERIFY(watch.watch(m_area, quint32(m_ours->winId())));
        const auto rightAbove = [&] {
            const QList<quint32> order = stack();
            const qsizetype at = order.indexOf(quint32(m_ours->winId()));
            return at >= 0 && at + 1 < order.size() && order.at(at + 1) == watch.windowId();
        };
        QTRY_VERIFY(rightAbove());
        m_ours->raise();
        QTRY_VERIFY(rightAbove());
    }

    void watchingAgainMovesItAndStopRemovesIt()
    {
        X11EntryWatchWindow watch;
        int entries = 0;
        watch.entered = [&] { ++entries; };
        QVERIFY(watch.watch(m_area, quint32(m_ours->winId())));
        const quint32 window = watch.windowId();
        const QRect moved = m_area.translated(0, 250);
        QVERIFY(watch.watch(moved, quint32(m_ours->winId())));
        QCOMPARE(watch.windowId(), window);
        glide({20, 20}, m_area.center(), 20, 5);
        QTest::qWait(100);
        QCOMPARE(entries, 0);
        glide(m_area.center(), moved.center(), 20, 5);
        QTRY_COMPARE(entries, 1);

        m_other->moveTo({20, 20});
        watch.stop();
        QVERIFY(!watch.watching());
        QCOMPARE(watch.windowId(), 0u);
        QVERIFY(!stack().contains(window));
        glide({20, 20}, moved.center(), 20, 5);
        m_other->button(1, true);
        m_other->button(1, false);
        QTRY_COMPARE(m_other->buttonEvents(), (QStringList{QStringLiteral("press 1"), QStringLiteral("release 1")}));
        QCOMPARE(entries, 1);
    }

    void cleanupTestCase()
    {
        m_ours.reset();
        m_other.reset();
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QGuiApplication, X11EntryWatchWindowTest>(argc, argv);
}

#include "tst_x11entrywatchwindow.moc"
