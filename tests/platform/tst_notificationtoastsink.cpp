/*
 * Sends a toast through NotificationToastSink and checks the D-Bus call that comes out. The set-up
 * starts a private dbus-daemon, points the process at it and registers a fake server under the
 * desktop's notification name, so the real desktop is not involved. The sink then talks to that
 * server, which records the arguments for the test to compare.
 */
#include "notificationtoastsink.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// Stands in for the desktop's notification server on a private session bus.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // The arguments of the latest call, in the order application, summary, body, timeout. The test
    // reads them by position, so the order in Notify() must stay the same.
    QVariantList last;
    int calls = 0;

public slots:
    uint Notify(const QString &app, uint replaces, const QString &icon, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int timeoutMs)
    {
        Q_UNUSED(replaces)
        Q_UNUSED(icon)
        Q_UNUSED(actions)
        Q_UNUSED(hints)
        last = {app, summary, body, timeoutMs};
        ++calls;
        return 1;
    }
};

class NotificationToastSinkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        QVERIFY2(!daemon.isEmpty(), "dbus-daemon is needed for this test");
        // Without forking, the daemon stays a child that cleanup can stop, and it prints its
        // address on standard output.
        m_bus.start(daemon, {"--session", "--nofork", "--print-address"});
        QVERIFY(m_bus.waitForStarted());
        QVERIFY(m_bus.waitForReadyRead(10000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Before the first use of the session bus in this process.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_server,
                                   QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase()
    {
        m_bus.terminate();
        m_bus.waitForFinished();
    }

    void toastBecomesANotification()
    {
        NotificationToastSink sink;
        sink.show(QStringLiteral("⚠️ Un fichier de données était illisible"), 8.0);
        // The call goes over the bus, so the check keeps the event loop running until it arrives.
        QTRY_COMPARE(m_server.calls, 1);
        QCOMPARE(m_server.last.at(0).toString(), QStringLiteral("Orlyn"));
        QCOMPARE(m_server.last.at(2).toString(), QStringLiteral("⚠️ Un fichier de données était illisible"));
        // The sink takes seconds and the notification call takes milliseconds: 8.0 becomes 8000.
        QCOMPARE(m_server.last.at(3).toInt(), 8000);
    }

private:
    QProcess m_bus;
    FakeNotificationServer m_server;
};

QTEST_GUILESS_MAIN(NotificationToastSinkTest)
#include "tst_notificationtoastsink.moc"
