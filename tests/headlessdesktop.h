#pragma once

// A private desktop session for tests that need one: an X server on a free
// display (Xvfb), a session bus (dbus-daemon) and, on request, a tray host
// (trayer). Everything it starts is ended, by process, when it is destroyed.

#include "privatebus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <xcb/xcb.h>
#include <csignal>
#include <memory>
#include <vector>

class HeadlessDesktop
{
public:
    // How long start() waits for the session's programs: most of a test's
    // own time-out (ctest's 300 s), never a few seconds.
    static constexpr qint64 kStartLimitMs = 240000;

    ~HeadlessDesktop() { stop(); }

    // Empty when the session is up, else what is missing.
    QString start(bool withTray)
    {
        if (!m_home.isValid())
            return QStringLiteral("no temporary folder");
        for (const char *dir : {"run", ".config", ".local/share", ".cache"})
            QDir().mkpath(m_home.filePath(QString::fromLatin1(dir)));
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The program's first start shows the shortcuts' introduction and the
        // welcome, and some seconds later asks whether it may send weekly
        // figures: windows that would stand over what a test reads. This
        // session's user has seen the first two and said no to the third. The services the program would ask
        // on the Internet (the encyclopedia, maps, a work's summary, the rates) point
        // at a closed local port: a test reaches nothing outside, and one
        // that needs a service sets its own server. A test that writes its
        // own settings keeps these values.
        QDir().mkpath(m_home.filePath(QStringLiteral(".config/Orlyn")));
        QFile defaults(m_home.filePath(QStringLiteral(".config/Orlyn/defaults.json")));
        if (!defaults.exists() && defaults.open(QIODevice::WriteOnly))
            defaults.write(R"({"format":"orlyn-defaults","version":1,"values":{)"
                           R"("hkIntro143":{"bool":true},"welcome181":{"bool":true},"consent.stats":{"bool":false},)"
                           R"("encyclopediaServer":{"string":"http://127.0.0.1:1"},)"
                           R"("geocoderServer":{"string":"http://127.0.0.1:1"},)"
                           R"("mapTileServer":{"string":"http://127.0.0.1:1"},)"
                           R"("ratesServer":{"string":"http://127.0.0.1:1/rates.xml"},)"
                           R"("workSummaryServer":{"string":"http://127.0.0.1:1"}}})");

        // Xvfb picks a free display and writes its number to the given fd.
        QProcess *x = launch(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                      QStringLiteral("-screen"), QStringLiteral("0"),
                                                      QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                                      QStringLiteral("tcp"),
                                                      // The server must not reset each time its last
                                                      // client leaves: a program connecting during a
                                                      // reset is refused and ends.
                                                      QStringLiteral("-noreset")},
                             QProcessEnvironment::systemEnvironment());
        if (!x)
            return QStringLiteral("Xvfb is needed (package xvfb)");
        // On a loaded machine a session's programs take many seconds to come
        // up: every wait below runs until its condition holds, the program
        // it waits for dies, or the test's own time-out is near.
        const QDeadlineTimer deadline(kStartLimitMs);
        QByteArray number;
        while (!number.contains('\n') && x->state() == QProcess::Running && !deadline.hasExpired()) {
            x->waitForReadyRead(static_cast<int>(std::min<qint64>(1000, deadline.remainingTime())));
            number += x->readAllStandardOutput();
        }
        number = number.trimmed();
        if (number.isEmpty())
            return QStringLiteral("Xvfb did not start");
        m_display = QStringLiteral(":") + QString::fromLatin1(number);

        QFile config(m_home.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly) || config.write(privateBusConfig()) < 0)
            return QStringLiteral("cannot write the bus configuration");
        config.close();
        QProcess *bus = launch(QStringLiteral("dbus-daemon"),
                               {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                                QStringLiteral("--print-address")},
                               environment());
        if (!bus)
            return QStringLiteral("dbus-daemon is needed (package dbus-daemon)");
        QByteArray address;
        while (!address.contains('\n') && bus->state() == QProcess::Running && !deadline.hasExpired()) {
            bus->waitForReadyRead(static_cast<int>(std::min<qint64>(1000, deadline.remainingTime())));
            address += bus->readAllStandardOutput();
        }
        m_busAddress = QString::fromLatin1(address.trimmed());
        if (m_busAddress.isEmpty())
            return QStringLiteral("dbus-daemon did not start");

        if (withTray) {
            QProcess *tray = launch(QStringLiteral("trayer"),
                                    {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                     QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                                     QStringLiteral("--height"), QStringLiteral("24")},
                                    environment());
            if (!tray)
                return QStringLiteral("trayer is needed (package trayer)");
            // trayer owns the tray selection once its window exists, which
            // under load takes well over ten seconds.
            if (!waitForTray(*tray, deadline))
                return QStringLiteral("trayer did not take the tray: ")
                       + (tray->state() == QProcess::Running ? QStringLiteral("still starting at the time limit")
                                                              : QStringLiteral("it ended: ")
                                                                    + QString::fromLocal8Bit(tray->readAllStandardError()));
        }
        return {};
    }

    // The environment of a program of this session, with a private home.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral(".cache")));
        env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (!m_display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), m_display);
        if (!m_busAddress.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

    // Starts a program in this session (a path or a name on PATH); it is
    // ended with the session. Null when it does not start.
    QProcess *startProcess(const QString &program, const QStringList &args, const QProcessEnvironment &env)
    {
        return launch(program, args, env);
    }

    QString display() const { return m_display; }
    QString busAddress() const { return m_busAddress; }
    QString home() const { return m_home.path(); }

    void stop()
    {
        for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
            QProcess *p = it->get();
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        m_processes.clear();
        endStrays();
    }

private:
    // Daemons that the session's programs started and that left them, as a
    // speech-dispatcher started on demand in the session's runtime folder
    // does: found by their command line, which names the session's folder,
    // and ended, so that none outlives the test.
    void endStrays() const
    {
        if (!m_home.isValid())
            return;
        const QByteArray folder = m_home.path().toLocal8Bit() + '/';
        const auto alive = [](const QString &pid) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            // "pid (name) state ...": the name may hold spaces; a zombie is gone.
            return stat.open(QIODevice::ReadOnly) && !stat.readAll().split(')').value(1).trimmed().startsWith('Z');
        };
        QStringList strays;
        const QString self = QString::number(QCoreApplication::applicationPid());
        for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (pid == self || !pid.front().isDigit())
                continue;
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(folder) && alive(pid))
                strays << pid;
        }
        for (const QString &pid : strays)
            ::kill(pid.toInt(), SIGTERM);
        const QDeadlineTimer limit(5000);
        for (const QString &pid : strays) {
            while (alive(pid) && !limit.hasExpired())
                QThread::msleep(20);
            if (alive(pid))
                ::kill(pid.toInt(), SIGKILL);
        }
    }

    QProcess *launch(const QString &program, const QStringList &args, const QProcessEnvironment &env)
    {
        const QString path = QStandardPaths::findExecutable(program);
        if (path.isEmpty())
            return nullptr;
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(path, args);
        if (!p->waitForStarted(10000))
            return nullptr;
        m_processes.push_back(std::move(p));
        return m_processes.back().get();
    }

    // A tray host owns the selection _NET_SYSTEM_TRAY_S<screen>.
    bool waitForTray(QProcess &tray, const QDeadlineTimer &deadline) const
    {
        // One connection for the whole wait, not one per look.
        const QByteArray display = m_display.toLatin1();
        int screen = 0;
        xcb_connection_t *c = xcb_connect(display.constData(), &screen);
        bool owned = false;
        if (!xcb_connection_has_error(c)) {
            const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
            auto *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, name.size(), name.constData()), nullptr);
            while (atom && !owned && tray.state() == QProcess::Running && !deadline.hasExpired()) {
                auto *owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
                owned = owner && owner->owner != XCB_NONE;
                free(owner);
                if (!owned)
                    tray.waitForFinished(50); // a short poll that also sees the host die
            }
            free(atom);
        }
        xcb_disconnect(c);
        return owned;
    }

    QTemporaryDir m_home;
    QString m_display;
    QString m_busAddress;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
