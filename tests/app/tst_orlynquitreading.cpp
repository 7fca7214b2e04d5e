#include "jsonuserdefaults.h"
#include "orlynsession.h"
#include "sessionshard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <cstring>

namespace {

// A terminal has nothing on the accessibility bus: its words are read from
// the pixels, and the first such read of a start loads every reading
// language's model.
const QPoint kTerminal(80, 300);
const QString kLine = QStringLiteral("图书馆 我们今天去北京大学图书馆看书");
// A subtitle line in a terminal under where the subtitle band first shows.
const QPoint kBandLine(240, 680);
const QString kBandSubtitle = QStringLiteral("Où il est allé, je ne sais pas.");

enum class Quit { Signal, TrayMenu };
// What reads the pixels: a rest on a word, a click on the subtitle band.
enum class Read { Rest, Band };

} // namespace

Q_DECLARE_METATYPE(Quit)
Q_DECLARE_METATYPE(Read)

// Quitting the real program while a read of the screen's pixels runs, a
// rest's or the subtitle band's: the process ends at once and cleanly,
// whatever the read was doing (loading a model, recognising), by the tray
// menu as by the desktop's end signal.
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

    // The subtitle band: the program's one window as wide as a subtitle
    // line, low on the screen.
    static std::optional<QRect> band(const OrlynSession &s)
    {
        for (const OrlynSession::Shown &w : s.windows())
            if (w.frame.width() >= 600 && w.frame.width() < 1280 && w.frame.height() >= 60
                && w.frame.height() <= 160 && w.frame.top() > 400)
                return w.frame;
        return std::nullopt;
    }

    // `s` started over the line of a terminal at `terminal`, every language
    // read so that the first read of the pixels loads every model, with a
    // tray host for a quit by its menu; the tray icon then in `icon`.
    static void startReading(OrlynSession &s, Quit quit, QPoint terminal, const QString &line, int fontSize,
                             std::optional<QRect> &icon)
    {
        const QString missing = s.startDesktop(QPoint(1100, 740), {QStringLiteral("Bonjour")},
                                               OrlynSession::everyLanguageRead(), quit == Quit::TrayMenu);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY2(s.startTerminal(terminal, 4, fontSize, line), "xterm is needed (package xterm)");
        QVERIFY2(s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA)).isEmpty(), s.err.constData());
        if (quit == Quit::TrayMenu)
            QTRY_VERIFY_WITH_TIMEOUT((icon = trayIcon(s)).has_value(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(s.log().contains("Dictionnaire chinois chargé"), 60000);
    }

    // Quits `afterMs` after now, by the end signal or by the tray menu's
    // « Quitter Orlyn »; the program ends at once and cleanly.
    static void quitAndEnd(OrlynSession &s, Quit quit, int afterMs, const std::optional<QRect> &icon)
    {
        QTest::qWait(afterMs);
        QElapsedTimer quitting;
        if (quit == Quit::Signal) {
            quitting.start();
            ::kill(static_cast<pid_t>(s.orlyn.processId()), SIGTERM);
        } else {
            QVERIFY(icon);
            const QPoint centre = icon->center();
            // The windows shown before (a bubble, the band): the menu is
            // the one that comes.
            QList<QRect> before;
            for (const OrlynSession::Shown &w : s.windows())
                before << w.frame;
            // The menu opens at the pointer; its last entry, « Quitter
            // Orlyn », is the one the arrow up reaches first. A bubble the
            // read shows just then is new too, but beside its word.
            const auto menuShown = [&] {
                const QList<OrlynSession::Shown> shown = s.windows();
                return std::any_of(shown.cbegin(), shown.cend(), [&](const OrlynSession::Shown &w) {
                    return w.frame.height() > 100 && w.frame.width() > 100 && w.frame.width() < 1280
                        && !before.contains(w.frame) && w.frame.adjusted(-8, -8, 8, 8).contains(centre);
                });
            };
            // A bubble that the read shows just then takes the click that
            // closes it, as a click anywhere else would: the user clicks again.
            bool opened = false;
            for (int click = 0; click < 3 && !opened; ++click) {
                QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(centre.x()),
                                   QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("3")}));
                opened = QTest::qWaitFor(menuShown, 10000);
            }
            QVERIFY(opened);
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Up")}));
            quitting.start();
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        }
        if (!s.orlyn.waitForFinished(30000)) {
            s.warnLogEnd();
            QFAIL(qPrintable(QStringLiteral("the program did not end; on screen: ") + s.describeWindows()));
        }
        s.err += s.orlyn.readAllStandardError();
        qInfo("ended %lld ms after the quit", quitting.elapsed());
        QVERIFY2(s.orlyn.exitStatus() == QProcess::NormalExit, s.err.right(2000).constData());
        QCOMPARE(s.orlyn.exitCode(), 0);
        QVERIFY2(!s.err.contains("QMutex"), s.err.right(2000).constData());
        QVERIFY2(!s.err.contains("QThread: Destroyed while thread"), s.err.right(2000).constData());
        QVERIFY2(!s.err.contains("QThreadPool"), s.err.right(2000).constData());
        s.stop();
    }

private Q_SLOTS:
    void quitDuringAPixelRead_data()
    {
        QTest::addColumn<Read>("read");
        QTest::addColumn<Quit>("quit");
        QTest::addColumn<int>("afterMs"); // after the read begins
        std::function<bool()> taken = shardRows();
        const std::pair<Read, const char *> reads[]{{Read::Rest, "the rest"}, {Read::Band, "the click on the band"}};
        for (const auto &[read, after] : reads) {
            for (int ms : {0, 150, 400, 800, 1500})
                if (taken())
                    QTest::addRow("end signal %d ms after %s", ms, after) << read << Quit::Signal << ms;
            for (int ms : {0, 400, 1500})
                if (taken())
                    QTest::addRow("tray menu %d ms after %s", ms, after) << read << Quit::TrayMenu << ms;
        }
    }
    void quitDuringAPixelRead()
    {
        QFETCH(Read, read);
        QFETCH(Quit, quit);
        QFETCH(int, afterMs);
        OrlynSession s;
        std::optional<QRect> icon;
        // The band's line lies where the band first shows, over the
        // screen's lower part.
        if (read == Read::Rest)
            startReading(s, quit, kTerminal, kLine, 16, icon);
        else
            startReading(s, quit, kBandLine, kBandSubtitle, 20, icon);
        if (QTest::currentTestFailed())
            return;

        if (read == Read::Rest) {
            // At rest on 图: the first read of the pixels begins.
            QVERIFY(s.moveTo(QPointF(kTerminal + QPoint(12, 14))));
            QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                               QStringLiteral("0")}));
        } else {
            // Alt and the middle button show the band, once the program
            // holds the button.
            std::optional<QRect> frame;
            const QDeadlineTimer armed(60000);
            while (!(frame = band(s)) && !armed.hasExpired()) {
                QVERIFY(s.xdotool({QStringLiteral("mousemove"), QStringLiteral("40"), QStringLiteral("200"),
                                   QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("click"),
                                   QStringLiteral("2"), QStringLiteral("keyup"), QStringLiteral("alt")}));
                (void)QTest::qWaitFor([&] { return band(s).has_value(); }, 2000);
            }
            QVERIFY2(frame, qPrintable(s.err));
            // A click on its middle: the band leaves the screen while it
            // reads the line under it, with every language's model.
            QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(frame->center().x()),
                               QString::number(frame->center().y()), QStringLiteral("click"), QStringLiteral("1")}));
            QVERIFY(QTest::qWaitFor([&] { return !band(s); }, 10000));
        }
        quitAndEnd(s, quit, afterMs, icon);
    }

    // A word kept and a setting changed just before the quit, by the tray
    // menu or by the end signal: both are on disk once the process has
    // ended, as the program wrote them while it quit. Also when the
    // settings file could not be written until just before the quit: the
    // program tries it again as it quits, not only half a minute later.
    void whatIsKeptJustBeforeTheQuitIsOnDisk_data()
    {
        QTest::addColumn<Quit>("quit");
        QTest::addColumn<int>("afterMs"); // after both were taken
        QTest::addColumn<bool>("settingsBlocked");
        std::function<bool()> taken = shardRows();
        for (int ms : {0, 150, 400}) {
            if (taken())
                QTest::addRow("end signal %d ms after", ms) << Quit::Signal << ms << false;
            if (taken())
                QTest::addRow("tray menu %d ms after", ms) << Quit::TrayMenu << ms << false;
        }
        for (const Quit quit : {Quit::Signal, Quit::TrayMenu})
            if (taken())
                QTest::addRow("%s, the settings file unwritable until then",
                              quit == Quit::Signal ? "end signal" : "tray menu")
                    << quit << 0 << true;
    }
    void whatIsKeptJustBeforeTheQuitIsOnDisk()
    {
        QFETCH(Quit, quit);
        QFETCH(int, afterMs);
        QFETCH(bool, settingsBlocked);
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")},
                                               {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}},
                                               quit == Quit::TrayMenu);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY2(s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA)).isEmpty(), s.err.constData());
        std::optional<QRect> icon;
        if (quit == Quit::TrayMenu)
            QTRY_VERIFY_WITH_TIMEOUT((icon = trayIcon(s)).has_value(), 30000);
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        const QString defaults = s.desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json");

        // A rest on 图 until its bubble shows 图书馆; the last step is a
        // move, as a mouse makes.
        QVERIFY2(s.restOnce(s.text.centreOf(2), "→ zh:图书馆", 60000), s.log().constData());
        QTRY_VERIFY_WITH_TIMEOUT(!s.windows().isEmpty(), 30000);
        // A folder where the settings file goes: no write of it can succeed,
        // even as root.
        if (settingsBlocked) {
            QFile::remove(defaults);
            QVERIFY(QDir().mkpath(defaults));
        }

        // The key that switches the automatic sound on, then the keep key:
        // the program takes its keys in their order, and writes a word kept
        // at once; a setting waits a moment, or for the quit.
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+c"), QStringLiteral("ctrl+alt+f")}));
        const auto keptOnDisk = [&words] {
            QFile f(words);
            return f.open(QIODevice::ReadOnly) && f.readAll().contains("图书馆");
        };
        QTRY_VERIFY_WITH_TIMEOUT(keptOnDisk(), 20000);
        if (settingsBlocked) {
            // The setting's write failed and is kept in memory; the way is
            // then clear again, long before the program's next try.
            QTRY_VERIFY2_WITH_TIMEOUT(s.log().contains("réglages : écriture impossible de defaults.json"),
                                      s.log().constData(), 20000);
            QVERIFY(QDir(defaults).removeRecursively());
        }
        quitAndEnd(s, quit, afterMs, icon);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(keptOnDisk(), s.log().constData());
        const QVariantMap settings = JsonUserDefaults::peek(defaults).value_or(QVariantMap());
        QCOMPARE(settings.value(QStringLiteral("autoSpeak")), QVariant(true));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    OrlynQuitReadingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orlynquitreading.moc"
