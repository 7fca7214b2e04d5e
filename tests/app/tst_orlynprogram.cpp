#include "headlessdesktop.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <csignal>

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
        orlyn.setProcessEnvironment(desktop.environment());
        orlyn.start(QStringLiteral(ORLYN_PROGRAM), {});
        QVERIFY2(orlyn.waitForStarted(10000), qPrintable(orlyn.errorString()));

        QByteArray err;
        for (int i = 0; i < 300 && !err.contains("Orlyn: started"); ++i) {
            orlyn.waitForReadyRead(100);
            err += orlyn.readAllStandardError();
            QVERIFY2(orlyn.state() == QProcess::Running, err.constData());
        }
        QVERIFY2(err.contains("Orlyn: started"), err.constData());
        // Without a tray it says so once and keeps running.
        QVERIFY2(err.count("no system tray") == (tray ? 0 : 1), err.constData());

        // The login item points at the program itself.
        QFile entry(desktop.home() + QStringLiteral("/.config/autostart/orlyn.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("Exec=\"" ORLYN_PROGRAM "\"\n"));

        const QString exe = QFileInfo(QStringLiteral(ORLYN_PROGRAM)).canonicalFilePath();
        QVERIFY(processesWithHome(desktop.home(), exe).contains(orlyn.processId()));

        // A termination request from the session is the menu's quit.
        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
        err += orlyn.readAllStandardError();
        QCOMPARE(orlyn.exitStatus(), QProcess::NormalExit);
        QVERIFY2(orlyn.exitCode() == 0, err.constData());
        QVERIFY(processesWithHome(desktop.home(), exe).isEmpty());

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
};

QTEST_GUILESS_MAIN(OrlynProgramTest)
#include "tst_orlynprogram.moc"
