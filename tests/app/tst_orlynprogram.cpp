#include "dockedwindows.h"
#include "headlessdesktop.h"
#include "jsonuserdefaults.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <csignal>
#include <xcb/xcb.h>

namespace {

// Processes whose environment names this home folder, by id.
QList<qint64> processesWithHome(const QString &home, const QString &exe = {})
{
    QList<qint64> found;
    const QByteArray marker = "HOME=" + home.toLocal8Bit();
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        if (!exe.isEmpty() && QFileInfo(proc.filePath(entry + QStringLiteral("/exe"))).symLinkTarget() != exe)
            continue;
        QFile environ(proc.filePath(entry + QStringLiteral("/environ")));
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        if (environ.readAll().split('\0').contains(marker))
            found << pid;
    }
    return found;
}

// The icons a tray host has docked, each as "class/instance".
QStringList dockedClasses(const QString &display)
{
    const std::optional<QList<DockedWindow>> docked = dockedWindows(display);
    if (!docked)
        return {QStringLiteral("no connection")};
    QStringList found;
    for (const DockedWindow &w : *docked)
        found << QString::fromLatin1(w.windowClass).replace(QChar(0), u'/');
    return found;
}

// Reads the program's error output until `text` shows, the program ends, or
// the test's own time-out is near.
bool waitForOutput(QProcess &p, QByteArray &err, const QByteArray &text)
{
    const QDeadlineTimer deadline(HeadlessDesktop::kStartLimitMs);
    while (!err.contains(text) && p.state() == QProcess::Running && !deadline.hasExpired()) {
        p.waitForReadyRead(1000);
        err += p.readAllStandardError();
    }
    err += p.readAllStandardError();
    return err.contains(text);
}

// Starts the program in the session; false when it could not be started.
bool startProgram(QProcess &p, const HeadlessDesktop &desktop)
{
    p.setProcessEnvironment(desktop.environment());
    p.start(QStringLiteral(ORLYN_PROGRAM), {});
    return p.waitForStarted(10000);
}

// A local HTTP server on 127.0.0.1 that keeps the first line of each
// request and answers it with the status line and JSON body `answer` gives.
class LocalSite : public QObject
{
public:
    struct Reply
    {
        QByteArray status;
        QByteArray body;
    };
    explicit LocalSite(std::function<Reply(const QByteArray &line)> answer) : m_answer(std::move(answer))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray head = socket->readAll();
                    const QByteArray line = head.left(head.indexOf("\r\n"));
                    requestLines << line;
                    const Reply r = m_answer(line);
                    socket->write("HTTP/1.1 " + r.status + "\r\nContent-Type: application/json\r\nContent-Length: "
                                  + QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    QList<QByteArray> requestLines;

private:
    QTcpServer m_server;
    std::function<Reply(const QByteArray &)> m_answer;
};

} // namespace

class OrlynProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void startsAndQuitsCleanly_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addRow("in the tray") << true;
        QTest::addRow("no tray on the desktop") << false;
    }

    void startsAndQuitsCleanly()
    {
        QFETCH(bool, tray);
        HeadlessDesktop desktop;
        const QString missing = desktop.start(tray);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));

        QProcess orlyn;
        QVERIFY2(startProgram(orlyn, desktop), qPrintable(orlyn.errorString()));

        QByteArray err;
        QVERIFY2(waitForOutput(orlyn, err, "Orlyn: started"), err.constData());
        // Without a tray it says so once and keeps running.
        QVERIFY2(err.count("no system tray") == (tray ? 0 : 1), err.constData());

        // The login item points at the program itself.
        QFile entry(desktop.home() + QStringLiteral("/.config/autostart/orlyn.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("Exec=\"" ORLYN_PROGRAM "\"\n"));

        const QString exe = QFileInfo(QStringLiteral(ORLYN_RUNNING_PROGRAM)).canonicalFilePath();
        QVERIFY(processesWithHome(desktop.home(), exe).contains(orlyn.processId()));
        // Process lists and system monitors know it by its own name.
        QProcess pgrep;
        pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-x"), QStringLiteral("orlyn")});
        QVERIFY(pgrep.waitForFinished(10000));
        const QList<QByteArray> named = pgrep.readAllStandardOutput().split('\n');
        QVERIFY2(named.contains(QByteArray::number(orlyn.processId())), named.join(' ').constData());

        // A termination request from the session is the menu's quit.
        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
        err += orlyn.readAllStandardError();
        QCOMPARE(orlyn.exitStatus(), QProcess::NormalExit);
        QVERIFY2(orlyn.exitCode() == 0, err.constData());
        QVERIFY(processesWithHome(desktop.home(), exe).isEmpty());
        // What the start-up wrote is on disk once the program has quit.
        QFile defaults(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"));
        QVERIFY(defaults.open(QIODevice::ReadOnly));
        const QByteArray stored = defaults.readAll();
        QVERIFY2(stored.contains("\"theme173\"") && stored.contains("\"learnGuess167\""), stored.constData());

        desktop.stop();
        // Services the session bus started for the program (the
        // accessibility bus) end with the bus; make sure of it.
        QList<qint64> left;
        for (int i = 0; i < 50; ++i) {
            left = processesWithHome(desktop.home());
            if (left.isEmpty())
                break;
            QThread::msleep(100);
        }
        for (qint64 pid : left)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }

    // A local model server already running, at the address the preferences
    // name, is asked for its models at start-up, so the first requests use
    // it without waiting for a lookup.
    void localModelAskedAtStart()
    {
        LocalSite model([](const QByteArray &) { return LocalSite::Reply{"200 OK", R"({"data":[{"id":"tiny"}]})"}; });
        QVERIFY(model.listen());
        QList<QByteArray> &requestLines = model.requestLines;
        HeadlessDesktop desktop;
        const QString missing = desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        {
            JsonUserDefaults defaults(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.setString(QStringLiteral("localModelServer"), model.base() + u'/');
            defaults.flush();
        }
        QProcess orlyn;
        QVERIFY2(startProgram(orlyn, desktop), qPrintable(orlyn.errorString()));
        QByteArray err;
        QVERIFY2(waitForOutput(orlyn, err, "Orlyn: started"), err.constData());
        // Asked at start, not at the first request minutes later.
        QTRY_VERIFY_WITH_TIMEOUT(!requestLines.isEmpty(), 60000);
        QCOMPARE(requestLines.first(), QByteArray("GET /v1/models HTTP/1.1"));
        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
        QCOMPARE(orlyn.exitCode(), 0);
        desktop.stop();
    }

    // The remote configuration, asked at start, goes to the site the
    // preferences name and only while its switch is on. The exchange rates,
    // asked 30 s after it at the same local server, show that a start that
    // sent no configuration request has run well past the moment it would
    // have.
    void remoteConfigurationAskedOnlyWhenSwitchedOn_data()
    {
        QTest::addColumn<QVariant>("on"); // invalid: never set
        QTest::addColumn<bool>("asked");
        QTest::addRow("switched off") << QVariant(false) << false;
        QTest::addRow("switch never set") << QVariant() << true;
        QTest::addRow("switched on") << QVariant(true) << true;
    }
    void remoteConfigurationAskedOnlyWhenSwitchedOn()
    {
        QFETCH(QVariant, on);
        QFETCH(bool, asked);
        LocalSite site([](const QByteArray &line) {
            return line.startsWith("GET /config.json ") ? LocalSite::Reply{"200 OK", "{}"}
                                                         : LocalSite::Reply{"404 Not Found", ""};
        });
        QVERIFY(site.listen());
        const QList<QByteArray> &requestLines = site.requestLines;
        const QString base = site.base();
        HeadlessDesktop desktop;
        const QString missing = desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        {
            JsonUserDefaults defaults(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.setString(QStringLiteral("remoteConfigServer"), base);
            if (on.isValid())
                defaults.setBool(QStringLiteral("remoteConfigServerOn"), on.toBool());
            defaults.setString(QStringLiteral("ratesServer"), base + QStringLiteral("/rates.xml"));
            // Answered: the statistics question stays away.
            defaults.setBool(QStringLiteral("consent.stats"), false);
            defaults.flush();
        }
        QProcess orlyn;
        QVERIFY2(startProgram(orlyn, desktop), qPrintable(orlyn.errorString()));
        QByteArray err;
        QVERIFY2(waitForOutput(orlyn, err, "Orlyn: started"), err.constData());
        const QByteArray configLine = "GET /config.json HTTP/1.1";
        if (asked)
            QTRY_VERIFY_WITH_TIMEOUT(requestLines.contains(configLine), 60000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(requestLines.contains("GET /rates.xml HTTP/1.1"), 60000);
        QCOMPARE(requestLines.contains(configLine), asked);
        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
        QCOMPARE(orlyn.exitCode(), 0);
        desktop.stop();
    }

    // An autostart entry the user switched off in the desktop's startup
    // settings stays as the user left it, and the program no longer wants it.
    void autostartSwitchedOffStaysOff()
    {
        HeadlessDesktop desktop;
        const QString missing = desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString path = desktop.home() + QStringLiteral("/.config/autostart/orlyn.desktop");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        const QByteArray userEntry = "[Desktop Entry]\nType=Application\nName=Orlyn\nExec=/opt/orlyn --quiet\n"
                                     "Hidden=true\n";
        {
            QFile entry(path);
            QVERIFY(entry.open(QIODevice::WriteOnly) && entry.write(userEntry) == userEntry.size());
        }
        QProcess orlyn;
        QVERIFY2(startProgram(orlyn, desktop), qPrintable(orlyn.errorString()));
        QByteArray err;
        QVERIFY2(waitForOutput(orlyn, err, "Orlyn: started"), err.constData());
        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
        QCOMPARE(orlyn.exitCode(), 0);

        QFile entry(path);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QCOMPARE(entry.readAll(), userEntry);
        const auto stored = JsonUserDefaults::peek(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"));
        QVERIFY(stored);
        QCOMPARE(stored->value(QStringLiteral("loginWanted")), QVariant(false));
        desktop.stop();
    }

    // The command line answers at once, with no desktop at all: no display,
    // nothing started, nothing written in the home folder.
    void commandLineAnswersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addRow("--version") << QStringList{"--version"} << 0 << QByteArray("Orlyn " ORLYN_TEST_VERSION "\n")
                                   << QByteArray();
        QTest::addRow("--help") << QStringList{"--help"} << 0 << QByteArray("--lookup-selection") << QByteArray();
        QTest::addRow("-h") << QStringList{"-h"} << 0 << QByteArray("--version") << QByteArray();
        QTest::addRow("unknown option") << QStringList{"--bogus"} << 2 << QByteArray() << QByteArray("Usage:");
    }
    void commandLineAnswersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), home.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORLYN_PROGRAM), arguments);
        QVERIFY(p.waitForFinished(60000));
        const QByteArray printed = p.readAllStandardOutput();
        const QByteArray complained = p.readAllStandardError();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == exitCode, complained.constData());
        if (out.isEmpty())
            QVERIFY2(printed.isEmpty(), printed.constData());
        else
            QVERIFY2(printed.contains(out), printed.constData());
        if (err.isEmpty())
            QVERIFY2(complained.isEmpty(), complained.constData());
        else
            QVERIFY2(complained.contains(err), complained.constData());
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // The autostart entry and a start from the menu: the second start hands
    // its request to the running program and ends; one program, one icon.
    void secondStartReachesTheFirst()
    {
        HeadlessDesktop desktop;
        const QString missing = desktop.start(true);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString exe = QFileInfo(QStringLiteral(ORLYN_RUNNING_PROGRAM)).canonicalFilePath();

        QProcess first;
        QVERIFY2(startProgram(first, desktop), qPrintable(first.errorString()));
        QByteArray err;
        QVERIFY2(waitForOutput(first, err, "Orlyn: started"), err.constData());
        // The icon is docked once the tray host has taken it.
        const QDeadlineTimer docked(HeadlessDesktop::kStartLimitMs);
        while (dockedClasses(desktop.display()).isEmpty() && !docked.hasExpired())
            first.waitForReadyRead(50);
        QCOMPARE(dockedClasses(desktop.display()).size(), 1);

        QProcess second;
        QVERIFY2(startProgram(second, desktop), qPrintable(second.errorString()));
        QVERIFY(second.waitForFinished(static_cast<int>(HeadlessDesktop::kStartLimitMs)));
        const QByteArray secondErr = second.readAllStandardError();
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QVERIFY2(second.exitCode() == 0, secondErr.constData());
        QVERIFY2(secondErr.contains("already running"), secondErr.constData());
        QVERIFY2(!secondErr.contains("Orlyn: started"), secondErr.constData());

        // The running one heard it, and is the only one left.
        QVERIFY2(waitForOutput(first, err, "started again while running"), err.constData());
        QCOMPARE(processesWithHome(desktop.home(), exe), QList<qint64>{first.processId()});
        QCOMPARE(dockedClasses(desktop.display()).size(), 1);

        ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
        QVERIFY(first.waitForFinished(15000));
        QCOMPARE(first.exitCode(), 0);

        // Once it has quit, a new start runs again.
        QProcess third;
        QVERIFY2(startProgram(third, desktop), qPrintable(third.errorString()));
        QByteArray thirdErr;
        QVERIFY2(waitForOutput(third, thirdErr, "Orlyn: started"), thirdErr.constData());
        ::kill(static_cast<pid_t>(third.processId()), SIGTERM);
        QVERIFY(third.waitForFinished(15000));
        desktop.stop();
    }
};

QTEST_GUILESS_MAIN(OrlynProgramTest)
#include "tst_orlynprogram.moc"
