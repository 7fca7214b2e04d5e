#include "orlynsession.h"

#include <QElapsedTimer>
#include <QTest>
#include <cstring>

namespace {

// A terminal has nothing on the accessibility bus: its words are read from
// the pixels, and the first such read of a start loads every reading
// language's model.
const QPoint kTerminal(80, 300);
const QString kLine = QStringLiteral("图书馆 我们今天去北京大学图书馆看书");

enum class Quit { Signal, TrayMenu };

} // namespace

Q_DECLARE_METATYPE(Quit)

// Quitting the real program while a read of the screen's pixels runs: the
// process ends at once and cleanly, whatever the read was doing (loading a
// model, recognising), by the tray menu as by the desktop's end signal.
class OrlynQuitReadingTest : public QObject
{
    Q_OBJECT

    // The tray icon: the program's only small window.
    static std::optional<QRect> trayIcon(const OrlynSession &s)
    {
        for (const OrlynSession::Shown &w : s.windows())
            if (w.frame.width() > 0 && w.frame.width() <= 48 && w.frame.height() <= 48)
                return w.frame;
        return std::nullopt;
    }

private Q_SLOTS:
    void quitDuringAPixelRead_data()
    {
        QTest::addColumn<Quit>("quit");
        QTest::addColumn<int>("afterMs"); // after the pointer comes to rest
        for (int ms : {0, 150, 400, 800, 1500})
            QTest::addRow("end signal %d ms after the rest", ms) << Quit::Signal << ms;
        for (int ms : {0, 400, 1500})
            QTest::addRow("tray menu %d ms after the rest", ms) << Quit::TrayMenu << ms;
    }
    void quitDuringAPixelRead()
    {
        QFETCH(Quit, quit);
        QFETCH(int, afterMs);
        OrlynSession s;
        // Every language read, so that the read loads every model.
        const QString missing = s.startDesktop(QPoint(1100, 740), {QStringLiteral("Bonjour")},
                                               OrlynSession::everyLanguageRead(), quit == Quit::TrayMenu);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY2(s.startTerminal(kTerminal, 4, 16, kLine), "xterm is needed (package xterm)");
        QVERIFY2(s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA)).isEmpty(), s.err.constData());
        std::optional<QRect> icon;
        if (quit == Quit::TrayMenu)
            QTRY_VERIFY_WITH_TIMEOUT((icon = trayIcon(s)).has_value(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(s.log().contains("Dictionnaire chinois chargé"), 60000);

        // At rest on 图: the first read of the pixels begins.
        QVERIFY(s.moveTo(QPointF(kTerminal + QPoint(12, 14))));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));
        QTest::qWait(afterMs);
        QElapsedTimer quitting;
        if (quit == Quit::Signal) {
            quitting.start();
            ::kill(static_cast<pid_t>(s.orlyn.processId()), SIGTERM);
        } else {
            const QPoint centre = icon->center();
            QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                               QStringLiteral("click"), QStringLiteral("3")}));
            // The menu opens; its last entry, « Quitter Orlyn », is the one
            // the arrow up reaches first.
            const auto menuShown = [&] {
                const QList<OrlynSession::Shown> shown = s.windows();
                return std::any_of(shown.cbegin(), shown.cend(), [](const OrlynSession::Shown &w) {
                    return w.frame.height() > 100 && w.frame.width() > 100 && w.frame.width() < 1280;
                });
            };
            QTRY_VERIFY_WITH_TIMEOUT(menuShown(), 30000);
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Up")}));
            quitting.start();
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        }
        QVERIFY2(s.orlyn.waitForFinished(30000), "the program did not end");
        s.err += s.orlyn.readAllStandardError();
        qInfo("ended %lld ms after the quit", quitting.elapsed());
        QVERIFY2(s.orlyn.exitStatus() == QProcess::NormalExit, s.err.right(2000).constData());
        QCOMPARE(s.orlyn.exitCode(), 0);
        QVERIFY2(!s.err.contains("QMutex"), s.err.right(2000).constData());
        QVERIFY2(!s.err.contains("QThread: Destroyed while thread"), s.err.right(2000).constData());
        s.stop();
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    OrlynQuitReadingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orlynquitreading.moc"
