#include "appdelegate.h"
#include "appicon.h"
#include "remoteconfig.h"
#include "loc.h"
#include "settings.h"
#include "statusitem.h"
#include "testplatform.h"

#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

namespace {

// Every hook of the shell, recording "name@ms since the start-up" when called.
struct Recorder
{
    FakeClock *clock = nullptr;
    QDateTime start;
    QStringList events;
    int hoverTicks = 0;
    // The lookup's bubble state as the shell's hooks see it.
    bool pinned = false;
    std::optional<QPoint> anchor{};
    std::optional<QString> currentKey{};
    std::optional<QPoint> lastLookupPoint{};

    void add(const QString &name) { events << name + u'@' + QString::number(start.msecsTo(clock->now())); }

    ShellHooks hooks()
    {
        ShellHooks h;
        auto rec = [this](const char *name) { return [this, name] { add(QString::fromLatin1(name)); }; };
        h.background = [this](std::function<void()> work) {
            add(QStringLiteral("background"));
            work();
        };
        h.startupStep = [this](const QString &step) { events << step; };
        h.loadChineseDictionary = [this](const QString &) { add(QStringLiteral("loadChineseDictionary")); };
        h.preloadDictionaries = rec("preloadDictionaries");
        h.warmUpDictionaries = rec("warmUpDictionaries");
        h.warmUpJapanese = rec("warmUpJapanese");
        h.armSubtitleBand = rec("armSubtitleBand");
        h.hoverTick = [this] { ++hoverTicks; };
        h.registerHotKeys = rec("registerHotKeys");
        h.showHotKeyIntro = rec("showHotKeyIntro");
        h.installMonitors = rec("installMonitors");
        h.checkDailyReview = rec("checkDailyReview");
        h.showWelcomeIfNeeded = rec("showWelcomeIfNeeded");
        h.showConsent = rec("showConsent");
        h.pingStats = rec("pingStats");
        h.inviteToTips = rec("inviteToTips");
        h.refreshRates = rec("refreshRates");
        h.closeBubblePanel = [this] {
            add(QStringLiteral("closeBubblePanel"));
            pinned = false;
            anchor.reset();
            currentKey.reset();
        };
        h.bubblePinned = [this] { return pinned; };
        h.forgetLastRead = [this] { lastLookupPoint.reset(); };
        return h;
    }
};

bool writeInfoPlist(const QString &folder, const QString &version)
{
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/Info.plist"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                           "<key>CFBundleVersion</key><string>%1</string></dict></plist>\n")
                .arg(version)
                .toUtf8());
    return true;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    Recorder m_rec;
    std::unique_ptr<AppDelegate> m_delegate;

    // A fresh clock, toasts and delegate for each case, over the same settings.
    AppDelegate &launch(bool run = true)
    {
        m_delegate.reset();
        m_platform.clock = std::make_shared<FakeClock>();
        m_platform.toasts->clear();
        m_platform.install();
        m_rec = Recorder{m_platform.clock.get(), m_platform.clock->now(), {}, 0};
        m_delegate = std::make_unique<AppDelegate>(m_rec.hooks());
        m_delegate->setUpdater(Updater(m_platform.home.filePath(QStringLiteral("updates")), 120));
        if (run)
            m_delegate->applicationDidFinishLaunching();
        return *m_delegate;
    }

    QStringList toasts() const
    {
        QStringList out;
        for (const auto &t : m_platform.toasts->shown())
            out << t.text;
        return out;
    }

    QStringList deferred() const
    {
        QStringList out;
        for (const QString &e : m_rec.events)
            if (!e.endsWith(QStringLiteral("@0")) && e.contains(u'@'))
                out << e;
        return out;
    }

private slots:
    void initTestCase()
    {
        m_platform.install();
        Settings &s = Settings::shared();
        s.uiLang.set(QStringLiteral("fr"));
        s.enabled.set(true);
        s.jaMode.set(0);
    }

    void cleanup()
    {
        m_delegate.reset();
        Settings &s = Settings::shared();
        s.enabled.set(true);
        s.jaMode.set(0);
        s.appIcon.set(QStringLiteral("west"));
        m_platform.defaults->remove(QStringLiteral("loginWanted"));
        m_platform.defaults->remove(QStringLiteral("loginWritten"));
        QDir(m_platform.home.filePath(QStringLiteral("updates"))).removeRecursively();
    }

    // The start-up's steps and the hooks they call, in order.
    static QStringList startupSteps()
    {
        return {"shared", "statusItem", "mainMenu", "appIcon", "remoteConfig", "subtitleBand", "armSubtitleBand@0",
                "autoUpdate", "welcome", "showWelcomeIfNeeded@0", "dailyReview", "checkDailyReview@0",
                "settingsSubscription", "chineseDictionary", "background@0", "loadChineseDictionary@0",
                "preloadDictionaries", "background@0", "preloadDictionaries@0", "activationPolicy", "loginItem",
                "hotKeys", "registerHotKeys@0", "showHotKeyIntro@0", "accessibility", "monitors",
                "installMonitors@0", "hoverTimer", "startToast"};
    }

    void immediateStepsRunInOrder()
    {
        m_platform.defaults->setString(QStringLiteral("remoteConfigServer"), QStringLiteral("https://config.example.org"));
        AppDelegate &d = launch();
        m_platform.defaults->remove(QStringLiteral("remoteConfigServer"));
        QCOMPARE(m_rec.events, startupSteps());

        QCOMPARE(AppDelegate::shared(), &d);
        QVERIFY(d.mainMenu());
        QVERIFY(d.statusItem());
        QVERIFY(!d.statusItem()->toolTip().isEmpty());
        // The remote configuration was asked for, at the site the preferences name.
        QVERIFY(!m_platform.fakeHttp->requests().isEmpty());
        QCOMPARE(m_platform.fakeHttp->requests().constFirst().url,
                 QUrl(QStringLiteral("https://config.example.org/config.json")));
        QVERIFY(m_platform.loginItem->isEnabled());
        QVERIFY(m_platform.accessibility->requests >= 1);
        QVERIFY(m_platform.taskSwitcher->calls >= 1);
        QCOMPARE(toasts(), QStringList{QStringLiteral("🫧  Orlyn activée")});
        QCOMPARE(m_platform.toasts->shown().constLast().seconds, 1.4);
    }

    // The program shows its icon before it makes its hooks: the icon alone,
    // no hook called; the start-up then runs every step with the hooks
    // given since, keeping that one icon.
    void theIconShowsBeforeTheHooksAreMade()
    {
        AppDelegate &d = launch(false);
        d.setHooks(ShellHooks{});
        d.showStatusItem();
        StatusItem *const item = d.statusItem();
        QVERIFY(item);
        QVERIFY(!item->toolTip().isEmpty());
        QCOMPARE(AppDelegate::shared(), &d);
        QVERIFY(m_rec.events.isEmpty());
        QVERIFY(!d.mainMenu()); // the rest waits

        d.setHooks(m_rec.hooks());
        d.applicationDidFinishLaunching();
        QCOMPARE(m_rec.events, startupSteps());
        QCOMPARE(d.statusItem(), item);
        QCOMPARE(d.findChildren<QSystemTrayIcon *>().size(), 1);
        QVERIFY(d.mainMenu());
    }

    void deferredJobsRunAtTheirDelays()
    {
        launch();
        // The rates, the consent and the ping run together, once the last of
        // their delays is past: an idle program wakes once for them, on one
        // timer.
        m_platform.clock->advance(29999);
        QCOMPARE(deferred(), QStringList());
        const int pending = m_platform.clock->pendingTimers();
        m_platform.clock->advance(1);
        QCOMPARE(m_platform.clock->pendingTimers(), pending - 1);
        m_platform.clock->advance(60000);
        // No dictionary is warmed by time alone: that waits for the first read.
        const QStringList expected{"refreshRates@30000", "showConsent@30000", "pingStats@30000",
                                   "inviteToTips@90000"};
        QCOMPARE(deferred(), expected);
        QCOMPARE(m_rec.hoverTicks, 3000); // every 30 ms

        // The 6-hour timer fires first 6 hours after launch, not at launch.
        m_rec.events.clear();
        m_platform.clock->advance(21600000 - 90000);
        QCOMPARE(deferred(), (QStringList{"pingStats@21600000", "inviteToTips@21600000", "showConsent@21600000"}));
    }

    // The bubble built unseen once the dictionary is in takes the main thread
    // for a while: a rest being timed or read then does not wait for it.
    void theBubbleWarmUpWaitsForARestPending_data()
    {
        QTest::addColumn<qint64>("idleAfterMs"); // -1: a rest pending throughout
        QTest::addColumn<qint64>("builtAtMs");
        QTest::addRow("nothing pending") << qint64(0) << qint64(0);
        QTest::addRow("a rest pending for a while") << qint64(100) << qint64(120);
        // The first tick past the 2 s it waits at most.
        QTest::addRow("rests pending throughout") << qint64(-1) << qint64(2010);
    }
    void theBubbleWarmUpWaitsForARestPending()
    {
        QFETCH(qint64, idleAfterMs);
        QFETCH(qint64, builtAtMs);
        AppDelegate &d = launch(false);
        d.hooks().warmUpBubble = [this] { m_rec.add(QStringLiteral("warmUpBubble")); };
        d.hooks().hoverIdle = [this, idleAfterMs] {
            return idleAfterMs >= 0 && m_rec.start.msecsTo(m_rec.clock->now()) >= idleAfterMs;
        };
        d.applicationDidFinishLaunching();
        QCoreApplication::processEvents(); // the dictionary is in
        m_platform.clock->advance(3000);
        QCOMPARE(m_rec.events.filter(QStringLiteral("warmUpBubble")),
                 QStringList{QStringLiteral("warmUpBubble@%1").arg(builtAtMs)});
    }

    // A rest made while the Chinese dictionary loads is not read then, and
    // with the pointer still the passes stop; once the dictionary is in, a
    // pass runs at once and reads it.
    void aRestWhileTheDictionaryLoadsIsReadOnceItIsIn()
    {
        AppDelegate &d = launch(false);
        d.hooks().hoverIdle = [] { return true; };
        d.hooks().awaitPointerMove = [](qint64) { return true; };
        d.applicationDidFinishLaunching();
        m_platform.clock->advance(300);
        const int stopped = m_rec.hoverTicks;
        m_platform.clock->advance(300);
        QCOMPARE(m_rec.hoverTicks, stopped);
        QCoreApplication::processEvents(); // the dictionary is in
        QCOMPARE(m_rec.hoverTicks, stopped + 1);
    }

    void readingIsPreparedOnceTheChineseDictionaryIsIn_data()
    {
        QTest::addColumn<qint64>("jaMode");
        QTest::addColumn<bool>("warmed");
        QTest::addRow("on hover") << qint64(0) << true;
        QTest::addRow("with the hold key") << qint64(1) << true;
        QTest::addRow("off") << qint64(2) << false;
    }

    void readingIsPreparedOnceTheChineseDictionaryIsIn()
    {
        QFETCH(qint64, jaMode);
        QFETCH(bool, warmed);
        Settings::shared().jaMode.set(jaMode);
        AppDelegate &d = launch();
        // Nothing of it before the Chinese dictionary is in: that load and
        // the first Chinese bubble come first.
        QVERIFY(m_rec.events.filter(QStringLiteral("warmUpDictionaries")).isEmpty());
        QVERIFY(m_rec.events.filter(QStringLiteral("warmUpJapanese")).isEmpty());
        // Then what reads use is prepared off the main thread, before any
        // word is read, once.
        QCoreApplication::processEvents();
        QVERIFY2(m_rec.events.contains(QStringLiteral("warmUpDictionaries@0")), qPrintable(m_rec.events.join(u' ')));
        QCOMPARE(m_rec.events.contains(QStringLiteral("warmUpJapanese@0")), warmed);
        m_platform.clock->advance(60000);
        d.firstRead();
        QCOMPARE(m_rec.events.filter(QStringLiteral("warmUpDictionaries")).size(), 1);
        QCOMPARE(m_rec.events.filter(QStringLiteral("warmUpJapanese")).size(), warmed ? 1 : 0);
    }

    // A word read before the Chinese dictionary is in prepares the reading
    // at once; the dictionary's arrival then prepares nothing again.
    void aWordBeforeTheDictionaryPreparesTheReading()
    {
        AppDelegate &d = launch();
        QVERIFY(m_rec.events.filter(QStringLiteral("warmUpDictionaries")).isEmpty());
        d.firstRead();
        QCOMPARE(m_rec.events.filter(QStringLiteral("warmUpDictionaries")), QStringList{"warmUpDictionaries@0"});
        QCoreApplication::processEvents();
        QCOMPARE(m_rec.events.filter(QStringLiteral("warmUpDictionaries")).size(), 1);
    }

    void loginItemUnlessRefused_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("registered");
        QTest::addRow("absent") << QVariant() << true;
        QTest::addRow("true") << QVariant(true) << true;
        QTest::addRow("a text") << QVariant(QStringLiteral("no")) << true;
        QTest::addRow("false") << QVariant(false) << false;
    }

    void loginItemUnlessRefused()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, registered);
        m_platform.loginItem->disable();
        if (stored.isValid())
            m_platform.defaults->setObject(QStringLiteral("loginWanted"), stored);
        launch();
        QCOMPARE(m_platform.loginItem->isEnabled(), registered);
    }

    void startToastSaysOnOrOff()
    {
        Settings::shared().enabled.set(false);
        launch();
        QCOMPARE(toasts(), QStringList{QStringLiteral("🫧  Orlyn désactivée")});
    }

    void updateNoticeOncePerBuild()
    {
        const QString folder = m_platform.home.filePath(QStringLiteral("updates"));
        QVERIFY(writeInfoPlist(folder, QStringLiteral("121")));
        launch();
        const QString notice121 = QStringLiteral("⬆︎ Nouvelle version disponible (121) — menu Orlyn → Mettre à jour");
        m_platform.clock->advance(2999);
        QVERIFY(!toasts().contains(notice121));
        m_platform.clock->advance(1);
        QCOMPARE(toasts().count(notice121), 1);
        QVERIFY(m_delegate->statusItem()->toolTip().contains(QStringLiteral("\n⬆︎ Nouvelle version disponible")));

        m_platform.clock->advance(180000); // three more checks of the same build
        QCOMPARE(toasts().count(notice121), 1);

        QVERIFY(writeInfoPlist(folder, QStringLiteral("122")));
        m_platform.clock->advance(60000);
        QCOMPARE(toasts().count(QStringLiteral("⬆︎ Nouvelle version disponible (122) — menu Orlyn → Mettre à jour")), 1);
    }

    // The update folder is checked every minute; the icon, drawn again and
    // sent to the tray only when a build comes, leaves the idle program
    // asleep otherwise.
    void theMinuteCheckDrawsTheIconOnlyWhenABuildComes()
    {
        launch();
        m_platform.clock->advance(3000);
        const qint64 drawn = m_delegate->statusItem()->icon().cacheKey();
        m_platform.clock->advance(180000); // three checks, no build
        QCOMPARE(m_delegate->statusItem()->icon().cacheKey(), drawn);
        QVERIFY(writeInfoPlist(m_platform.home.filePath(QStringLiteral("updates")), QStringLiteral("121")));
        m_platform.clock->advance(60000);
        QVERIFY(m_delegate->statusItem()->icon().cacheKey() != drawn);
        QVERIFY(m_delegate->statusItem()->toolTip().contains(QStringLiteral("\n⬆︎ Nouvelle version disponible")));
    }

    void switchingReadingFollowsTheStatusItem()
    {
        AppDelegate &d = launch();
        QVERIFY(!m_rec.events.contains(QStringLiteral("closeBubblePanel@0"))); // subscribing calls nothing
        m_rec.pinned = true;
        m_rec.lastLookupPoint = QPoint(10, 10);
        m_rec.anchor = QPoint(1, 1);

        Settings::shared().enabled.set(true);
        QCoreApplication::processEvents();
        QVERIFY(m_rec.pinned); // switching on closes nothing
        QVERIFY(!m_rec.lastLookupPoint);

        m_rec.lastLookupPoint = QPoint(10, 10);
        Settings::shared().enabled.set(false);
        QCoreApplication::processEvents();
        QVERIFY(!m_rec.pinned); // switching off closes even a pinned bubble
        QVERIFY(!m_rec.anchor);
        QVERIFY(!m_rec.lastLookupPoint);
        QVERIFY(m_rec.events.contains(QStringLiteral("closeBubblePanel@0")));
        QVERIFY(d.statusItem()->toolTip().startsWith(QStringLiteral("Orlyn : désactivée")));
    }

    void closeBubbleRespectsPinning_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("closed");
        QTest::addRow("pinned, not forced") << true << false << false;
        QTest::addRow("pinned, forced") << true << true << true;
        QTest::addRow("not pinned") << false << false << true;
    }

    void closeBubbleRespectsPinning()
    {
        QFETCH(bool, pinned);
        QFETCH(bool, force);
        QFETCH(bool, closed);
        AppDelegate &d = launch(false);
        m_rec.pinned = pinned;
        m_rec.anchor = QPoint(3, 4);
        m_rec.currentKey = QStringLiteral("你好");
        d.closeBubble(force);
        QCOMPARE(m_rec.pinned, pinned && !closed);
        QCOMPARE(m_rec.anchor.has_value(), !closed);
        QCOMPARE(m_rec.currentKey.has_value(), !closed);
        QCOMPARE(m_rec.events.contains(QStringLiteral("closeBubblePanel@0")), closed);
    }

    void clicksOnTheTrayIcon()
    {
        QStringList opened;
        launch(false);
        m_delegate->hooks().openSettings = [&](std::optional<int> tab) { opened << QString::number(tab.value_or(-1)); };
        m_delegate->applicationDidFinishLaunching();
        auto *tray = m_delegate->statusItem()->findChild<QSystemTrayIcon *>();
        QVERIFY(tray);
        m_platform.toasts->clear();

        emit tray->activated(QSystemTrayIcon::Trigger); // left click: the settings
        QCOMPARE(opened, QStringList{QStringLiteral("-1")});
        emit tray->activated(QSystemTrayIcon::MiddleClick); // middle click: reading on/off
        QCOMPARE(Settings::shared().enabled.get(), false);
        QCOMPARE(toasts(), QStringList{QStringLiteral("🫧  Orlyn désactivée")});
        QCOMPARE(tray->contextMenu(), m_delegate->statusItem()->menu()); // right click: the menu
        emit tray->contextMenu()->aboutToShow();
        QVERIFY(!tray->contextMenu()->actions().isEmpty());
        QCOMPARE(tray->contextMenu()->actions().constFirst()->text(),
                 QStringLiteral("🫧 Orlyn éteinte   (Ctrl+Alt+X allume ou éteint)"));
    }

    // "Update now" in the required-update alert of the remote configuration
    // shows the update folder; the program wires it at start-up.
    void requiredUpdateAlertOpensTheUpdateFolder()
    {
        const QString folder = m_platform.home.filePath(QStringLiteral("updates"));
        QVERIFY(QDir().mkpath(folder));
        launch();
        m_platform.urls->clear();
        m_platform.alerts->clear();
        m_platform.alerts->queueAnswer(0); // the first button
        RemoteConfig::shared().apply(QJsonObject{{"minVersion", 999999999}});
        QCOMPARE(m_platform.alerts->shown().size(), 1);
        QCOMPARE(m_platform.alerts->shown().constFirst().buttons.value(0), QStringLiteral("Mettre à jour maintenant"));
        QCOMPARE(m_platform.urls->opened(), QList<QUrl>{QUrl::fromLocalFile(folder)});
    }

    // The tray shows the status glyph, dimmed and badged, not the
    // application's icon.
    void trayShowsTheStatusGlyph_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("appIcon");
        QTest::addRow("on, soap bubble icon chosen") << true << "west";
        QTest::addRow("off, night bubble icon chosen") << false << "zh";
    }
    void trayShowsTheStatusGlyph()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, appIcon);
        Settings &s = Settings::shared();
        s.enabled.set(enabled);
        s.appIcon.set(appIcon);
        launch();
        auto image = [](const QIcon &icon) {
            return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const StatusAppearance look = StatusAppearance::make(enabled, false, true, s.toggleLetter());
        const QImage shown = image(m_delegate->statusItem()->icon());
        QCOMPARE(shown, image(StatusItem::paint(StatusItem::glyph(), look)));
        QVERIFY(shown != image(StatusItem::paint(AppIcon::current(), look)));
    }

    // Started again while running: the settings window, as a left click.
    void startedAgainShowsTheSettings()
    {
        QStringList opened;
        launch(false);
        m_delegate->hooks().openSettings = [&](std::optional<int> tab) { opened << QString::number(tab.value_or(-1)); };
        m_delegate->applicationDidFinishLaunching();
        QVERIFY(!m_delegate->applicationShouldHandleReopen());
        QCOMPARE(opened, QStringList{QStringLiteral("-1")});
    }

    void toggleKeyRegistersAgainAfterStartUp()
    {
        Settings &s = Settings::shared();
        AppDelegate &d = launch(false);
        s.toggleKey.set(2);
        QVERIFY(!m_rec.events.contains(QStringLiteral("registerHotKeys@0"))); // not started yet
        d.applicationDidFinishLaunching();
        m_rec.events.clear();
        s.toggleKey.set(1);
        QCOMPARE(m_rec.events, QStringList{QStringLiteral("registerHotKeys@0")});
        QVERIFY(d.statusItem()->toolTip().contains(QStringLiteral("Ctrl+Alt+E : éteindre")));
        s.toggleKey.set(0);
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
