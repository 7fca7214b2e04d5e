/*
 * Brings up a sound server, then the speech server that relies on it, and reports the first
 * failure as text. start() checks the tools, prepares the folders, exports the environment, and
 * only then launches the two servers, waiting for the first to answer before starting the second.
 * Both go through spawn(), which records them in a list, so the destructor can also end what a
 * start() that failed halfway left running.
 */
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <vector>

// A private audio desktop for speech tests: a PulseAudio server whose only
// sink is a null sink, and a speech-dispatcher that speaks into it, both in
// a temporary runtime folder and pointed to by this process's environment
// (set before any speech object is made). Ends both, by their process.
class AudioSession
{
public:
    AudioSession() = default;
    AudioSession(const AudioSession &) = delete;
    AudioSession &operator=(const AudioSession &) = delete;
    ~AudioSession()
    {
        // Last started, first ended: the speech server goes before the sound server it plays into.
        for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
            QProcess &p = **it;
            if (p.state() == QProcess::NotRunning)
                continue;
            p.terminate();
            if (!p.waitForFinished(10000)) {
                p.kill();
                p.waitForFinished(5000);
            }
        }
    }

    // Empty when the session runs, else why it does not.
    QString start()
    {
        for (const char *tool : {"pulseaudio", "pactl", "speech-dispatcher"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
        }
        if (!m_root.isValid())
            return QStringLiteral("no temporary folder");
        const QString run = m_root.filePath(QStringLiteral("run"));
        const QString home = m_root.filePath(QStringLiteral("home"));
        QDir().mkpath(run + QStringLiteral("/pulse"));
        QDir().mkpath(home);
        // The XDG convention wants the runtime folder open to its owner alone, mode 0700.
        QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString pulseSocket = run + QStringLiteral("/pulse/native");
        const QString speechSocket = run + QStringLiteral("/speechd.sock");
        // Set before the first spawn, because a QProcess given no environment of its own inherits
        // this process's; pactl below finds the server through PULSE_SERVER in the same way.
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", run.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_root.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + pulseSocket).toLocal8Bit());
        qputenv("SPEECHD_ADDRESS", ("unix_socket:" + speechSocket).toLocal8Bit());

        // Kept in the foreground so that the QProcess is the server itself; -n skips the default
        // startup script, leaving just the two modules named here, and an idle time of -1 keeps it
        // up with no client connected.
        QProcess &pulse = spawn(QStringLiteral("pulseaudio"),
                                {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                 QStringLiteral("-n"), QStringLiteral("--load=module-null-sink sink_name=null"),
                                 QStringLiteral("--load=module-native-protocol-unix socket=") + pulseSocket});
        if (!pulse.waitForStarted(10000))
            return QStringLiteral("pulseaudio did not start");
        // A started process may not accept clients yet, so a pactl that exits with 0 is the proof.
        if (!waitFor([] {
                QProcess info;
                info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
                return info.waitForFinished(10000) && info.exitCode() == 0;
            }))
            return QStringLiteral("pulseaudio did not answer: %1").arg(QString::fromLocal8Bit(pulse.readAll()));

        // -s stays in the foreground and -t 0 turns off the exit when idle.
        QProcess &speechd = spawn(QStringLiteral("speech-dispatcher"),
                                  {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0"),
                                   QStringLiteral("-c"), QStringLiteral("unix_socket"), QStringLiteral("-S"),
                                   speechSocket, QStringLiteral("-P"), run + QStringLiteral("/speechd.pid")});
        if (!speechd.waitForStarted(10000))
            return QStringLiteral("speech-dispatcher did not start");
        if (!waitFor([&] { return QFile::exists(speechSocket) || speechd.state() == QProcess::NotRunning; })
            || speechd.state() == QProcess::NotRunning)
            return QStringLiteral("speech-dispatcher did not open its socket: %1")
                .arg(QString::fromLocal8Bit(speechd.readAll()));
        return {};
    }

private:
    QProcess &spawn(const QString &program, const QStringList &arguments)
    {
        // Held by pointer, so the returned reference stays good when a later spawn makes the
        // vector grow.
        m_processes.push_back(std::make_unique<QProcess>());
        QProcess &p = *m_processes.back();
        // Merged so that readAll() in the error texts includes what the server wrote to stderr.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        return p;
    }

    // Polls a condition for at most a minute: a loaded machine may be slow.
    template<typename Condition>
    static bool waitFor(Condition done)
    {
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            if (done())
                return true;
            QThread::msleep(50);
        }
        // One last look, for a condition that came true during the final sleep.
        return done();
    }

    QTemporaryDir m_root;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
