#include "atspisession.h"
#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "xdotoolsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>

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

} // namespace

// The program's main road on a real desktop: the pointer rests on a word of
// another application's window and the bubble shows its entry.
class OrlynHoverTest : public QObject
{
    Q_OBJECT

private slots:
    void restingOnAWordShowsItsEntry_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("read");
        // On 图, the longest word there.
        QTest::addRow("Chinese") << QStringLiteral("我在图书馆看书。") << 2 << QStringLiteral("→ zh:图书馆");
        // On "pleut": the text read around it, whatever language it is taken for.
        QTest::addRow("French") << QStringLiteral("Il pleut. Viens vite !") << 4
                                << QStringLiteral("AX «l pleut. V» → ");
    }

    void restingOnAWordShowsItsEntry()
    {
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(QString, read);
        HeadlessDesktop desktop;
        const QString missing = desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The session of an earlier row left its named connection behind.
        QDBusConnection::disconnectFromBus(QStringLiteral("atspi-session"));
        AtspiSession atspi;
        const QString noBus = atspi.start(desktop);
        QVERIFY2(noBus.isEmpty(), qPrintable(noBus));

        // The diagnostic log on, in its folder; the small dictionary of the fixtures.
        QVERIFY(QDir(desktop.home()).mkpath(QStringLiteral("Applications/Orlyn")));
        QVERIFY(QDir(desktop.home()).mkpath(QStringLiteral(".config/Orlyn")));
        {
            JsonUserDefaults defaults(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.setObject(QStringLiteral("debugLog"), true);
            defaults.flush();
        }
        const QString log = desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log");

        const AtspiSession::Window text = atspi.openGtkWindow(QPoint(40, 40), {line});
        QVERIFY2(text.process && text.chars.size() > index, "the text window did not show");

        QProcessEnvironment env = atspi.environment();
        env.insert(QStringLiteral("ORLYN_DATA_DIR"), QStringLiteral(ORLYN_TEST_DATA "/atspi"));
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

        // Resting on the word reads it and shows it in a bubble of the
        // program beside the word.
        const QByteArray expected = read.toUtf8();
        const QDeadlineTimer shown(60000);
        while (!readAll(log).contains(expected) && !shown.hasExpired()) {
            QVERIFY(restPointerAt(desktop, text.centreOf(index)));
            orlyn.waitForReadyRead(2000);
            err += orlyn.readAllStandardError();
        }
        QVERIFY2(readAll(log).contains(expected), (readAll(log) + err).constData());
        const auto bubbles = [&] { return visibleWindowsOf(desktop, orlyn.processId()); };
        const QPointF word = text.centreOf(index);
        const auto nearWord = [&] {
            for (const QRect &r : bubbles())
                if (r.adjusted(-150, -150, 150, 150).contains(word.toPoint()) && !r.contains(word.toPoint()))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(nearWord(), 30000);

        // Away from the word and the bubble, it closes.
        QVERIFY(restPointerAt(desktop, QPointF(900, 600)));
        QTRY_VERIFY_WITH_TIMEOUT(bubbles().isEmpty(), 30000);

        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
        desktop.stop();
    }
};

QTEST_GUILESS_MAIN(OrlynHoverTest)
#include "tst_orlynhover.moc"
