/*
 * Drives the application delegate through its menu actions and checks what comes out: toasts,
 * opened URLs, stored settings and calls into the hooks. A test builds its delegate with make(),
 * handing in just the hooks it wants to watch, then calls perform() or a method directly. The
 * platform object and Settings::shared() outlast the single test. Recorded toasts, URLs and calls
 * and the update folder are cleared before each one, but settings keep their last value, so a test
 * that depends on a setting sets it first.
 */
#include "appdelegate.h"
#include "settings.h"
#include "testplatform.h"

#include <QApplication>
#include <QDir>
#include <QTest>

class AppDelegateTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    // Filled by the hook lambdas in call order, so one comparison checks both which hooks ran and
    // with what.
    QStringList m_calls;

    QString updates() const { return m_platform.home.filePath(QStringLiteral("updates")); }

    // The hooks capture locals of the test by reference. Those locals are declared before the
    // delegate, so they are destroyed after it.
    std::unique_ptr<AppDelegate> make(ShellHooks hooks = {})
    {
        auto d = std::make_unique<AppDelegate>(std::move(hooks));
        // 120 stands as the running build; the rows of checkUpdates_data() are chosen around it.
        d->setUpdater(Updater(updates(), 120));
        return d;
    }

    // Texts alone, as a whole list: a toast too many fails a comparison just as a missing one
    // does.
    QStringList toasts() const
    {
        QStringList out;
        for (const auto &t : m_platform.toasts->shown())
            out << t.text;
        return out;
    }

private slots:
    void initTestCase()
    {
        m_platform.install();
        // The expected toasts are written in French, so the language is fixed for the whole run.
        Settings::shared().uiLang.set(QStringLiteral("fr"));
    }

    // Qt Test calls this before each data row too. Without the folder's removal, the Info.plist
    // written for "same build" would still be there for "no folder build", which writes none.
    void init()
    {
        m_platform.toasts->clear();
        m_platform.urls->clear();
        m_calls.clear();
        QDir(updates()).removeRecursively();
    }

    void toggleSwitchesReadingAndSaysSo()
    {
        auto d = make();
        Settings &s = Settings::shared();
        s.enabled.set(true);
        d->toggle();
        QCOMPARE(s.enabled.get(), false);
        // Looks in the defaults as well, to see that the change was stored and not just held by
        // the setting.
        QCOMPARE(m_platform.defaults->object(QStringLiteral("enabled")), QVariant(false));
        d->perform(MenuAction::Toggle);
        QCOMPARE(s.enabled.get(), true);
        QCOMPARE(toasts(), (QStringList{QStringLiteral("🫧  Orlyn désactivée"), QStringLiteral("🫧  Orlyn activée")}));
    }

    void toggleAutoSpeak()
    {
        auto d = make();
        Settings &s = Settings::shared();
        s.autoSpeak.set(false);
        d->perform(MenuAction::ToggleAutoSpeak);
        QVERIFY(s.autoSpeak.get());
        d->perform(MenuAction::ToggleAutoSpeak);
        QVERIFY(!s.autoSpeak.get());
        QCOMPARE(toasts(), (QStringList{QStringLiteral("Son automatique activé"),
                                        QStringLiteral("Son automatique désactivé")}));
    }

    void keepingNeedsAWordShown()
    {
        // Captured by reference, so setting it to true later changes what the same delegate's hook
        // answers.
        bool shown = false;
        ShellHooks h;
        h.keepShownWord = [&] {
            m_calls << QStringLiteral("keep");
            return shown;
        };
        auto d = make(h);
        d->perform(MenuAction::StarCurrent);
        QCOMPARE(toasts(), QStringList{QStringLiteral("☆ Survole d'abord un mot")});
        shown = true;
        d->perform(MenuAction::StarCurrent);
        // Still the one toast from before, though the hook was asked both times: a kept word
        // brings no hint.
        QCOMPARE(toasts().size(), 1);
        QCOMPARE(m_calls.size(), 2);

        auto bare = make(); // no lookup yet: the same hint
        bare->keepCurrentWord();
        QCOMPARE(toasts().size(), 2);
    }

    void speakingNeedsSomethingOffered()
    {
        ShellHooks h;
        std::optional<std::pair<QString, QString>> shown;
        h.speak = [&](const QString &text, const QString &lang) { m_calls << text + u'/' + lang; };
        h.shownSpeech = [&] { return shown; };
        auto d = make(h);
        d->speakCurrent();
        QVERIFY(m_calls.isEmpty());
        shown = std::make_pair(QStringLiteral("你好"), QStringLiteral("zh"));
        d->perform(MenuAction::SpeakCurrent);
        QCOMPARE(m_calls, QStringList{QStringLiteral("你好/zh")});
    }

    // An empty toast means that none may appear. Against build 120, 121 opens the folder silently,
    // while 120 and a missing build each give a message and open nothing.
    void checkUpdates_data()
    {
        QTest::addColumn<QString>("folderBuild"); // empty: no Info.plist
        QTest::addColumn<bool>("opensFolder");
        QTest::addColumn<QString>("toast");
        QTest::addRow("newer build waits") << "121" << true << QString();
        QTest::addRow("same build") << "120" << false << QStringLiteral("✅ Orlyn est à jour (120)");
        QTest::addRow("no folder build")
            << QString() << false << QStringLiteral("Dossier des mises à jour introuvable (~/Applications/Orlyn).");
    }

    void checkUpdates()
    {
        QFETCH(QString, folderBuild);
        QFETCH(bool, opensFolder);
        QFETCH(QString, toast);
        QDir().mkpath(updates());
        // Present in every row, so the rows differ by Info.plist alone.
        QFile(updates() + QStringLiteral("/Installer.command")).open(QIODevice::WriteOnly);
        if (!folderBuild.isEmpty()) {
            QFile f(updates() + QStringLiteral("/Info.plist"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<plist><dict><key>CFBundleVersion</key><string>" + folderBuild.toUtf8()
                    + "</string></dict></plist>");
        }
        auto d = make();
        d->perform(MenuAction::CheckUpdates);
        QCOMPARE(m_platform.urls->opened(),
                 opensFolder ? QList<QUrl>{QUrl::fromLocalFile(updates())} : QList<QUrl>{});
        QCOMPARE(toasts(), toast.isEmpty() ? QStringList{} : QStringList{toast});
    }

    void windowOpeners()
    {
        ShellHooks h;
        h.openSettings = [&](std::optional<int> tab) {
            m_calls << QStringLiteral("settings ") + (tab ? QString::number(*tab) : QStringLiteral("-"));
        };
        h.openWords = [&](bool first, bool review) {
            m_calls << QStringLiteral("words %1 %2").arg(first).arg(review);
        };
        h.openReport = [&](const QString &text) { m_calls << QStringLiteral("report [") + text + u']'; };
        auto d = make(h);
        // Cleared first, so the 4 checked at the end must have been written by these actions.
        m_platform.defaults->remove(QStringLiteral("myWordsTab"));
        d->perform(MenuAction::OpenSettings);
        d->perform(MenuAction::OpenContact);
        d->perform(MenuAction::OpenWords);
        d->perform(MenuAction::OpenReview);
        d->perform(MenuAction::OpenHighlights);
        d->perform(MenuAction::OpenReport);
        d->statusClicked(); // a left click on the tray icon
        // OpenHighlights reaches the hook with the same arguments as OpenWords. The hook carries
        // no tab, which is why the stored one is checked separately.
        QCOMPARE(m_calls, (QStringList{"settings -", "settings 4", "words 0 0", "words 0 1", "words 0 0", "report []",
                                       "settings -"}));
        QCOMPARE(m_platform.defaults->integer(QStringLiteral("myWordsTab")), 4);
    }

    void relaunchStartsTheProgramItselfWithoutAShell()
    {
        QString program;
        QStringList arguments;
        int starts = 0;
        ShellHooks h;
        // Records the start instead of making it. Program and arguments arrive apart, so a path
        // with spaces needs no quoting.
        h.startDetached = [&](const QString &p, const QStringList &a) {
            program = p;
            arguments = a;
            ++starts;
            return true;
        };
        auto d = make(h);
        QVERIFY(!d->finishRelaunch()); // nothing asked
        QCOMPARE(starts, 0);

        d->perform(MenuAction::Relaunch);
        QVERIFY(d->finishRelaunch());
        QCOMPARE(starts, 1);
        QCOMPARE(program, QCoreApplication::applicationFilePath());
        QVERIFY(arguments.isEmpty());
        const AppDelegate::Command c = AppDelegate::relaunchCommand();
        QCOMPARE(c.program, QCoreApplication::applicationFilePath());
        QVERIFY(c.arguments.isEmpty());
    }

    // OpenReview is available through the openWords hook, and Quit without any hook set here;
    // actions whose hook is unset stay out.
    void menuEntriesFollowTheHooks()
    {
        ShellHooks h;
        h.openWords = [](bool, bool) {};
        h.reviewCount = [] { return qint64(3); };
        auto d = make(h);
        const StatusMenuState state = d->menuState();
        QVERIFY(state.available.contains(MenuAction::OpenReview));
        QVERIFY(state.available.contains(MenuAction::Quit));
        QVERIFY(!state.available.contains(MenuAction::OpenSettings));
        QVERIFY(!state.available.contains(MenuAction::CaptureRegion));
        QCOMPARE(state.reviewCount, 3);
    }

    void choosingAnIconAppliesIt()
    {
        // Never called below, but it must be alive: the icon has to follow the setting's change by
        // itself.
        auto d = make();
        // QIcon has no equality operator, so both icons are drawn at one size and format and
        // compared as images.
        auto image = [](const QIcon &icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); };
        Settings::shared().appIcon.set(QStringLiteral("zh"));
        QCOMPARE(image(QApplication::windowIcon()), image(QIcon(QStringLiteral(":/icons/AppIcon-zh.png"))));
        Settings::shared().appIcon.set(QString());
        QCOMPARE(image(QApplication::windowIcon()), image(QIcon(QStringLiteral(":/icons/orlyn.png"))));
    }

    void showInDockListsTheWindows()
    {
        auto d = make();
        Settings &s = Settings::shared();
        // Off first, so that turning it on is a real change whatever value was left before.
        s.showInDock.set(false);
        QVERIFY(!m_platform.taskSwitcher->isListed());
        s.showInDock.set(true);
        QVERIFY(m_platform.taskSwitcher->isListed());
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(AppDelegateTest)
#include "tst_appdelegate.moc"
