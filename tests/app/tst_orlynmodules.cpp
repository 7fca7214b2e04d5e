// The real program with only some of its modules beside it (a partial or
// damaged installation): it starts, its tray icon docks, the log names each
// module it could not open, and a word is still read, without what those
// modules give.
#include "orlynsession.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Moves the pointer onto `point`, then a pixel aside, so the program sees
// motion and a rest.
bool restPointerAt(const OrlynSession &session, QPointF point)
{
    const QPoint p = point.toPoint();
    return session.xdotool({QStringLiteral("mousemove"), QString::number(p.x() - 1), QString::number(p.y())})
        && session.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                            QStringLiteral("0")});
}

} // namespace

class OrlynModulesTest : public QObject
{
    Q_OBJECT

private slots:
    void missingModulesLeaveTheRestRunning_data()
    {
        QTest::addColumn<QString>("broken");
        // None there; or a file of the module's name that is no library.
        QTest::addRow("missing") << QString();
        QTest::addRow("not a library") << QStringLiteral("not a shared library\n");
    }

    void missingModulesLeaveTheRestRunning()
    {
        QFETCH(QString, broken);
        // The program and its Accessibility module, without the Hunspell,
        // language recognition and MeCab modules.
        QTemporaryDir alone;
        QVERIFY(alone.isValid());
        const QString built = QFileInfo(QStringLiteral(ORLYN_PROGRAM)).absolutePath();
        QVERIFY(QFile::copy(QStringLiteral(ORLYN_PROGRAM), alone.filePath(QStringLiteral("orlyn"))));
        QVERIFY(QFile::copy(built + QStringLiteral("/orlyn-atspi.so"), alone.filePath(QStringLiteral("orlyn-atspi.so"))));
        if (!broken.isEmpty())
            for (const char *name : {"hunspell", "cld2", "mecab"}) {
                QFile junk(alone.filePath(QStringLiteral("orlyn-%1.so").arg(QLatin1String(name))));
                QVERIFY(junk.open(QIODevice::WriteOnly));
                junk.write(broken.toUtf8());
            }

        OrlynSession session;
        session.program = alone.filePath(QStringLiteral("orlyn"));
        const QString missing = session.startDesktop(
            QPoint(40, 40), {QStringLiteral("Il pleut. Viens vite !")},
            {{QStringLiteral("frMode"), qint64(0)},
             {QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}},
            true);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString notStarted = session.startProgram();
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));
        QVERIFY2(!session.err.contains("no system tray"), session.err.constData());

        // Resting on "Viens" reads it through Accessibility all the same,
        // its verb found by the conjugator, which needs no module.
        const QPointF word = session.text.centreOf(10);
        const QDeadlineTimer limit(60000);
        while (!session.log().contains("Viens") && !limit.hasExpired()) {
            QVERIFY(restPointerAt(session, word));
            session.orlyn.waitForFinished(2000);
        }
        QVERIFY2(session.log().contains("Viens"), session.log().constData());
        QVERIFY2(session.log().contains("fr:venir"), session.log().constData());
        // The French word asked for Hunspell; the log says it is missing, once.
        QTRY_VERIFY2_WITH_TIMEOUT(session.log().contains("module hunspell indisponible"), session.log().constData(),
                                  30000);
        QCOMPARE(session.log().count("module hunspell indisponible"), 1);
        QCOMPARE(session.orlyn.state(), QProcess::Running);
        QVERIFY(session.stopProgram());
        QCOMPARE(session.orlyn.exitStatus(), QProcess::NormalExit);
    }
};

QTEST_MAIN(OrlynModulesTest)
#include "tst_orlynmodules.moc"
