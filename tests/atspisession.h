#pragma once

// The accessibility bus of a HeadlessDesktop session, switched on as a
// desktop does at login, and the text windows the tests read from. The
// processes it starts belong to the desktop session, which ends them.

#include "headlessdesktop.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>

class AtspiSession
{
public:
    // A window's process and the rectangle of each character on screen, as
    // its toolkit laid it out.
    struct Window
    {
        QProcess *process = nullptr;
        qint64 pid = 0;
        QList<QRectF> chars;
        QPointF centreOf(int index) const { return chars.value(index).center(); }
    };

    // Empty when the bus is up and accessibility is on, else what is missing.
    QString start(HeadlessDesktop &desktop)
    {
        m_desktop = &desktop;
        m_env = desktop.environment();
        QProcess *launcher = launch(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                    {QStringLiteral("--launch-immediately")}, m_env);
        if (!launcher)
            return QStringLiteral("at-spi-bus-launcher is needed (package at-spi2-core)");
        QDBusConnection bus = QDBusConnection::connectToBus(desktop.busAddress(), QStringLiteral("atspi-session"));
        if (!bus.isConnected())
            return QStringLiteral("cannot reach the session bus");
        QDBusInterface a11y(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus"), bus);
        QElapsedTimer waited;
        waited.start();
        while (m_address.isEmpty() && waited.elapsed() < 30000) {
            const QDBusReply<QString> reply = a11y.call(QStringLiteral("GetAddress"));
            if (reply.isValid())
                m_address = reply.value();
            else
                QThread::msleep(50);
        }
        if (m_address.isEmpty())
            return QStringLiteral("the accessibility bus did not start");
        QDBusInterface properties(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                  QStringLiteral("org.freedesktop.DBus.Properties"), bus);
        const QDBusMessage set = properties.call(QStringLiteral("Set"), QStringLiteral("org.a11y.Status"),
                                                 QStringLiteral("IsEnabled"),
                                                 QVariant::fromValue(QDBusVariant(true)));
        if (set.type() == QDBusMessage::ErrorMessage)
            return QStringLiteral("cannot switch accessibility on: ") + set.errorMessage();
        return {};
    }

    // Makes this process a client of the session (before libatspi starts).
    void enter(const HeadlessDesktop &desktop) const
    {
        qputenv("DISPLAY", desktop.display().toLatin1());
        qputenv("DBUS_SESSION_BUS_ADDRESS", desktop.busAddress().toLatin1());
        qputenv("AT_SPI_BUS_ADDRESS", m_address.toLatin1());
        qunsetenv("WAYLAND_DISPLAY");
    }

    QProcessEnvironment environment() const { return m_env; }

    // Starts a text window and waits until it has drawn its text; `process`
    // is null when it did not.
    Window openWindow(const QString &program, const QStringList &args, const QProcessEnvironment &env)
    {
        Window w;
        QProcess *p = launch(program, args, env);
        if (!p)
            return w;
        QByteArray line;
        QElapsedTimer waited;
        waited.start();
        while (!line.endsWith('\n') && waited.elapsed() < 60000 && p->state() == QProcess::Running) {
            if (p->waitForReadyRead(1000))
                line += p->readLine();
        }
        const QJsonObject report = QJsonDocument::fromJson(line).object();
        if (report.isEmpty())
            return w;
        w.process = p;
        w.pid = report.value(QStringLiteral("pid")).toInteger();
        for (const QJsonValue &c : report.value(QStringLiteral("chars")).toArray()) {
            const QJsonArray r = c.toArray();
            w.chars.append(QRectF(r[1].toDouble(), r[2].toDouble(), r[3].toDouble(), r[4].toDouble()));
        }
        return w;
    }

    Window openGtkWindow(QPoint at, const QStringList &lines, const QStringList &extra = {},
                         const QProcessEnvironment *env = nullptr)
    {
        return openWindow(QStringLiteral("/usr/bin/python3"),
                          QStringList{QStringLiteral(ORLYN_TEST_DATA "/atspi/textwindow.py"),
                                      QString::number(at.x()), QString::number(at.y())}
                              + extra + lines,
                          env ? *env : m_env);
    }

    Window openQtWindow(const QString &program, QPoint at, const QStringList &lines)
    {
        QProcessEnvironment env = m_env;
        // Qt registers with the bus only when told to, or when accessibility
        // was on before it started.
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        return openWindow(program, QStringList{QString::number(at.x()), QString::number(at.y())} + lines, env);
    }

private:
    QProcess *launch(const QString &program, const QStringList &args, const QProcessEnvironment &env)
    {
        return m_desktop ? m_desktop->startProcess(program, args, env) : nullptr;
    }

    HeadlessDesktop *m_desktop = nullptr;
    QProcessEnvironment m_env;
    QString m_address;
};
