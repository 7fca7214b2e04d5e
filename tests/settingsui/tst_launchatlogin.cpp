/*
 * Turns start-at-login on and off through LaunchAtLogin::set and checks what it leaves behind. The
 * item works on a folder below the test platform's home, and each switch is judged by the returned
 * outcome, the wish stored under "loginWanted" and, where writing succeeds, the desktop entry on
 * disk.
 */
#include "durablefile.h"
#include "launchatlogin.h"
#include "memoryuserdefaults.h"
#include "testplatform.h"
#include "xdgautostartloginitem.h"

#include <QFile>
#include <QTest>

// The settings window's start-at-login switch over the desktop's autostart
// folder.
class LaunchAtLoginTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

    // The lambda hands the result of DurableFile::write back to the item, which does its writing
    // through it.
    static XdgAutostartLoginItem itemIn(const QString &folder)
    {
        return XdgAutostartLoginItem(
            folder, [](const QString &path, const QByteArray &bytes) { return DurableFile::write(path, bytes); },
            QStringLiteral("/usr/bin/orlyn"));
    }

private slots:
    void initTestCase()
    {
        m_platform.install();
        // French is set because the failure test compares the whole French message.
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
    }

    void writesAndRemovesTheEntry()
    {
        const QString folder = m_platform.home.filePath(QStringLiteral("autostart"));
        XdgAutostartLoginItem item = itemIn(folder);
        // Each test has its own defaults, so no "loginWanted" from the other one can make it pass.
        MemoryUserDefaults defaults;
        const LaunchAtLogin::Outcome on = LaunchAtLogin::set(item, defaults, true);
        QVERIFY(on.on);
        QCOMPARE(on.why, QString());
        QVERIFY(QFile::exists(folder + QStringLiteral("/orlyn.desktop")));
        QCOMPARE(defaults.object(QStringLiteral("loginWanted")), QVariant(true));

        const LaunchAtLogin::Outcome off = LaunchAtLogin::set(item, defaults, false);
        QVERIFY(!off.on);
        QCOMPARE(off.why, QString());
        QVERIFY(!QFile::exists(folder + QStringLiteral("/orlyn.desktop")));
        // Compared as an object: a missing value would be an invalid QVariant, which does not
        // equal false.
        QCOMPARE(defaults.object(QStringLiteral("loginWanted")), QVariant(false));
    }

    // An autostart folder that cannot be written (here a file stands where
    // the folder should be): the switch goes back off and says why.
    void unwritableFolderTurnsTheSwitchBackOff()
    {
        const QString folder = m_platform.home.filePath(QStringLiteral("not-a-folder"));
        // Opening for writing creates the file. A file in the folder's place blocks the entry even
        // for root, whom permission bits would not stop.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        XdgAutostartLoginItem item = itemIn(folder);
        MemoryUserDefaults defaults;
        const LaunchAtLogin::Outcome on = LaunchAtLogin::set(item, defaults, true);
        QVERIFY(!on.on);
        QCOMPARE(on.why, QStringLiteral("⚠️ Le démarrage automatique n'a pas pu être changé : le dossier "
                                        "~/.config/autostart n'est pas modifiable."));
        QCOMPARE(defaults.object(QStringLiteral("loginWanted")), QVariant(false));
    }
};

QTEST_GUILESS_MAIN(LaunchAtLoginTest)
#include "tst_launchatlogin.moc"
