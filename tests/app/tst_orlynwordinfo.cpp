#include "atspisession.h"
#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "orlynsession.h"
#include "xdotoolsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Moves the pointer onto `point`, then a pixel aside, so the program sees
// motion and a rest.
bool restPointerAt(const HeadlessDesktop &desktop, QPointF point)
{
    const QPoint p = point.toPoint();
    return xdotool(desktop, {QStringLiteral("mousemove"), QString::number(p.x() - 1), QString::number(p.y())})
        && xdotool(desktop, {QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                             QStringLiteral("0")});
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray python(const HeadlessDesktop &desktop, const QStringList &args)
{
    QProcess p;
    p.setProcessEnvironment(desktop.environment());
    p.start(QStringLiteral("/usr/bin/python3"), args);
    if (!p.waitForStarted(30000) || !p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// The names and texts the program's windows show, as Accessibility reads them.
QString shownTexts(const HeadlessDesktop &desktop, qint64 pid)
{
    return QString::fromUtf8(
        python(desktop, {QStringLiteral(ORLYN_TEST_DATA "/atspi/accessibletexts.py"), QString::number(pid)}));
}

} // namespace

// What the bubble tells of a word besides its senses, in the real program
// under a French interface: its part of speech and the IPA of a Chinese
// reading and of an English word.
class OrlynWordInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void restingOnAWordShowsItsNatureAndIPA_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QStringList>("shown");
        QTest::addRow("Chinese noun") << QStringLiteral("我买了一本书。") << 5 << QStringLiteral("→ zh:书")
                                      << QStringList{QStringLiteral("nom · cl. 本"), QStringLiteral("/ʂu˥˥/")}
;
        QTest::addRow("English word") << QStringLiteral("I drink water.") << 10 << QStringLiteral("→ en:water")
                                      << QStringList{QStringLiteral("/ˈwɔtɚ/")};
    }

    void restingOnAWordShowsItsNatureAndIPA()
    {
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(QString, read);
        QFETCH(QStringList, shown);
        HeadlessDesktop desktop;
        const QString missing = desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The session of an earlier row left its named connection behind.
        QDBusConnection::disconnectFromBus(QStringLiteral("atspi-session"));
        AtspiSession atspi;
        const QString noBus = atspi.start(desktop);
        QVERIFY2(noBus.isEmpty(), qPrintable(noBus));

        QVERIFY(QDir(desktop.home()).mkpath(QStringLiteral("Applications/Orlyn")));
        QVERIFY(QDir(desktop.home()).mkpath(QStringLiteral(".config/Orlyn")));
        {
            JsonUserDefaults defaults(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.setObject(QStringLiteral("debugLog"), true);
            defaults.setObject(QStringLiteral("uiLang"), QStringLiteral("fr"));
            defaults.setObject(QStringLiteral("frMode"), qint64(0));
            defaults.setObject(QStringLiteral("enMode"), qint64(0));
            // No translation server: the bubble's lines stop at the dictionaries.
            defaults.setObject(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
            defaults.flush();
        }
        const QString log = desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log");

        const AtspiSession::Window text = atspi.openGtkWindow(QPoint(40, 40), {line});
        QVERIFY2(text.process && text.chars.size() > index, "the text window did not show");

        QProcessEnvironment env = atspi.environment();
        // The small dictionary and lexicon of this test, the built data for the rest.
        env.insert(QStringLiteral("ORLYN_DATA_DIR"), QStringLiteral(ORLYN_TEST_DATA "/wordinfo/app"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        QProcess orlyn;
        orlyn.setProcessEnvironment(env);
        orlyn.start(QStringLiteral(ORLYN_PROGRAM), {});
        QVERIFY2(orlyn.waitForStarted(10000), qPrintable(orlyn.errorString()));
        QByteArray err;
        const QDeadlineTimer started(HeadlessDesktop::kStartLimitMs);
        while (!err.contains("Orlyn: started") && orlyn.state() == QProcess::Running && !started.hasExpired()) {
            orlyn.waitForReadyRead(1000);
            err += orlyn.readAllStandardError();
        }
        QVERIFY2(err.contains("Orlyn: started"), err.constData());

        const QByteArray expected = read.toUtf8();
        const QDeadlineTimer readLimit(60000);
        while (!readAll(log).contains(expected) && !readLimit.hasExpired()) {
            QVERIFY(restPointerAt(desktop, text.centreOf(index)));
            orlyn.waitForReadyRead(2000);
            err += orlyn.readAllStandardError();
        }
        QVERIFY2(readAll(log).contains(expected), (readAll(log) + err).constData());
        for (const QString &t : std::as_const(shown))
            QTRY_VERIFY2_WITH_TIMEOUT(shownTexts(desktop, orlyn.processId()).contains(t),
                                      qPrintable(t + QStringLiteral(" not in: ")
                                                 + shownTexts(desktop, orlyn.processId())),
                                      30000);
    }
};

QTEST_GUILESS_MAIN(OrlynWordInfoTest)
#include "tst_orlynwordinfo.moc"
