#include "settings.h"
#include "testplatform.h"
#include "tipswindow.h"
#include "welcomepanel.h"
#include "welcomestate.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int kWaitMs = 10000;
}

// The welcome card: its two pages follow the desktop's accessibility, its
// buttons close it or open the guide, and the start-up opens it when due.
class WelcomePanelTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

    // The desktop's switch, as the next second's reading sees it.
    void setTrusted(bool on)
    {
        m_platform.accessibility->trusted = on;
        m_platform.clock->advance(WelcomeState::kPollMs);
    }

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        Settings::shared();
    }

    void init()
    {
        WelcomePanel::closePanel();
        for (const QString &k : m_platform.defaults->keys())
            if (k.startsWith(QLatin1String("welcome")) || k.startsWith(QLatin1String("tips"))
                || k == u"hkIntro143")
                m_platform.defaults->remove(k);
    }

    // The page follows accessibility both ways while the card is open.
    void pagesFollowAccessibility()
    {
        setTrusted(false);
        WelcomePanel::showPanel();
        QPointer<WelcomePanel> panel = WelcomePanel::shown();
        QVERIFY(panel);
        QVERIFY(!panel->showsReadyPage());
        QVERIFY(WelcomePanel::state().watching());
        const int welcomeHeight = panel->height();
        setTrusted(true);
        QTRY_VERIFY_WITH_TIMEOUT(panel->showsReadyPage(), kWaitMs);
        QVERIFY(panel->keyChip()->text().endsWith(Settings::shared().toggleLetter()));
        QTRY_VERIFY_WITH_TIMEOUT(panel->height() != welcomeHeight, kWaitMs);
        setTrusted(false);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->showsReadyPage(), kWaitMs);
        // "Plus tard" closes it and stops the watch.
        panel->laterButton()->click();
        QVERIFY(!WelcomePanel::shown());
        QVERIFY(!WelcomePanel::state().watching());
        QTRY_VERIFY_WITH_TIMEOUT(!panel, kWaitMs);
    }

    // The orange pointer stands on the edge facing the tray, 20 px in from
    // the right; the strip beside it is not part of the window.
    void pointerToTheTray_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addRow("tray above") << false;
        QTest::addRow("tray below") << true;
    }
    void pointerToTheTray()
    {
        QFETCH(bool, down);
        setTrusted(false);
        WelcomePanel::showPanel();
        QPointer<WelcomePanel> panel = WelcomePanel::shown();
        QVERIFY(panel);
        panel->setPointerDown(down);
        panel->adjustSize();
        QCOMPARE(panel->pointerDown(), down);
        const int w = panel->width();
        const int h = panel->height();
        // Inside the triangle, 3 px from its base, on its middle line.
        const QPoint inside(w - 20 - 9, down ? h - 4 : 3);
        const QPoint besideIt(8, down ? h - 4 : 3);
        const QPoint cardMiddle(w / 2, h / 2);
        QTRY_VERIFY_WITH_TIMEOUT(panel->mask().contains(inside), kWaitMs);
        QVERIFY(!panel->mask().contains(besideIt));
        QVERIFY(panel->mask().contains(cardMiddle));
        const QImage shot = panel->grab().toImage();
        const QColor tip = shot.pixelColor(inside * shot.devicePixelRatio());
        QVERIFY2(tip.red() > 200 && tip.green() > 110 && tip.green() < 190 && tip.blue() < 90,
                 qPrintable(tip.name()));
        // The card begins at the pointer's base, not at the window's edge.
        QVERIFY(!panel->mask().contains(QPoint(w / 2, down ? h - 3 : 2)));
        QVERIFY(panel->mask().contains(QPoint(w / 2, down ? h - 13 : 12)));
        WelcomePanel::closePanel();
        QTRY_VERIFY_WITH_TIMEOUT(!panel, kWaitMs);
    }

    void readyPageButtons()
    {
        setTrusted(true);
        WelcomePanel::showPanel();
        QPointer<WelcomePanel> panel = WelcomePanel::shown();
        QVERIFY(panel->showsReadyPage());
        QVERIFY(panel->goButton()->isDefault());
        QTest::keyClick(panel, Qt::Key_Return);
        QVERIFY(!WelcomePanel::shown());
        QTRY_VERIFY_WITH_TIMEOUT(!panel, kWaitMs);

        WelcomePanel::showPanel();
        panel = WelcomePanel::shown();
        panel->guideButton()->click();
        QVERIFY(!WelcomePanel::shown());
        QVERIFY(TipsWindow::window());
        QVERIFY(TipsWindow::window()->isVisible());
        QVERIFY(m_platform.defaults->boolean(QStringLiteral("tipsOpened")));
        TipsWindow::closeWindow();

        // Escape on either page; a second showing replaces the first at once.
        WelcomePanel::showPanel();
        QPointer<WelcomePanel> first = WelcomePanel::shown();
        WelcomePanel::showPanel();
        QVERIFY(WelcomePanel::shown() != first);
        QTRY_VERIFY_WITH_TIMEOUT(!first, kWaitMs);
        QTest::keyClick(WelcomePanel::shown(), Qt::Key_Escape);
        QVERIFY(!WelcomePanel::shown());
    }

    void demoText()
    {
        setTrusted(true);
        for (const char *code : {"zh", "fr", "en", "th", "ja", "ru", "pl"})
            m_platform.defaults->remove(QString::fromLatin1(code) + QStringLiteral("Mode"));
        Settings::shared().zhMode.set(2);
        Settings::shared().frMode.set(0);
        Settings::shared().enMode.set(0);
        WelcomePanel::showPanel();
        QCOMPARE(WelcomePanel::shown()->demoText(), QStringLiteral("Hello world"));
        WelcomePanel::closePanel();
        Settings::shared().zhMode.set(0);
    }

    // The start-up: at the first run whatever accessibility says; later only while it is off.
    void startUp_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("opens");
        QTest::addRow("first run, on") << true << true << true << true;
        QTest::addRow("first run, no accessibility service") << true << false << false << true;
        QTest::addRow("later, off") << false << false << true << true;
        QTest::addRow("later, on") << false << true << true << false;
        QTest::addRow("later, no accessibility service") << false << false << false << false;
    }
    void startUp()
    {
        QFETCH(bool, firstRun);
        QFETCH(bool, trusted);
        QFETCH(bool, service);
        QFETCH(bool, opens);
        m_platform.accessibility->service = service;
        if (!firstRun)
            m_platform.defaults->setBool(QStringLiteral("welcome181"), true);
        setTrusted(trusted);
        WelcomePanel::showIfNeeded();
        QVERIFY(!WelcomePanel::shown()); // not at once
        // The shortcuts list is counted as seen only once it shows, never by the welcome.
        QVERIFY(!m_platform.defaults->boolean(QStringLiteral("hkIntro143")));
        m_platform.clock->advance(WelcomePanel::kShowDelayMs - 1);
        QVERIFY(!WelcomePanel::shown());
        m_platform.clock->advance(1 + WelcomePanel::kConfirmMs);
        QCOMPARE(bool(WelcomePanel::shown()), opens);
        if (opens)
            QCOMPARE(WelcomePanel::shown()->showsReadyPage(), trusted);
        WelcomePanel::closePanel();
        m_platform.accessibility->service = true;
    }

    void invitation()
    {
        QStringList shown;
        const auto toast = [&shown](const QString &text, double seconds) {
            QCOMPARE(seconds, 5.0);
            shown << text;
        };
        m_platform.defaults->setBool(QStringLiteral("welcome181"), true);
        const double now = m_platform.clock->now().toSecsSinceEpoch();
        m_platform.defaults->setReal(QStringLiteral("welcome.date"), now - 3600);
        WelcomePanel::inviteToTipsIfDue(toast);
        QVERIFY(shown.isEmpty()); // too soon
        m_platform.defaults->setReal(QStringLiteral("welcome.date"), now - 3 * 24 * 3600);
        WelcomePanel::inviteToTipsIfDue(toast);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.constFirst().startsWith(QStringLiteral("💡 Envie d'en voir plus ?")));
        QCOMPARE(m_platform.defaults->integer(QStringLiteral("tipsInvite.count")), 1);
    }
};

QTEST_MAIN(WelcomePanelTest)
#include "tst_welcomepanel.moc"
