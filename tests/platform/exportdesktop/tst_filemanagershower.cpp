/*
 * Checks how a FileManagerShower gets a path shown: over D-Bus when something owns the name
 * org.freedesktop.FileManager1, else through a URL opener, replaced here by one that records what
 * it is given. initTestCase starts a private dbus-daemon and makes it the session bus of this
 * process, and cleanupTestCase ends it. The cases that want a file manager register a fake one on
 * that shared connection and withdraw it afterwards, since a name left there would change the
 * outcome of a later case. The shower answers with a done signal, whose argument is true when the
 * file manager took the request.
 */
#include "desktopfakes.h"
#include "filemanagershower.h"
#include "privatebus.h"

#include <QDBusConnection>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Stands in for the desktop's file manager.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;

    // Kept apart from shown, so that a case can tell a folder that was opened from an item that
    // was shown.
    QStringList opened;

public slots:
    // The slot's name and parameter types are what a D-Bus call is matched against, so changing
    // either makes the calls miss it.
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId)
        shown += uris;
    }
    void ShowFolders(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId)
        opened += uris;
    }
};

// The fake file manager on the session bus for one test's time.
struct OnTheBus
{
    FakeFileManager manager;
    // Reported by the case itself: a QVERIFY in the constructor would leave only the constructor,
    // and the case would go on without a file manager.
    bool registered = false;
    OnTheBus()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        registered = bus.registerService(QStringLiteral("org.freedesktop.FileManager1"))
                     && bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                           QDBusConnection::ExportAllSlots);
    }
    ~OnTheBus()
    {
        // The session connection outlives this struct, so the object is withdrawn here, before the
        // manager member is destroyed.
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    }
};

class FileManagerShowerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        QVERIFY2(!daemon.isEmpty(), "dbus-daemon is needed for this test");
        QFile config(m_home.filePath(QStringLiteral("bus.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly) && config.write(privateBusConfig()) > 0);
        // Flushes the configuration to disk before the daemon reads it; the file name stays valid
        // after closing.
        config.close();
        // The daemon writes its address to standard output, where readLine finds it below, and
        // without forking it stays the child that cleanupTestCase terminates.
        m_bus.start(daemon, {QStringLiteral("--config-file=") + config.fileName(), "--nofork", "--print-address"});
        QVERIFY(m_bus.waitForStarted());
        QVERIFY(m_bus.waitForReadyRead(30000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address); // before the first use of the session bus
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void cleanupTestCase()
    {
        m_bus.terminate();
        m_bus.waitForFinished();
    }

    void withoutAFileManagerTheFolderOpens()
    {
        auto opener = std::make_shared<RecordingUrlOpener>();
        FileManagerShower shower(opener);
        QSignalSpy done(&shower, &FileManagerShower::done);
        // No folder "exports" has been made, so the opener is expected to get its parent, the
        // temporary folder.
        shower.showItem(m_home.filePath(QStringLiteral("exports")));
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 30000);
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(opener->opened(), QList<QUrl>{QUrl::fromLocalFile(m_home.path())});
    }

    // A folder is opened itself, never its parent in its stead: by the file
    // manager when one answers, else by the URL opener.
    void anExistingFolderOpensItself_data()
    {
        QTest::addColumn<bool>("fileManager");
        QTest::addRow("no file manager") << false;
        QTest::addRow("a file manager") << true;
    }
    void anExistingFolderOpensItself()
    {
        QFETCH(bool, fileManager);
        // Empty in the row without a file manager; otherwise the registration ends with the scope,
        // also when a check returns early.
        std::optional<OnTheBus> bus;
        if (fileManager) {
            bus.emplace();
            QVERIFY(bus->registered);
        }
        auto opener = std::make_shared<RecordingUrlOpener>();
        FileManagerShower shower(opener);
        QSignalSpy done(&shower, &FileManagerShower::done);
        const QString folder = m_home.filePath(QStringLiteral("mes exports"));
        QVERIFY(QDir().mkpath(folder));
        shower.showItem(folder);
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 30000);
        QCOMPARE(done.first().first().toBool(), fileManager);
        const QUrl url = QUrl::fromLocalFile(folder);
        QCOMPARE(opener->opened(), fileManager ? QList<QUrl>{} : QList<QUrl>{url});
        if (bus) {
            QCOMPARE(bus->manager.opened, QStringList{url.toString()});
            QVERIFY(bus->manager.shown.isEmpty());
        }
    }

    void theFileManagerShowsTheItem()
    {
        FakeFileManager manager;
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                   QDBusConnection::ExportAllSlots));
        auto opener = std::make_shared<RecordingUrlOpener>();
        FileManagerShower shower(opener);
        QSignalSpy done(&shower, &FileManagerShower::done);
        // This folder is not created, so the request arrives through ShowItems, where an existing
        // folder arrives through ShowFolders.
        const QString folder = m_home.filePath(QStringLiteral("dossier à moi"));
        shower.showItem(folder);
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 30000);
        QCOMPARE(done.first().first().toBool(), true);
        QCOMPARE(manager.shown, QStringList{QUrl::fromLocalFile(folder).toString()});
        QVERIFY(opener->opened().isEmpty());
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
};

QTEST_GUILESS_MAIN(FileManagerShowerTest)
#include "tst_filemanagershower.moc"
