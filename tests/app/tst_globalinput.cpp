/*
 * Drives GlobalInput through fake input sources and checks which shell hooks get called. One
 * GlobalInput and one AppDelegate serve all tests; most hooks write a name into m_calls, and the
 * tests compare that list, order included. Events enter through the fake monitor, touchpad and
 * shield, or as Qt events sent to a bubble window. Gesture delays and hover passes run on the
 * platform's test clock, which the tests advance by hand. init() brings the shared state back
 * between rows, so a test must show its bubble and set its preferences itself.
 */
#include "appdelegate.h"
#include "clickshield.h"
#include "debuglog.h"
#include "globalinput.h"
#include "inputfakes.h"
#include "settings.h"
#include "testplatform.h"

#include <QApplication>
#include <QTextEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace {

// A stand-in for the bubble: a window that records the wheel events it gets.
class StandInBubble : public QWindow
{
public:
    // Counts only the events that get as far as the window. One used up as a gesture is taken
    // before it arrives here, so events sent minus wheels gives the number used.
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent *e) override
    {
        ++wheels;
        e->accept();
    }
};

// Reads one letter per key, in any order: "AW" is Alt with Super. Text without these letters, such
// as "-" or an empty string, gives no modifier at all, which the steps use for "all released".
ModifierKeys modifiersFrom(const QString &s)
{
    ModifierKeys m;
    if (s.contains(u'A'))
        m |= ModifierKey::Alt;
    if (s.contains(u'W'))
        m |= ModifierKey::Super;
    if (s.contains(u'C'))
        m |= ModifierKey::Control;
    if (s.contains(u'S'))
        m |= ModifierKey::Shift;
    return m;
}

} // namespace

class GlobalInputTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    std::unique_ptr<AppDelegate> m_delegate;
    // Whether the bubble the lookup shows is pinned.
    bool m_pinned = false;
    // The fakes are shared: GlobalInput gets the same objects, while the test keeps its own
    // pointers to send events in and read their state afterwards.
    std::shared_ptr<FakeInputMonitor> m_monitor = std::make_shared<FakeInputMonitor>();
    std::shared_ptr<FakeClickShieldWindow> m_shield = std::make_shared<FakeClickShieldWindow>();
    std::shared_ptr<FakeTouchpadWatcher> m_touchpad = std::make_shared<FakeTouchpadWatcher>();
    std::unique_ptr<GlobalInput> m_input;
    std::unique_ptr<StandInBubble> m_bubble;
    QStringList m_calls;
    int m_tickPasses = 0;
    // What the tick says after a pass: nothing pending.
    bool m_tickIdle = false;
    // Base of the event times, in ms. init() moves it on by 100 s for each row, so the events of
    // one row cannot be taken for a continuation of the row before.
    qint64 m_startMs = 0;

    void showBubble(std::optional<QRectF> word = std::nullopt)
    {
        m_bubble->show();
        QTRY_VERIFY(m_bubble->isVisible());
        m_input->bubbleShown(m_bubble.get(), word);
    }

    // Plays "ms mods" steps ("0 A", "200 -", "100 key") against the monitor,
    // moving the clock with them, then lets a second pass.
    void play(const QStringList &steps)
    {
        qint64 at = 0;
        for (const QString &step : steps) {
            const QStringList f = step.split(u' ');
            const qint64 t = f[0].toLongLong();
            // The clock goes first and the event follows, so a timer due between two steps runs
            // before the later event, as it would in real use. For "0 A", "900 -" the hold at 600
            // ms thus fires while Alt is still down. Steps must be in rising time order, because t
            // - at is the amount to advance.
            m_platform.clock->advance(t - at);
            at = t;
            InputEvent e;
            e.receivedNs = (m_startMs + t) * 1000000;
            if (f[1] == u"key") {
                e.kind = InputEvent::Kind::KeyDown;
            } else {
                // Such an event carries the full set of keys held, not the one that changed: "300
                // AW" after "0 A" adds Super.
                e.kind = InputEvent::Kind::ModifiersChanged;
                e.modifiers = modifiersFrom(f[1]);
            }
            m_monitor->send(e);
        }
        // Runs out the timers still waiting, so an action that comes late, after the last release,
        // shows up in m_calls too.
        m_platform.clock->advance(2000);
    }

private slots:
    void initTestCase()
    {
        m_platform.install();
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        ShellHooks h;
        h.closeBubblePanel = [this] {
            m_calls << QStringLiteral("close");
            // Hides the window for real, so the shield and the later steps see a closed bubble and
            // not just a recorded call.
            m_bubble->hide();
            m_pinned = false; // closing drops the pin, as the lookup does
        };
        h.bubblePinned = [this] { return m_pinned; };
        h.keepShownWord = [this] {
            m_calls << QStringLiteral("keep");
            return true;
        };
        h.clearScreenCache = [this] { m_calls << QStringLiteral("clearCache"); };
        h.closeShortcuts = [this] { m_calls << QStringLiteral("closeShortcuts"); };
        h.unkeepShownWord = [this] { m_calls << QStringLiteral("unkeep"); };
        h.applicationActivated = [this](qint64 pid) { m_calls << QStringLiteral("activated %1").arg(pid); };
        h.hoverTick = [this] { ++m_tickPasses; };
        h.hoverIdle = [this] { return m_tickIdle; };
        m_input = std::make_unique<GlobalInput>(
            GlobalInput::Services{std::make_shared<FakeKeyGrabber>(), m_monitor, m_shield, m_touchpad});
        // The hooks pass through fillHooks() before the delegate is built from them; in the other
        // order the delegate would be built from hooks GlobalInput had not worked on.
        m_input->fillHooks(h);
        m_delegate = std::make_unique<AppDelegate>(h);
        m_delegate->applicationDidFinishLaunching();
        QVERIFY(m_monitor->started());
        m_bubble = std::make_unique<StandInBubble>();
        m_bubble->setFlags(Qt::ToolTip);
        m_bubble->setGeometry(500, 300, 200, 120);
        m_startMs = 1000000;
    }

    void init()
    {
        // Lets timers left by the previous row run out before anything is reset. Whatever they or
        // the hide() below record ends up in m_calls, which is therefore cleared last.
        m_platform.clock->advance(60000);
        // The prefix matches the main switch "gestures" as well as single ones such as
        // "gesture.hold", so a preference stored by one row does not reach the next.
        for (const QString &key : m_platform.defaults->keys())
            if (key.startsWith(QStringLiteral("gesture")) || key == u"clickShield")
                m_platform.defaults->remove(key);
        m_pinned = false;
        m_bubble->hide();
        m_bubble->wheels = 0;
        m_startMs += 100000;
        m_calls.clear();
    }

    void altGestures_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QVariantMap>("prefs");
        QTest::addColumn<bool>("bubble");
        QTest::addColumn<QStringList>("calls");

        const QVariantMap none;
        QTest::addRow("Alt tap 0.2 s: close") << QStringList{"0 A", "200 -"} << none << true << QStringList{"close"};
        // 200 ms counts as a tap and 500 ms does not; since the hold needs 600 ms, a release at
        // 500 ms falls between the two.
        QTest::addRow("Alt tap 0.5 s: nothing") << QStringList{"0 A", "500 -"} << none << true << QStringList();
        QTest::addRow("Alt tap without a bubble: nothing") << QStringList{"0 A", "200 -"} << none << false << QStringList();
        QTest::addRow("Alt, Super, both released at 1.0 s: keep")
            << QStringList{"0 A", "300 AW", "1000 -"} << none << true << QStringList{"keep"};
        // Alt is alone again for the last 100 ms, yet that is no tap: the expected list has one
        // keep and no close.
        QTest::addRow("Alt, Super, Super released first: keep")
            << QStringList{"0 A", "300 AW", "900 A", "1000 -"} << none << true << QStringList{"keep"};
        // The hold is switched off so that it cannot add a keep of its own. What remains is the
        // chord, and a release at 1500 ms is too late for it.
        QTest::addRow("Alt, Super, released at 1.5 s: nothing")
            << QStringList{"0 A", "300 AW", "590 A", "595 AW", "1500 -"} << QVariantMap{{"gesture.hold", false}} << true
            << QStringList();
        // Alt is the last key up and was down for just 150 ms, which looks like a tap; the Ctrl
        // held before it spoils that.
        QTest::addRow("Ctrl+Alt, Ctrl released first: no tap")
            << QStringList{"0 C", "50 AC", "150 A", "200 -"} << none << true << QStringList();
        QTest::addRow("Super released before Alt: no tap")
            << QStringList{"0 W", "50 AW", "150 A", "200 -"} << none << true << QStringList();
        QTest::addRow("Super before Alt: no chord") << QStringList{"0 W", "100 AW", "300 -"} << none << true << QStringList();
        QTest::addRow("a key typed while Alt is down: nothing")
            << QStringList{"0 A", "100 key", "200 -"} << none << true << QStringList();
        QTest::addRow("a key typed cancels the hold") << QStringList{"0 A", "300 key", "1000 -"} << none << true << QStringList();
        // The keep comes at 600 ms, before the release at 900 ms. One entry in the list means the
        // release adds neither a second keep nor a close.
        QTest::addRow("hold 0.6 s: keep once") << QStringList{"0 A", "900 -"} << none << true << QStringList{"keep"};
        QTest::addRow("released at 0.5 s: nothing") << QStringList{"0 A", "500 -"} << none << true << QStringList();
        QTest::addRow("Shift added before 0.6 s: nothing") << QStringList{"0 A", "300 AS", "900 -"} << none << true << QStringList();
        QTest::addRow("hold switched off: nothing") << QStringList{"0 A", "900 -"} << QVariantMap{{"gesture.hold", false}}
                                                    << true << QStringList();
        QTest::addRow("hold off, the tap still closes") << QStringList{"0 A", "200 -"} << QVariantMap{{"gesture.hold", false}}
                                                        << true << QStringList{"close"};
        QTest::addRow("gestures off: no tap") << QStringList{"0 A", "200 -"} << QVariantMap{{"gestures", false}} << true
                                              << QStringList();
        QTest::addRow("gestures off: no hold") << QStringList{"0 A", "900 -"} << QVariantMap{{"gestures", false}} << true
                                               << QStringList();
        // Text is not a bool and is passed over, so the default applies: the gesture stays on
        // though the text says no.
        QTest::addRow("gestures stored as text: on") << QStringList{"0 A", "200 -"} << QVariantMap{{"gestures", "no"}}
                                                     << true << QStringList{"close"};
    }

    void altGestures()
    {
        QFETCH(QStringList, steps);
        QFETCH(QVariantMap, prefs);
        QFETCH(bool, bubble);
        QFETCH(QStringList, calls);
        for (auto it = prefs.cbegin(); it != prefs.cend(); ++it)
            m_platform.defaults->setObject(it.key(), *it);
        if (bubble)
            showBubble();
        play(steps);
        QCOMPARE(m_calls, calls);
    }

    void clicksElsewhere_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QStringList>("calls");
        const int down = int(InputEvent::Kind::ButtonDown);
        const int scroll = int(InputEvent::Kind::Scroll);
        // Buttons are numbered 1 left, 2 middle, 3 right. Order counts in the expected lists: the
        // screen cache is cleared before the bubble closes. A scroll leaves the shortcuts alone,
        // and a pinned bubble too, but still clears the cache.
        QTest::addRow("click closes a pinned bubble") << down << 1 << true << QPoint(10, 10)
                                                      << QStringList{"clearCache", "close", "closeShortcuts"};
        QTest::addRow("right click too") << down << 3 << false << QPoint(10, 10)
                                         << QStringList{"clearCache", "close", "closeShortcuts"};
        QTest::addRow("middle click: nothing") << down << 2 << false << QPoint(10, 10) << QStringList();
        QTest::addRow("scroll leaves a pinned bubble") << scroll << 0 << true << QPoint(10, 10) << QStringList{"clearCache"};
        QTest::addRow("scroll closes an unpinned bubble") << scroll << 0 << false << QPoint(10, 10)
                                                          << QStringList{"clearCache", "close"};
        QTest::addRow("click on the bubble: its own") << down << 1 << false << QPoint(550, 350) << QStringList();
    }

    void clicksElsewhere()
    {
        QFETCH(int, kind);
        QFETCH(int, button);
        QFETCH(bool, pinned);
        QFETCH(QPoint, at);
        QFETCH(QStringList, calls);
        showBubble();
        m_pinned = pinned;
        InputEvent e;
        e.kind = InputEvent::Kind(kind);
        e.button = button;
        e.position = at;
        m_monitor->send(e);
        QCOMPARE(m_calls, calls);
    }

    void applicationActivation()
    {
        InputEvent e;
        e.kind = InputEvent::Kind::AppActivated;
        e.pid = 4242;
        m_monitor->send(e);
        QCOMPARE(m_calls, QStringList{"activated 4242"});
    }

    void pointerMovesWakeTheRestingTick_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addRow("one move") << 1;
        QTest::addRow("a burst before the main thread gets to it") << 200;
    }

    // Each round ends three passes after its start: one for the wake-up, one that sees the further
    // move, and one that finds the pointer still, after which the passes rest. The hook answers
    // idle throughout, so pointer moves alone keep them going.
    void pointerMovesWakeTheRestingTick()
    {
        QFETCH(int, moves);
        const qint64 interval = AppDelegate::kHoverTickMs;
        m_tickIdle = true;
        // Twice: once the passes rest again, the next moves are news again.
        for (int round = 0; round < 2; ++round) {
            // Passes with nothing pending and no move: they rest.
            m_platform.clock->advance(3 * interval);
            const int before = m_tickPasses;
            m_platform.clock->advance(20 * interval);
            QCOMPARE(m_tickPasses, before);
            for (int i = 0; i < moves; ++i)
                m_monitor->move();
            QCOMPARE(m_tickPasses, before); // handed on to the main loop, not run on the spot
            QTRY_COMPARE(m_tickPasses, before + 1);
            // Drains the queue to show that no second wake-up was waiting: 200 moves must lead to
            // one pass, not 200.
            QCoreApplication::processEvents();
            QCOMPARE(m_tickPasses, before + 1);
            // The regular passes follow the pointer from there, without a
            // wake-up per move, until it stood still for a whole interval.
            m_monitor->move();
            m_platform.clock->advance(interval);
            QCOMPARE(m_tickPasses, before + 2);
            QCoreApplication::processEvents();
            QCOMPARE(m_tickPasses, before + 2);
            m_platform.clock->advance(interval);
            QCOMPARE(m_tickPasses, before + 3);
            m_platform.clock->advance(10 * interval);
            QCOMPARE(m_tickPasses, before + 3);
        }
        QVERIFY(m_calls.isEmpty());
        m_tickIdle = false;
    }

    void somethingPendingKeepsThePassesGoing()
    {
        m_tickIdle = false;
        InputEvent key;
        key.kind = InputEvent::Kind::KeyDown;
        m_monitor->send(key); // wakes passes left resting by an earlier case
        // Leaves time for the passes to settle before counting starts. The 20 intervals after that
        // must give exactly 20 passes, none skipped and none doubled.
        m_platform.clock->advance(3 * AppDelegate::kHoverTickMs);
        const int before = m_tickPasses;
        const int awaits = m_monitor->awaits();
        m_platform.clock->advance(20 * AppDelegate::kHoverTickMs);
        QCOMPARE(m_tickPasses, before + 20);
        QCOMPARE(m_monitor->awaits(), awaits); // no move asked for while passes run
    }

    void keysAndButtonsWakeTheRestingTick_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addRow("modifier") << int(InputEvent::Kind::ModifiersChanged);
        QTest::addRow("button up") << int(InputEvent::Kind::ButtonUp);
        QTest::addRow("key") << int(InputEvent::Kind::KeyDown);
    }

    void keysAndButtonsWakeTheRestingTick()
    {
        QFETCH(int, kind);
        m_tickIdle = true;
        m_platform.clock->advance(3 * AppDelegate::kHoverTickMs);
        const int before = m_tickPasses;
        m_platform.clock->advance(5 * AppDelegate::kHoverTickMs);
        QCOMPARE(m_tickPasses, before);
        InputEvent e;
        e.kind = InputEvent::Kind(kind);
        e.button = 2;
        m_monitor->send(e);
        // No event loop runs between send() and this check, so the pass happens inside send();
        // pointer moves, by contrast, are handed to the main loop.
        QCOMPARE(m_tickPasses, before + 1);
        m_tickIdle = false;
    }

    void wheelOverTheBubble_data()
    {
        QTest::addColumn<bool>("gestures");
        QTest::addColumn<QPoint>("pixels"); // the fingers' travel of one event; none for a wheel notch
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<int>("events");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("wheelsReached");
        // Fingers moving right with natural scrolling, 40 points each: the first two scroll the
        // bubble as usual; the third completes the swipe and is used.
        QTest::addRow("gestures on: the swipe keeps")
            << true << QPoint(40, 0) << QPoint() << true << 3 << QStringList{"keep"} << 2;
        // The same three events; with the switch off all of them reach the window, though the
        // third still brings the travel to 120 points.
        QTest::addRow("gestures off: the wheel passes")
            << false << QPoint(40, 0) << QPoint() << true << 3 << QStringList() << 3;
        // A plain mouse wheel turned back up, notch after notch: it scrolls, it never closes.
        QTest::addRow("wheel notches up: scrolling only")
            << true << QPoint() << QPoint(0, 120) << false << 6 << QStringList() << 6;
        QTest::addRow("wheel notches sideways: scrolling only")
            << true << QPoint() << QPoint(-120, 0) << false << 6 << QStringList() << 6;
    }

    void wheelOverTheBubble()
    {
        QFETCH(bool, gestures);
        QFETCH(QPoint, pixels);
        QFETCH(QPoint, angle);
        QFETCH(bool, inverted);
        QFETCH(int, events);
        QFETCH(QStringList, calls);
        QFETCH(int, wheelsReached);
        m_platform.defaults->setBool(QStringLiteral("gestures"), gestures);
        showBubble();
        // A pause ends whatever the previous row's scrolling began.
        QTest::qWait(int(BubbleSwipe::kIdleMs) + 50);
        for (int i = 0; i < events; ++i) {
            // The two positions name the same spot: the bubble lies at (500, 300), so (50, 50)
            // inside it is (550, 350) on the screen.
            QWheelEvent wheel(QPointF(50, 50), QPointF(550, 350), pixels, angle, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, inverted);
            QCoreApplication::sendEvent(m_bubble.get(), &wheel);
        }
        QCOMPARE(m_calls, calls);
        QCOMPARE(m_bubble->wheels, wheelsReached);
    }

    void shieldFollowsTheBubble_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("covers");
        QTest::addRow("absent: on") << QVariant() << true;
        QTest::addRow("true: on") << QVariant(true) << true;
        QTest::addRow("text: on") << QVariant(QStringLiteral("false")) << true;
        QTest::addRow("false: off") << QVariant(false) << false;
    }

    void shieldFollowsTheBubble()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, covers);
        // An invalid QVariant stands for a key never written, so nothing is stored and the
        // default, on, is what gets tested.
        if (stored.isValid())
            m_platform.defaults->setObject(QStringLiteral("clickShield"), stored);
        showBubble(QRectF(100, 200, 40, 16));
        QCOMPARE(m_shield->covers(), covers);
        if (covers) {
            // The word's rectangle gains 60 pixels left and right and 40 above and below: x 100 -
            // 60 = 40, y 200 - 40 = 160, width 40 + 120 = 160, height 16 + 80 = 96. The comparison
            // is exact, so a change of these margins must be followed here and in
            // shieldClicks_data() too.
            QVERIFY(m_shield->holes().contains(QRect(40, 160, 160, 96))); // the word grown
            // The bubble, with whatever frame the desktop gives it.
            const QList<QRect> holes = m_shield->holes();
            QVERIFY(std::any_of(holes.cbegin(), holes.cend(),
                                [](const QRect &h) { return h.contains(QRect(500, 300, 200, 120)); }));
        }
        m_bubble->hide();
        QVERIFY(!m_shield->covers());
    }

    void shieldClicks_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("modifiers");
        QTest::addColumn<bool>("reaches");
        QTest::addColumn<QStringList>("calls");
        QTest::addRow("elsewhere: swallowed, closes") << QPoint(900, 700) << "" << false
                                                      << QStringList{"clearCache", "close", "closeShortcuts"};
        QTest::addRow("with Super: closes and goes through") << QPoint(900, 700) << "W" << true
                                                             << QStringList{"clearCache", "close"};
        QTest::addRow("near the word: goes through") << QPoint(45, 165) << "" << true << QStringList();
        // The hole for the word starts at x = 40, so 45 in the row above is inside and 39 misses
        // it by one pixel.
        QTest::addRow("just off the word's margin: swallowed") << QPoint(39, 165) << "" << false
                                                               << QStringList{"clearCache", "close", "closeShortcuts"};
        QTest::addRow("on the bubble: its own") << QPoint(600, 400) << "" << true << QStringList();
    }

    void shieldClicks()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, modifiers);
        QFETCH(bool, reaches);
        QFETCH(QStringList, calls);
        m_pinned = true; // the shield closes even a pinned bubble
        showBubble(QRectF(100, 200, 40, 16));
        // click() returns whether the click goes on to what lies below. The calls may come a
        // little later through the event loop, hence the waiting comparison.
        QCOMPARE(m_shield->click(at, modifiersFrom(modifiers)), reaches);
        QTRY_COMPARE(m_calls, calls);
        QCOMPARE(m_shield->covers(), calls.isEmpty());
    }

    void rightClickOnTheBubble_data()
    {
        QTest::addColumn<bool>("onBubble");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("used");
        QTest::addRow("on the bubble: keeps, no menu") << true << false << true;
        QTest::addRow("on selected text: the text's own menu") << true << true << false;
        QTest::addRow("another window of the program: passes") << false << false << false;
    }

    void rightClickOnTheBubble()
    {
        QFETCH(bool, onBubble);
        QFETCH(bool, selection);
        QFETCH(bool, used);
        // A text widget, since the outcome depends on a selection. Both windows are shown and
        // exposed before use, because windowHandle() gives a window only once the native one
        // exists.
        QTextEdit bubble;
        bubble.setWindowFlags(Qt::ToolTip);
        bubble.setPlainText(QStringLiteral("maison — house"));
        bubble.setGeometry(300, 200, 240, 120);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        if (selection)
            bubble.selectAll();
        QTextEdit other;
        other.setGeometry(700, 200, 100, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        m_input->bubbleShown(bubble.windowHandle(), std::nullopt);
        QWindow *target = onBubble ? bubble.windowHandle() : other.windowHandle();
        const QPointF local(40, 20);
        QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local.toPoint()), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QCOMPARE(m_calls, used ? QStringList{"keep"} : QStringList());
        bubble.hide();
    }

    void threeFingerTap_data()
    {
        QTest::addColumn<QString>("contacts"); // "fingers@ms …"
        QTest::addColumn<QVariantMap>("prefs");
        QTest::addColumn<QStringList>("calls"); // at once
        QTest::addColumn<QStringList>("later"); // after the closing delay
        const QVariantMap none;
        QTest::addRow("0.2 s: keep, close a moment later") << "3@0 0@200" << none << QStringList{"keep"}
                                                           << QStringList{"keep", "close"};
        // Three fingers at the peak and 150 ms from first contact to last lift: the fingers need
        // not land or leave together.
        QTest::addRow("lifted one by one") << "1@0 2@10 3@20 2@100 1@120 0@150" << none << QStringList{"keep"}
                                           << QStringList{"keep", "close"};
        QTest::addRow("held 0.4 s: nothing") << "3@0 0@400" << none << QStringList() << QStringList();
        // Three fingers are down before and after, and the whole touch lasts 150 ms, but the
        // fourth finger at 50 ms rules the tap out for good.
        QTest::addRow("a fourth finger: nothing") << "3@0 4@50 3@100 0@150" << none << QStringList() << QStringList();
        QTest::addRow("tap3 off: nothing") << "3@0 0@200" << QVariantMap{{"gesture.tap3", false}} << QStringList()
                                           << QStringList();
        QTest::addRow("gestures off: nothing") << "3@0 0@200" << QVariantMap{{"gestures", false}} << QStringList()
                                               << QStringList();
    }

    void threeFingerTap()
    {
        QFETCH(QString, contacts);
        QFETCH(QVariantMap, prefs);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, later);
        for (auto it = prefs.cbegin(); it != prefs.cend(); ++it)
            m_platform.defaults->setObject(it.key(), *it);
        m_pinned = true; // closed even when pinned
        showBubble();
        // "0@200" becomes send(0, 5200): no finger left at 5200 ms. Every row ends with no finger
        // down, so the next one can start at 5000 again.
        for (const QString &c : contacts.split(u' ')) {
            const QStringList f = c.split(u'@');
            m_touchpad->send(f[0].toInt(), 5000 + f[1].toLongLong());
        }
        QCOMPARE(m_calls, calls);
        // One ms short of the delay nothing new may have happened; the next ms brings the close.
        // This pins the delay from both sides.
        m_platform.clock->advance(GlobalInput::kTapCloseMs - 1);
        QCOMPARE(m_calls, calls);
        m_platform.clock->advance(1);
        QCOMPARE(m_calls, later);
    }

    void withoutATouchpadTheTapIsAbsent()
    {
        // The touchpad is the fourth service and is left out here. installMonitors() has to go on
        // without it and leave a line in the log, whose French wording is compared as it stands.
        GlobalInput input(GlobalInput::Services{std::make_shared<FakeKeyGrabber>(), std::make_shared<FakeInputMonitor>(),
                                                std::make_shared<FakeClickShieldWindow>()});
        input.installMonitors();
        QVERIFY(DebugLog::recent(3600).contains(QStringLiteral("tap à trois doigts absent")));
    }

    void aDestroyedBubbleTakesTheShieldAway()
    {
        auto window = std::make_unique<QWindow>();
        window->setFlags(Qt::ToolTip);
        window->setGeometry(10, 10, 50, 50);
        window->show();
        QTRY_VERIFY(window->isVisible());
        m_input->bubbleShown(window.get(), std::nullopt);
        QVERIFY(m_shield->covers());
        // No hide() call comes before: the window is deleted while shown, and GlobalInput, which
        // was given a bare pointer to it, must let go of it by itself.
        window.reset();
        QVERIFY(!m_shield->covers());
        QVERIFY(!m_input->bubbleIsShown());
    }
};

QTEST_MAIN(GlobalInputTest)
#include "tst_globalinput.moc"
