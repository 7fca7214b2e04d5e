/*
 * Checks which mouse clicks toggle the band and which still reach the application below, with real
 * button grabs on an X server. Every test starts from a new band and empty settings. A click test
 * arms the band, sends clicks through a second X client, then reads back what that client's window
 * recorded; a left click marks the end of the record. Where the grab is refused, events come
 * through a fake monitor instead, and the settings section is tested by driving its widgets.
 */
#include "fakebandreader.h"
#include "headlessdesktoptest.h"
#include "inputfakes.h"
#include "subtitleband.h"
#include "subtitlebandsettings.h"
#include "testplatform.h"
#include "x11buttongrabber.h"
#include "x11floatingwindows.h"
#include "x11testclient.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <xkbcommon/xkbcommon-keysyms.h>

// The mouse button that shows and hides the band, held on a private X
// server; another client keeps a window that records the clicks it gets.
class BandTriggerTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    std::unique_ptr<X11TestClient> m_other;
    std::shared_ptr<FakeInputMonitor> m_monitor;
    std::unique_ptr<SubtitleBand> m_band;
    QString m_shortcut; // the band's hot key as the shell would name it
    const QPoint m_spot{100, 100}; // over the recording window, far from the band

    void makeBand(std::shared_ptr<ButtonGrabber> grabber)
    {
        // The old band goes first: assigning over it would destroy it only once the new one was
        // built, and the two would live side by side for a moment.
        m_band.reset();
        m_monitor = std::make_shared<FakeInputMonitor>();
        SubtitleBandServices s;
        s.defaults = m_platform.defaults;
        s.reader = std::make_shared<FakeBandReader>();
        s.windows = std::make_shared<X11FloatingWindows>();
        s.grabber = std::move(grabber);
        s.monitor = m_monitor;
        // Reads m_shortcut at each call, so a test can change the name without building a new
        // band.
        s.shortcutLabel = [this] { return m_shortcut; };
        m_band = std::make_unique<SubtitleBand>(s);
    }

    void click(int button, bool alt)
    {
        const xcb_keycode_t altKey = m_other->keycode(XKB_KEY_Alt_L);
        m_other->moveTo(m_spot);
        // Alt goes down before the button and up after it, so that both the press and the release
        // carry the modifier.
        if (alt)
            m_other->key(altKey, true);
        m_other->button(button, true);
        m_other->button(button, false);
        if (alt)
            m_other->key(altKey, false);
    }
    // Waits until a marker left click reached the test window: every event
    // sent before it has been delivered (or swallowed) by then.
    QStringList eventsUpToMarker()
    {
        // The pointer must be over the recording window, or the marker would go unrecorded and the
        // loop below would run its full 20 s.
        m_other->moveTo(m_spot);
        m_other->button(1, true);
        m_other->button(1, false);
        QStringList events;
        QElapsedTimer waited;
        waited.start();
        // qWait runs this program's event loop between looks, so the band can handle its own
        // events meanwhile. After 20 s the loop gives up without failing, and the caller gets what
        // was recorded so far.
        while (!(events = m_other->buttonEvents()).endsWith(QStringLiteral("release 1")) && waited.elapsed() < 20000)
            QTest::qWait(10);
        m_other->clearButtonEvents();
        QCoreApplication::processEvents();
        // Takes out the marker, and with it any other left click: only the other buttons can be
        // checked this way.
        events.removeAll(QStringLiteral("press 1"));
        events.removeAll(QStringLiteral("release 1"));
        return events;
    }

private slots:
    void initTestCase()
    {
        // The client joins the display this program runs on, so its clicks meet the band's grab.
        m_other = std::make_unique<X11TestClient>(qgetenv("DISPLAY"));
        QVERIFY(m_other->ok());
        m_other->openRecordingWindow(QRect(0, 0, 400, 300));
    }

    void init()
    {
        m_shortcut.clear();
        // The new defaults must be in place before makeBand, which hands this pointer to the band.
        m_platform.defaults = std::make_shared<MemoryUserDefaults>();
        m_platform.install();
        makeBand(std::make_shared<X11ButtonGrabber>());
        eventsUpToMarker(); // start from an empty record
    }
    void cleanup() { m_band.reset(); }

    void defaultsLeaveThePlainMiddleClickToApplications()
    {
        // Nothing is stored yet, so this arms the default choice: the middle button with Alt, held
        // by a grab and not by the monitor.
        m_band->armMouseButton();
        QCOMPARE(m_band->armedButton(), 2);
        QVERIFY(!m_band->armedByMonitor());
        click(2, false);
        QCOMPARE(eventsUpToMarker(), (QStringList{QStringLiteral("press 2"), QStringLiteral("release 2")}));
        QVERIFY(!m_band->isShown());

        click(2, true);
        QTRY_VERIFY_WITH_TIMEOUT(m_band->isShown(), 20000);
        QCOMPARE(eventsUpToMarker(), QStringList());
        click(2, true);
        QTRY_VERIFY_WITH_TIMEOUT(!m_band->isShown(), 20000);
        QCOMPARE(eventsUpToMarker(), QStringList());
    }

    void storedChoicesAreRespected_data()
    {
        // The test sends only middle clicks, so rows with another button, or none, expect both
        // clicks to reach the window even without Alt.
        QTest::addColumn<qint64>("button");
        QTest::addColumn<bool>("withAlt");
        QTest::addColumn<bool>("plainReaches");
        QTest::addColumn<bool>("altReaches");
        QTest::addRow("middle without Alt swallows every middle click") << qint64(2) << false << false << false;
        QTest::addRow("none holds nothing") << qint64(0) << true << true << true;
        QTest::addRow("none, even without Alt") << qint64(0) << false << true << true;
        QTest::addRow("back button leaves the middle one alone") << qint64(3) << false << true << true;
    }
    void storedChoicesAreRespected()
    {
        QFETCH(qint64, button);
        QFETCH(bool, withAlt);
        QFETCH(bool, plainReaches);
        QFETCH(bool, altReaches);
        // Stored after init built the band: arming has to take up the choices as they are now.
        m_platform.defaults->setInteger(QStringLiteral("bandButton"), button);
        m_platform.defaults->setBool(QStringLiteral("bandButtonOption"), withAlt);
        m_band->armMouseButton();
        const QStringList reached{QStringLiteral("press 2"), QStringLiteral("release 2")};
        click(2, false);
        QCOMPARE(eventsUpToMarker(), plainReaches ? reached : QStringList());
        // A swallowed click toggled the band.
        QTRY_COMPARE_WITH_TIMEOUT(m_band->isShown(), !plainReaches, 20000);
        click(2, true);
        QCOMPARE(eventsUpToMarker(), altReaches ? reached : QStringList());
        // Each swallowed click toggles once, so the band ends up shown only if exactly one of the
        // two was swallowed. In the first row both are: the plain click shows it, the Alt click
        // hides it, and true != true gives false.
        QTRY_COMPARE_WITH_TIMEOUT(m_band->isShown(), !plainReaches != !altReaches, 20000);
    }

    void settingsSectionReArmsAtOnce()
    {
        m_band->armMouseButton();
        SubtitleBandSettings section(m_band.get());
        QCOMPARE(section.buttonPicker()->currentData().toInt(), 2);
        QVERIFY(section.altToggle()->isChecked());
        QVERIFY(section.altToggle()->isEnabled());

        // Picked by value, not by place in the list. The test does not arm again after this: the
        // section itself must store the choice and let go of the button.
        section.buttonPicker()->setCurrentIndex(section.buttonPicker()->findData(0));
        QCOMPARE(m_platform.defaults->integer(QStringLiteral("bandButton")), 0);
        QVERIFY(!section.altToggle()->isEnabled());
        click(2, true);
        QCOMPARE(eventsUpToMarker(), (QStringList{QStringLiteral("press 2"), QStringLiteral("release 2")}));
        QVERIFY(!m_band->isShown());

        section.buttonPicker()->setCurrentIndex(section.buttonPicker()->findData(2));
        section.altToggle()->setChecked(false);
        QCOMPARE(m_platform.defaults->object(QStringLiteral("bandButtonOption")), QVariant(false));
        click(2, false);
        QTRY_VERIFY_WITH_TIMEOUT(m_band->isShown(), 20000);
        QCOMPARE(eventsUpToMarker(), QStringList());

        section.toggleButton()->click();
        QVERIFY(!m_band->isShown());
    }

    void refusedGrabFallsBackToWatching()
    {
        // Another program holds Alt+middle first.
        X11TestClient holder(qgetenv("DISPLAY"));
        // The checked request waits for the server's answer, so the grab is in force before the
        // band asks for the same button and modifier, which X then refuses to a second client.
        xcb_generic_error_t *e = xcb_request_check(
            holder.connection(), xcb_grab_button_checked(holder.connection(), 0, holder.root(),
                                                         XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                                                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, 2, XCB_MOD_MASK_1));
        QVERIFY(!e);
        m_band->armMouseButton();
        QVERIFY(m_band->armedByMonitor());
        QVERIFY(m_monitor->started());
        // Only a press is sent, with no release, and the band is looked at without waiting: it
        // must have toggled by the time send returns.
        InputEvent plain;
        plain.kind = InputEvent::Kind::ButtonDown;
        plain.button = 2;
        m_monitor->send(plain);
        QVERIFY(!m_band->isShown());
        InputEvent withAlt = plain;
        withAlt.modifiers = ModifierKey::Alt;
        m_monitor->send(withAlt);
        QVERIFY(m_band->isShown());
        // Choosing none stops the watching.
        m_band->setButton(0);
        // setButton changes what is armed by itself, with no further call to armMouseButton.
        QVERIFY(!m_monitor->started());
        QCOMPARE(m_band->armedButton(), 0);
    }

    void descriptionSaysWhyAltAndTheShortcut_data()
    {
        // The rows can give plain literals for these columns, as QTestData stores a const char *
        // as a QString.
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("ending");
        QTest::addRow("with a shortcut") << "Alt+B" << " Raccourci : Alt+B.";
        QTest::addRow("shortcut off") << QString() << "n'agit donc qu'avec Alt maintenue.";
    }
    void descriptionSaysWhyAltAndTheShortcut()
    {
        QFETCH(QString, shortcut);
        QFETCH(QString, ending);
        m_shortcut = shortcut;
        SubtitleBandSettings section(m_band.get());
        QVERIFY(section.description()->text().endsWith(ending));
        QVERIFY(section.description()->text().contains(QStringLiteral("le clic du milieu colle la sélection")));
    }

    // The hot key switched off, or given another letter, while the section
    // is open: its description follows at once.
    void descriptionFollowsTheShortcut()
    {
        m_shortcut = QStringLiteral("Ctrl+Alt+S");
        SubtitleBandSettings section(m_band.get());
        QVERIFY(section.description()->text().endsWith(QStringLiteral(" Raccourci : Ctrl+Alt+S.")));
        m_shortcut.clear();
        // Changing m_shortcut tells nobody; this signal makes the open section ask for the name
        // again.
        emit m_band->shortcutChanged();
        QVERIFY2(!section.description()->text().contains(QStringLiteral("Raccourci")),
                 qPrintable(section.description()->text()));
        m_shortcut = QStringLiteral("Ctrl+Alt+J");
        emit m_band->shortcutChanged();
        QVERIFY(section.description()->text().endsWith(QStringLiteral(" Raccourci : Ctrl+Alt+J.")));
    }

    void revealDisablesTheBlackToggle()
    {
        SubtitleBandSettings section(m_band.get());
        QVERIFY(section.blackToggle()->isEnabled());
        // Index 1 is the revealing look and 0 the hiding one; the black choice is open only while
        // the band hides.
        section.lookPicker()->setCurrentIndex(1);
        QVERIFY(!m_band->hiding());
        QVERIFY(!section.blackToggle()->isEnabled());
        // The band's own menu and the section stay in step.
        m_band->setHiding(true);
        // Here the change starts at the band, and the picker has to follow.
        QCOMPARE(section.lookPicker()->currentIndex(), 0);
        QVERIFY(section.blackToggle()->isEnabled());
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QApplication, BandTriggerTest>(argc, argv);
}

#include "tst_bandtrigger.moc"
