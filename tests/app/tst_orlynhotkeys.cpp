#include "headlessdesktop.h"
#include "jsonuserdefaults.h"

#include <QTest>
#include <csignal>

// The real program under a private X session: its hot key switches reading
// from whichever application has the keyboard.
class OrlynHotKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void altXSwitchesReading()
    {
        HeadlessDesktop desktop;
        const QString missing = desktop.start(false);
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

        const QString file = desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json");
        const auto enabled = [&file]() -> QVariant {
            JsonUserDefaults stored(file, [](const QString &) { return false; });
            return stored.object(QStringLiteral("enabled"));
        };
        for (const bool expected : {false, true}) {
            QProcess xdotool;
            xdotool.setProcessEnvironment(desktop.environment());
            xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+x")});
            QVERIFY(xdotool.waitForFinished(30000));
            QCOMPARE(xdotool.exitCode(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(enabled(), QVariant(expected), 20000);
        }

        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
        QCOMPARE(orlyn.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(OrlynHotKeysTest)
#include "tst_orlynhotkeys.moc"
