#include "dbusaccessibilitystatus.h"
#include "privatebus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QScopeGuard>
#include <QSemaphore>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <atomic>
#include <QThread>

// Stands in for the accessibility bus launcher on a private session bus.
class FakeA11yStatus : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool IsEnabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool ScreenReaderEnabled READ screenReader)
public:
    std::atomic<bool> enabled = false;
    std::atomic<int> writes = 0;
    bool isEnabled() const { return enabled; }
    void setEnabled(bool on)
    {
        enabled = on;
        ++writes;
    }
    bool screenReader() const { return false; }
};

class DBusAccessibilityStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        QVERIFY2(!daemon.isEmpty(), "dbus-daemon is needed for this test");
        QVERIFY(m_config.open());
        m_config.write(privateBusConfig()); // no service of the machine is started
        m_config.flush();
        m_bus.start(daemon, {QStringLiteral("--config-file=") + m_config.fileName(), "--nofork", "--print-address"});
        QVERIFY(m_bus.waitForStarted());
        QVERIFY(m_bus.waitForReadyRead(10000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address); // before the first use of the session bus
        // The launcher runs in a process of its own: a second connection.
        m_launcher = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("launcher")));
        QVERIFY(m_launcher->isConnected());
    }

    void cleanupTestCase()
    {
        m_thread.quit();
        m_thread.wait();
        m_launcher.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("launcher"));
        m_bus.terminate();
        m_bus.waitForFinished();
    }

    void noLauncherMeansNotTrusted()
    {
        DBusAccessibilityStatus status;
        QVERIFY(!status.isTrusted());
        QVERIFY(status.hasService()); // until the question is answered
        status.requestTrust(); // no answer awaited, no failure
        // Nobody answers on this bus: the desktop has no accessibility service.
        QTRY_VERIFY(!status.hasService());
        QVERIFY(!status.isTrusted());
    }

    void readsAndSetsTheSessionSwitch()
    {
        QVERIFY(m_launcher->registerService(QStringLiteral("org.a11y.Bus")));
        QVERIFY(m_launcher->registerObject(QStringLiteral("/org/a11y/bus"), &m_status,
                                           QDBusConnection::ExportAllProperties));
        // The launcher answers from its own thread while the caller waits.
        m_status.moveToThread(&m_thread);
        m_thread.start();
        DBusAccessibilityStatus status;
        int changes = 0;
        status.setChangedCallback([&changes] { ++changes; });
        QVERIFY(!status.isTrusted());
        status.requestTrust();
        QTRY_COMPARE(m_status.writes.load(), 1);
        QVERIFY(m_status.enabled);
        // The answer comes later; the caller is told once it differs.
        QTRY_VERIFY(status.isTrusted());
        QCOMPARE(changes, 1);
        QVERIFY(status.hasService());

        // A launcher that stops answering holds nobody up: the last answer
        // stands while the question waits.
        // Shared: the launcher may wake after this function has returned.
        const auto stuck = std::make_shared<QSemaphore>(), release = std::make_shared<QSemaphore>();
        QMetaObject::invokeMethod(&m_status, [stuck, release] {
            stuck->release();
            release->acquire();
        });
        stuck->acquire();
        const auto unblock = qScopeGuard([release] { release->release(); }); // also when a check fails
        for (int i = 0; i < 5; ++i) {
            QVERIFY(status.isTrusted()); // a blocking question would time out and answer false
            QCoreApplication::processEvents();
        }
        QCOMPARE(changes, 1);
    }

    // The launcher tells when the switch changes (PropertiesChanged): the
    // listeners hear of it with nobody asking isTrusted() again.
    void toldChangesReachTheListeners()
    {
        DBusAccessibilityStatus status;
        QVERIFY(status.tellsChanges());
        QTRY_VERIFY(status.isTrusted()); // the first answer: switched on above
        int heard = 0;
        status.addChangedListener([&heard] { ++heard; });
        QCoreApplication::processEvents();
        // As the launcher says it: the changed properties of org.a11y.Status.
        const auto changed = [this](const QVariantMap &properties) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/a11y/bus"),
                                                             QStringLiteral("org.freedesktop.DBus.Properties"),
                                                             QStringLiteral("PropertiesChanged"));
            signal << QStringLiteral("org.a11y.Status") << properties << QStringList();
            return m_launcher->send(signal);
        };
        const auto tell = [this, &changed](bool on) {
            m_status.enabled = on;
            QVERIFY(changed({{QStringLiteral("IsEnabled"), on}}));
        };
        tell(false);
        QTRY_COMPARE(heard, 1);
        QVERIFY(!status.isTrusted());
        tell(true);
        QTRY_COMPARE(heard, 2);
        // Another property changing tells nothing new: the switch told after
        // it arrives after it, so once that is heard the other was handled.
        QVERIFY(changed({{QStringLiteral("ScreenReaderEnabled"), true}}));
        tell(false);
        QTRY_VERIFY(heard >= 3);
        QCOMPARE(heard, 3);
    }

private:
    QTemporaryFile m_config;
    QThread m_thread;
    QProcess m_bus;
    std::unique_ptr<QDBusConnection> m_launcher;
    FakeA11yStatus m_status;
};

QTEST_GUILESS_MAIN(DBusAccessibilityStatusTest)
#include "tst_dbusaccessibilitystatus.moc"
