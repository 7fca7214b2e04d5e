/*
 * Brings up two child processes in order and gives tests the address to reach them. start()
 * launches dbus-daemon and reads the bus address from its output; startKeyring() then launches the
 * keyring daemon on that address and waits until the secret service is registered. environment()
 * builds the variables for both from the shared home and address. Teardown runs the other way, the
 * keyring before the bus it uses.
 */
#pragma once

// A private session bus with an unlocked keyring (gnome-keyring's secret
// service), for tests of the secret store. The keyring lives in a temporary
// home; everything started is ended, by process, on destruction.

#include "privatebus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class KeyringSession
{
public:
    ~KeyringSession() { stop(); }

    // Empty when the bus and the unlocked keyring are up, else what is missing.
    QString start()
    {
        if (!m_home.isValid())
            return QStringLiteral("no temporary folder");
        for (const char *dir : {"run", ".local/share", ".config", ".cache"})
            QDir().mkpath(m_home.filePath(QString::fromLatin1(dir)));
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile config(m_home.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly) || config.write(privateBusConfig()) < 0)
            return QStringLiteral("cannot write the bus configuration");
        // Closing flushes QFile's buffer; the daemon could otherwise read an empty or partial
        // configuration.
        config.close();
        const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (dbus.isEmpty())
            return QStringLiteral("dbus-daemon is needed (package dbus-daemon)");
        m_bus = std::make_unique<QProcess>();
        m_bus->setProcessEnvironment(environment());
        // --nofork keeps the daemon the direct child of this QProcess, so that stop() signals the
        // right process.
        m_bus->start(dbus, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address")});
        QByteArray address;
        // The address may arrive in pieces, so reading goes on to the newline. The 10 s apply to
        // each wait, not to the whole loop; a daemon that exits ends the wait early, and the
        // address is then empty.
        while (!address.contains('\n') && m_bus->waitForReadyRead(10000))
            address += m_bus->readAllStandardOutput();
        m_address = QString::fromLatin1(address.trimmed());
        if (m_address.isEmpty())
            return QStringLiteral("dbus-daemon did not start");
        return startKeyring();
    }

    // Ends the keyring daemon and starts it again, which unlocks the keyring
    // kept on disk.
    QString restartKeyring()
    {
        // The old daemon must be gone first: while it still owned the service name, the wait in
        // startKeyring() would take it for the new one.
        endKeyring();
        return startKeyring();
    }

    QString busAddress() const { return m_address; }

    // Valid before the bus is up too, as the bus itself is started with it; only after start() has
    // read the address does it name the private bus.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral(".cache")));
        env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (!m_address.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        return env;
    }

    void stop()
    {
        endKeyring();
        if (m_bus && m_bus->state() != QProcess::NotRunning) {
            m_bus->terminate();
            if (!m_bus->waitForFinished(5000)) {
                m_bus->kill();
                m_bus->waitForFinished(5000);
            }
        }
        m_bus.reset();
    }

private:
    QString startKeyring()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (daemon.isEmpty())
            return QStringLiteral("gnome-keyring-daemon is needed (package gnome-keyring)");
        m_keyring = std::make_unique<QProcess>();
        m_keyring->setProcessEnvironment(environment());
        m_keyring->start(daemon, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                  QStringLiteral("--components=secrets")});
        if (!m_keyring->waitForStarted(10000))
            return QStringLiteral("gnome-keyring-daemon did not start");
        // The password of the test keyring, read before the daemon serves.
        m_keyring->write("test-pw");
        // The end of input ends the password, so no newline is written. QProcess closes the
        // channel once the buffered bytes are out, which the event loop run by qWaitFor below
        // allows.
        m_keyring->closeWriteChannel();
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("keyring-session-watch"));
        // A started process does not yet serve. interface() is null without a connection, so a
        // failed one counts as not up until the 20 s are over.
        const bool up = QTest::qWaitFor(
            [&bus] { return bus.interface() && bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")); },
            20000);
        // connectToBus returns the existing connection for a name in use; dropping it gives a
        // restart a fresh one.
        QDBusConnection::disconnectFromBus(QStringLiteral("keyring-session-watch"));
        return up ? QString() : QStringLiteral("the keyring did not appear on the bus");
    }

    void endKeyring()
    {
        // Null before the first start and after an earlier end, so repeated calls do nothing.
        if (m_keyring && m_keyring->state() != QProcess::NotRunning) {
            m_keyring->terminate();
            if (!m_keyring->waitForFinished(5000)) {
                m_keyring->kill();
                m_keyring->waitForFinished(5000);
            }
        }
        m_keyring.reset();
    }

    // Declared first and so destroyed last: the folder outlives both processes.
    QTemporaryDir m_home;
    QString m_address;
    std::unique_ptr<QProcess> m_bus;
    std::unique_ptr<QProcess> m_keyring;
};
