#include "appdelegate.h"
#include "debuglog.h"
#include "globalinput.h"
#include "headlessdesktop.h"
#include "hotkeyprefs.h"
#include "settings.h"
#include "testplatform.h"
#include "x11testclient.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

HeadlessDesktop *g_desktop = nullptr;

QString lastSummary()
{
    const QStringList lines = DebugLog::recent(3600).split(u'\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (it->contains(QStringLiteral("raccourcis enregistrés")))
            return it->mid(it->indexOf(QStringLiteral("raccourcis")));
    return {};
}

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.setProcessEnvironment(g_desktop->environment());
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(30000) && p.exitCode() == 0;
}

// Counts the presses a window gets, and the changes of its place or size
// the window system reports.
class PressCounter : public QObject
{
public:
    int presses = 0;
    int changes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            ++changes;
        return false;
    }
};

} // namespace

// The program's global input with the real X11 services, against a private
// X server: hot keys, the monitors, the Alt tap and the click shield, with a
// stand-in bubble and another client's window below it.
class GlobalInputX11Test : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    std::unique_ptr<X11TestClient> m_other;
    std::unique_ptr<GlobalInput> m_input;
    std::unique_ptr<AppDelegate> m_delegate;
    // Whether the bubble the lookup shows is pinned.
    bool m_pinned = false;
    std::unique_ptr<QWindow> m_bubble;
    QStringList m_calls;
    int m_tickPasses = 0;
    quint32 m_marker = 1000;

    void showBubble()
    {
        m_bubble->show();
        QTRY_VERIFY(m_bubble->isExposed());
        m_input->bubbleShown(m_bubble.get(), QRectF(100, 100, 40, 16));
    }

    // Waits until every input sent so far has been handled on the main thread:
    // the monitor sees the other client become active after it.
    void waitForInput()
    {
        const quint32 marker = ++m_marker;
        m_other->activate(marker);
        QTRY_VERIFY_WITH_TIMEOUT(m_calls.contains(QStringLiteral("activated %1").arg(marker)), 15000);
    }

private slots:
    void initTestCase()
    {
        m_platform.install();
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        m_other = std::make_unique<X11TestClient>(qgetenv("DISPLAY"));
        QVERIFY(m_other->ok());
        m_other->openRecordingWindow(QRect(0, 0, 1280, 800));
        // Another program holds Ctrl+Alt+F and Ctrl+Alt+A before Orlyn starts.
        QVERIFY(m_other->grabKey(m_other->keycode(XKB_KEY_f), {XCB_MOD_MASK_1 | XCB_MOD_MASK_CONTROL}));
        QVERIFY(m_other->grabKey(m_other->keycode(XKB_KEY_a), {XCB_MOD_MASK_1 | XCB_MOD_MASK_CONTROL}));

        ShellHooks h;
        h.closeBubblePanel = [this] {
            m_calls << QStringLiteral("close");
            m_bubble->hide();
            m_pinned = false; // closing drops the pin, as the lookup does
        };
        h.bubblePinned = [this] { return m_pinned; };
        h.clearScreenCache = [this] { m_calls << QStringLiteral("clearCache"); };
        h.closeShortcuts = [this] { m_calls << QStringLiteral("closeShortcuts"); };
        h.applicationActivated = [this](qint64 pid) { m_calls << QStringLiteral("activated %1").arg(pid); };
        h.hoverTick = [this] { ++m_tickPasses; };
        h.hoverIdle = [] { return true; };
        m_input = std::make_unique<GlobalInput>(GlobalInput::desktopServices());
        m_input->fillHooks(h);
        m_bubble = std::make_unique<QWindow>();
        m_bubble->setFlags(Qt::ToolTip);
        m_bubble->setGeometry(600, 300, 200, 120);
        m_delegate = std::make_unique<AppDelegate>(h);
        m_delegate->applicationDidFinishLaunching();
    }

    void cleanup()
    {
        // Input of this case still on its way to the main thread must not
        // close the next case's bubble.
        waitForInput();
        m_bubble->hide();
        m_platform.defaults->remove(QStringLiteral("clickShield"));
        m_pinned = false;
    }

    void startUpRegistersAndReportsRefusals()
    {
        QCOMPARE(lastSummary(), QStringLiteral("raccourcis enregistrés · refusés : [5]"));
        QVERIFY(DebugLog::recent(3600).contains(QStringLiteral("raccourci 5 (touche Ctrl+Alt+A, code ")));
        QCOMPARE(HotKeyPrefs::label(HotKey::KeepShown), QStringLiteral("Ctrl+Alt+J")); // F is taken
        QCOMPARE(HotKeyPrefs::label(HotKey::Toggle), QStringLiteral("Ctrl+Alt+X"));
        m_platform.clock->advance(HotKeyPrefs::kConflictAlertMs);
        QCOMPARE(m_platform.alerts->shown().size(), 1);
        QVERIFY(m_platform.alerts->shown().first().text.startsWith(
            QStringLiteral("• Ctrl+Alt+A — Traduire une zone de l'écran\n\n")));

        // Freed by the other program: the next registration takes them.
        m_other->ungrabKey(m_other->keycode(XKB_KEY_f));
        m_other->ungrabKey(m_other->keycode(XKB_KEY_a));
        m_delegate->hooks().registerHotKeys();
        QCOMPARE(lastSummary(), QStringLiteral("raccourcis enregistrés · refusés : []"));
        QCOMPARE(HotKeyPrefs::label(HotKey::KeepShown), QStringLiteral("Ctrl+Alt+F"));

        // Taken again while switched off: the same refusal is not reported twice.
        HotKeyPrefs::setOn(HotKey::CaptureRegion, false);
        QVERIFY(m_other->grabKey(m_other->keycode(XKB_KEY_a), {XCB_MOD_MASK_1 | XCB_MOD_MASK_CONTROL}));
        HotKeyPrefs::setOn(HotKey::CaptureRegion, true);
        QCOMPARE(lastSummary(), QStringLiteral("raccourcis enregistrés · refusés : [5]"));
        m_platform.clock->advance(HotKeyPrefs::kConflictAlertMs);
        QCOMPARE(m_platform.alerts->shown().size(), 1);
        m_other->ungrabKey(m_other->keycode(XKB_KEY_a));
        m_delegate->hooks().registerHotKeys();
    }

    void ctrlAltXSwitchesReading()
    {
        Settings &s = Settings::shared();
        s.enabled.set(true);
        m_platform.toasts->clear();
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+x")}));
        QTRY_VERIFY_WITH_TIMEOUT(!s.enabled.get(), 15000);
        QCOMPARE(m_platform.toasts->shown().last().text, QStringLiteral("🫧  Orlyn désactivée"));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+x")}));
        QTRY_VERIFY_WITH_TIMEOUT(s.enabled.get(), 15000);
        QCOMPARE(m_platform.toasts->shown().last().text, QStringLiteral("🫧  Orlyn activée"));
        // Each press is in the log, for a key that seemed to do nothing.
        QCOMPARE(DebugLog::recent(3600).count(QStringLiteral("raccourci Ctrl+Alt+X : toggle")), 2);
    }

    void altTap_data()
    {
        QTest::addColumn<bool>("typeBetween");
        QTest::addColumn<int>("closes");
        QTest::addRow("Alt tapped: the bubble closes") << false << 1;
        QTest::addRow("a key typed while Alt is down: nothing") << true << 0;
    }

    void altTap()
    {
        QFETCH(bool, typeBetween);
        QFETCH(int, closes);
        showBubble();
        m_calls.clear();
        const xcb_keycode_t alt = m_other->keycode(XKB_KEY_Alt_L);
        const xcb_keycode_t y = m_other->keycode(XKB_KEY_y);
        // Sent at once: the tap must be shorter than 0.35 s even on a busy machine.
        QList<std::pair<xcb_keycode_t, bool>> changes{{alt, true}};
        if (typeBetween)
            changes << std::pair(y, true) << std::pair(y, false);
        changes << std::pair(alt, false);
        m_other->keys(changes);
        waitForInput();
        QCOMPARE(int(m_calls.count(QStringLiteral("close"))), closes);
    }

    void clickShield_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("super");
        QTest::addColumn<QVariant>("clickShield");
        QTest::addColumn<QStringList>("reached");
        const QStringList click{"press 1", "release 1"};
        QTest::addRow("elsewhere: closes, neither press nor release below")
            << QPoint(900, 600) << false << QVariant() << QStringList();
        QTest::addRow("near the word: goes through") << QPoint(60, 120) << false << QVariant() << click;
        QTest::addRow("shield switched off: goes through") << QPoint(900, 600) << false << QVariant(false) << click;
        QTest::addRow("with Super: closes and goes through") << QPoint(900, 600) << true << QVariant() << click;
    }

    void clickShield()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, super);
        QFETCH(QVariant, clickShield);
        QFETCH(QStringList, reached);
        if (clickShield.isValid())
            m_platform.defaults->setObject(QStringLiteral("clickShield"), clickShield);
        showBubble();
        QTRY_COMPARE(m_other->shieldWindows(), clickShield.isValid() ? 0 : 1);
        m_calls.clear();
        m_other->clearButtonEvents();

        const xcb_keycode_t superKey = m_other->keycode(XKB_KEY_Super_L);
        m_other->moveTo(at);
        if (super)
            m_other->key(superKey, true);
        m_other->button(1, true);
        // The bubble closes on the press, while the button is still down.
        QTRY_VERIFY_WITH_TIMEOUT(m_calls.contains(QStringLiteral("close")), 15000);
        QTRY_VERIFY(!m_bubble->isVisible());
        m_other->button(1, false);
        if (super)
            m_other->key(superKey, false);
        // Nothing is left over the screens once the bubble is gone.
        QTRY_COMPARE_WITH_TIMEOUT(m_other->shieldWindows(), 0, 15000);

        // A last click, after the shield: the window below sees it, so all
        // earlier ones have been delivered.
        m_other->moveTo(QPoint(1200, 780));
        m_other->button(1, true);
        m_other->button(1, false);
        const QStringList marker{"press 1", "release 1"};
        QTRY_VERIFY2_WITH_TIMEOUT(m_other->buttonEvents().size() >= reached.size() + 2,
                                  qPrintable(m_other->buttonEvents().join(u',') + u' ' + m_calls.join(u',')), 15000);
        QCOMPARE(m_other->buttonEvents(), reached + marker);
    }

    // The bubble refits, grows with a late answer or is dragged after it
    // showed: a click on the part it covers now is the bubble's, not the shield's.
    void shieldFollowsTheBubblesChanges_data()
    {
        QTest::addColumn<QRect>("changed");
        QTest::addColumn<QPoint>("at");
        QTest::addRow("grown") << QRect(600, 300, 420, 340) << QPoint(980, 600);
        QTest::addRow("moved") << QRect(250, 480, 200, 120) << QPoint(300, 540);
    }

    void shieldFollowsTheBubblesChanges()
    {
        QFETCH(QRect, changed);
        QFETCH(QPoint, at);
        m_bubble->setGeometry(600, 300, 200, 120);
        showBubble();
        QTRY_COMPARE(m_other->shieldWindows(), 1);
        PressCounter counter;
        m_bubble->installEventFilter(&counter);
        m_bubble->setGeometry(changed);
        // The server placed the window: the program hears of it as the user would see it.
        QTRY_VERIFY_WITH_TIMEOUT(counter.changes > 0 && m_bubble->geometry() == changed, 15000);
        QCoreApplication::processEvents();
        waitForInput();
        m_calls.clear();
        m_other->clearButtonEvents();
        m_other->moveTo(at);
        m_other->button(1, true);
        m_other->button(1, false);
        QTRY_COMPARE_WITH_TIMEOUT(counter.presses, 1, 15000);
        waitForInput();
        QVERIFY2(!m_calls.contains(QStringLiteral("close")), qPrintable(m_calls.join(u',')));
        QVERIFY(m_bubble->isVisible());
        // Neither the shield nor the application below took it.
        QVERIFY(m_other->buttonEvents().isEmpty());
        QCOMPARE(m_other->shieldWindows(), 1);
        m_bubble->setGeometry(600, 300, 200, 120);
    }

    // A window manager frames the bubble at the screen's corner, where the
    // toolkit then believes it stays, and only afterwards moves the frame
    // beside the word: the toolkit never hears of that move. A click on the
    // bubble's new place is the bubble's, not the shield's.
    void shieldFollowsAWindowManagersFrame()
    {
        QWindow bubble;
        bubble.setFlags(Qt::ToolTip);
        bubble.setGeometry(600, 300, 200, 120);
        bubble.show();
        QTRY_VERIFY(bubble.isExposed());
        m_input->bubbleShown(&bubble, QRectF(100, 100, 40, 16));
        QTRY_COMPARE(m_other->shieldWindows(), 1);
        PressCounter counter;
        bubble.installEventFilter(&counter);

        xcb_connection_t *wm = m_other->connection();
        const auto client = xcb_window_t(bubble.winId());
        const xcb_window_t frame = xcb_generate_id(wm);
        xcb_create_window(wm, XCB_COPY_FROM_PARENT, frame, m_other->root(), 0, 0, 200, 121, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_reparent_window(wm, client, frame, 0, 0);
        xcb_map_window(wm, frame);
        // The client sized in its frame: the toolkit asks where that puts it.
        const uint32_t height = 121;
        xcb_configure_window(wm, client, XCB_CONFIG_WINDOW_HEIGHT, &height);
        m_other->sync();
        QTRY_VERIFY_WITH_TIMEOUT(bubble.geometry() == QRect(0, 0, 200, 121), 15000);
        waitForInput();
        const uint32_t place[] = {700, 420};
        xcb_configure_window(wm, frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        m_other->sync();
        waitForInput();
        // The shield rebuilds its holes on the loop's next pass after it
        // hears of the move; a round trip on the toolkit's connection then
        // has the server hold them before the click comes.
        QCoreApplication::processEvents();
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY(x11);
        free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
        // What the toolkit still believes; the server has the window beside the word.
        QCOMPARE(bubble.geometry(), QRect(0, 0, 200, 121));

        m_calls.clear();
        m_other->clearButtonEvents();
        m_other->moveTo(QPoint(750, 470));
        m_other->button(1, true);
        m_other->button(1, false);
        QTRY_COMPARE_WITH_TIMEOUT(counter.presses, 1, 15000);
        waitForInput();
        QVERIFY2(!m_calls.contains(QStringLiteral("close")), qPrintable(m_calls.join(u',')));
        QVERIFY(bubble.isVisible());
        QVERIFY(m_other->buttonEvents().isEmpty());

        bubble.hide();
        bubble.destroy();
        xcb_destroy_window(wm, frame);
        m_other->sync();
    }

    void aPointerMoveWakesTheRestingTick()
    {
        m_other->moveTo(QPoint(300, 200));
        waitForInput();
        // Regular passes (on the test's clock) with nothing pending and the
        // pointer still: they rest.
        m_platform.clock->advance(3 * AppDelegate::kHoverTickMs);
        const int before = m_tickPasses;
        m_platform.clock->advance(10 * AppDelegate::kHoverTickMs);
        QCOMPARE(m_tickPasses, before);
        m_other->moveTo(QPoint(320, 210));
        QTRY_VERIFY_WITH_TIMEOUT(m_tickPasses > before, 15000);
        // Standing still brings no more passes than the regular ones.
        waitForInput();
        const int after = m_tickPasses;
        waitForInput();
        QCOMPARE(m_tickPasses, after);
    }

    void aReleaseWithoutItsPressIsNotTaken()
    {
        // The button went down on the application before the shield came.
        m_other->clearButtonEvents();
        m_other->moveTo(QPoint(900, 600));
        m_other->button(1, true);
        QTRY_COMPARE_WITH_TIMEOUT(m_other->buttonEvents(), QStringList{"press 1"}, 15000);
        waitForInput();
        m_calls.clear();
        showBubble();
        QTRY_COMPARE(m_other->shieldWindows(), 1);
        m_other->button(1, false);
        QTRY_COMPARE_WITH_TIMEOUT(m_other->buttonEvents(), (QStringList{"press 1", "release 1"}), 15000);
        waitForInput();
        QVERIFY(m_bubble->isVisible());
        QVERIFY(!m_calls.contains(QStringLiteral("close")));
    }
};

int main(int argc, char *argv[])
{
    HeadlessDesktop desktop;
    const QString missing = desktop.start(false);
    if (!missing.isEmpty()) {
        qCritical("%s", qPrintable(missing));
        return 1;
    }
    g_desktop = &desktop;
    qputenv("DISPLAY", desktop.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DBUS_SESSION_BUS_ADDRESS", desktop.busAddress().toLocal8Bit());
    QApplication app(argc, argv);
    GlobalInputX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_globalinputx11.moc"
