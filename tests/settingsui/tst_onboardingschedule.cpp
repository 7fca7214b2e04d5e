#include "onboardingschedule.h"
#include "testplatform.h"
#include "welcomestate.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QDateTime kT0 = QDateTime::fromSecsSinceEpoch(1'800'000'000);

QDateTime days(double d)
{
    return kT0.addSecs(qint64(d * 24 * 3600));
}

} // namespace

// When the welcome opens, when the guide is offered, and the welcome's watch
// over the desktop's accessibility.
class OnboardingScheduleTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase() { m_platform.install(); }

    void init()
    {
        for (const QString &k : m_platform.defaults->keys())
            m_platform.defaults->remove(k);
    }

    void welcome_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("opens");
        QTest::addRow("first run, accessibility on") << true << true << true;
        QTest::addRow("first run, accessibility off") << true << false << true;
        QTest::addRow("later, accessibility off") << false << false << true;
        QTest::addRow("later, accessibility on") << false << true << false;
    }

    void welcome()
    {
        QFETCH(bool, firstRun);
        QFETCH(bool, trusted);
        QFETCH(bool, opens);
        if (!firstRun)
            QVERIFY(OnboardingSchedule::welcomeDue(*m_platform.defaults, kT0, true));
        QCOMPARE(OnboardingSchedule::welcomeDue(*m_platform.defaults, days(5), trusted), opens);
        // The first run's flags, written once.
        QCOMPARE(m_platform.defaults->boolean(QStringLiteral("welcome181")), true);
        // The shortcuts' introduction is not marked seen: only its showing does.
        QCOMPARE(m_platform.defaults->boolean(QStringLiteral("hkIntro143")), false);
        QCOMPARE(m_platform.defaults->real(QStringLiteral("welcome.date")),
                 double((firstRun ? days(5) : kT0).toSecsSinceEpoch()));
    }

    // Checked every 6 hours for 30 days: invitations at +2, +9 and +16 days, none after.
    void invitations()
    {
        QVERIFY(OnboardingSchedule::welcomeDue(*m_platform.defaults, kT0, false));
        QList<double> shownAt;
        for (double d = 0; d <= 30; d += 0.25)
            if (OnboardingSchedule::takeTipsInvitation(*m_platform.defaults, days(d), true))
                shownAt << d;
        QCOMPARE(shownAt, (QList<double>{2, 9, 16}));
        QCOMPARE(m_platform.defaults->integer(QStringLiteral("tipsInvite.count")), 3);
    }

    void noInvitation_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("guide opened") << "tipsOpened" << QVariant(true) << true;
        QTest::addRow("three shown") << "tipsInvite.count" << QVariant(3) << true;
        QTest::addRow("no welcome date") << "welcome.date" << QVariant(0.0) << true;
        QTest::addRow("never welcomed") << "welcome181" << QVariant(false) << true;
        QTest::addRow("program off") << "" << QVariant() << false;
    }

    void noInvitation()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, enabled);
        QVERIFY(OnboardingSchedule::welcomeDue(*m_platform.defaults, kT0, false));
        if (!key.isEmpty())
            m_platform.defaults->setObject(key, value);
        QVERIFY(!OnboardingSchedule::takeTipsInvitation(*m_platform.defaults, days(3), enabled));
        if (!enabled) // switched on again, the invitation comes
            QVERIFY(OnboardingSchedule::takeTipsInvitation(*m_platform.defaults, days(3), true));
    }

    // Switched on while the welcome watches: seen within a second.
    void welcomeSeesAccessibility()
    {
        m_platform.accessibility->trusted = false;
        WelcomeState state;
        QVERIFY(!state.authorized());
        QSignalSpy changed(&state, &WelcomeState::authorizedChanged);
        state.watch();
        m_platform.accessibility->trusted = true;
        m_platform.clock->advance(WelcomeState::kPollMs);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QVERIFY(state.authorized());
        m_platform.accessibility->trusted = false; // withdrawn: the page goes back
        m_platform.clock->advance(WelcomeState::kPollMs);
        QVERIFY(!state.authorized());
        state.stopWatching();
        m_platform.accessibility->trusted = true;
        m_platform.clock->advance(10 * WelcomeState::kPollMs);
        QVERIFY(!state.authorized());
        QCOMPARE(changed.size(), 2);
    }

    // A desktop that tells changes: the watch sets no timer (nothing wakes
    // while the card waits) and follows each change as it is told.
    void welcomeWaitsForAToldChange()
    {
        m_platform.accessibility->trusted = false;
        m_platform.accessibility->tells = true;
        const int timersBefore = m_platform.clock->pendingTimers();
        {
            WelcomeState state;
            QSignalSpy changed(&state, &WelcomeState::authorizedChanged);
            state.watch();
            QVERIFY(state.watching());
            QVERIFY(!state.polling());
            QCOMPARE(m_platform.clock->pendingTimers(), timersBefore);
            m_platform.accessibility->change(true);
            QCOMPARE(changed.size(), 1);
            QVERIFY(state.authorized());
            m_platform.accessibility->change(false);
            QVERIFY(!state.authorized());
            // Watched again: still one listener, one signal a change.
            state.stopWatching();
            state.watch();
            m_platform.accessibility->change(true);
            QCOMPARE(changed.size(), 3);
            state.stopWatching();
            m_platform.accessibility->change(false); // no longer watched
            QVERIFY(state.authorized());
            QCOMPARE(changed.size(), 3);
        }
        // The state gone, its listener stays with the service and does nothing.
        m_platform.accessibility->change(true);
        m_platform.accessibility->tells = false;
        m_platform.accessibility->listeners.clear();
    }
};

QTEST_GUILESS_MAIN(OnboardingScheduleTest)
#include "tst_onboardingschedule.moc"
