#include "accessiblelooks.h"
#include "atspisession.h"
#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "orlynsession.h"
#include "xdotoolsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <csignal>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a program of the session with `input` on its standard input; its
// standard output, or none when it failed.
std::optional<QByteArray> run(const HeadlessDesktop &desktop, const QString &program, const QStringList &args,
                              const QByteArray &input = {})
{
    QProcess p;
    p.setProcessEnvironment(desktop.environment());
    p.start(program, args);
    if (!p.waitForStarted(30000))
        return std::nullopt;
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

std::optional<QByteArray> clipboard(const HeadlessDesktop &desktop)
{
    return run(desktop, QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                   QStringLiteral("-o")});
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
        QTest::addColumn<QStringList>("shown");
        // On 图, the longest word there, with its reading and an English sense.
        QTest::addRow("Chinese") << QStringLiteral("我在图书馆看书。") << 2 << QStringLiteral("→ zh:图书馆")
                                 << QStringList{QStringLiteral("tú shū guǎn"), QStringLiteral("library")};
        // On "Viens", read in French while English is read too: the entry of venir.
        QTest::addRow("French") << QStringLiteral("Il pleut. Viens vite !") << 10 << QStringLiteral("→ fr:venir")
                                << QStringList{QStringLiteral("venir")};
        // On 家: the likeliest split by the word counts is 回家/的, not 回/家的.
        QTest::addRow("Chinese, the likeliest split")
            << QStringLiteral("回家的路上很安静。") << 1 << QStringLiteral("→ zh:回家")
            << QStringList{QStringLiteral("huí jiā"), QStringLiteral("to return home")};
        // On "воду": its dictionary form in the Russian list.
        QTest::addRow("Russian") << QStringLiteral("Он пил воду.") << 8 << QStringLiteral("→ ru:вода")
                                 << QStringList{QStringLiteral("water")};
    }

    void restingOnAWordShowsItsEntry()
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

        // The diagnostic log on, in its folder; the small dictionary of the fixtures.
        QVERIFY(QDir(desktop.home()).mkpath(QStringLiteral("Applications/Orlyn")));
        QVERIFY(QDir(desktop.home()).mkpath(QStringLiteral(".config/Orlyn")));
        {
            JsonUserDefaults defaults(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.setObject(QStringLiteral("debugLog"), true);
            // The statistics question answered: its window, some seconds
            // after a first start, would stand among the bubbles.
            defaults.setObject(QStringLiteral("consent.stats"), false);
            // French, English and Russian read, whatever the session's language.
            defaults.setObject(QStringLiteral("frMode"), qint64(0));
            defaults.setObject(QStringLiteral("enMode"), qint64(0));
            defaults.setObject(QStringLiteral("ruMode"), qint64(0));
            // No translation server: the bubble's lines stop at the dictionaries.
            defaults.setObject(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
            defaults.flush();
        }
        const QString log = desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log");

        const AtspiSession::Window text = atspi.openGtkWindow(QPoint(40, 40), {line});
        QVERIFY2(text.process && text.chars.size() > index, "the text window did not show");

        // What the user copied before stays on the clipboard throughout.
        const QByteArray copied = "copié avant " + QByteArray(QTest::currentDataTag());
        QVERIFY(run(desktop, QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")}, copied));
        // xclip keeps serving it from a process of its own, once that has taken the selection.
        QTRY_COMPARE_WITH_TIMEOUT(clipboard(desktop).value_or(QByteArray()), copied, 20000);

        QProcessEnvironment env = atspi.environment();
        env.insert(QStringLiteral("ORLYN_DATA_DIR"), QStringLiteral(ORLYN_TEST_DATA "/atspi"));
        // The bubble's text is read back through Accessibility.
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

        // Resting on the word reads it and shows it in a bubble of the
        // program beside the word.
        const QByteArray expected = read.toUtf8();
        const bool readThere = OrlynSession::restOnce(desktop, log, text.centreOf(index), expected, 60000);
        err += orlyn.readAllStandardError();
        QVERIFY2(readThere, (readAll(log) + err).constData());
        const auto bubbles = [&] { return visibleWindowsOf(desktop, orlyn.processId()); };
        const QPointF word = text.centreOf(index);
        const auto nearWord = [&] {
            for (const QRect &r : bubbles())
                if (r.adjusted(-150, -150, 150, 150).contains(word.toPoint()) && !r.contains(word.toPoint()))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(nearWord(), 30000);
        const auto shownTexts = [&] { return AccessibleLooks::texts(desktop.environment(), orlyn.processId()); };
        for (const QString &text : std::as_const(shown))
            QTRY_VERIFY2_WITH_TIMEOUT(shownTexts().contains(text),
                                      qPrintable(text + QStringLiteral(" not in: ") + shownTexts()), 30000);

        // Away from the word and the bubble, it closes.
        QVERIFY(restAt(desktop, QPointF(900, 600)));
        QTRY_VERIFY_WITH_TIMEOUT(bubbles().isEmpty(), 30000);

        // Back on the word, then a click into the bubble pins it there.
        const qsizetype pinsBefore = readAll(log).count("orlyn épinglée (clic)");
        // A few pixels aside: the very point read before is not read again.
        QVERIFY2(OrlynSession::restOnce(desktop, log, word + QPointF(3, 1), expected, 60000), readAll(log).constData());
        QTRY_VERIFY_WITH_TIMEOUT(nearWord(), 30000);
        // The bubble beside the word, not another window of the program (the
        // statistics question opens some seconds after a first start), once
        // it stands still: it fits itself to its content as that comes, and
        // a click where it stood before may miss it.
        const auto besideWord = [&] {
            QRect found;
            for (const QRect &r : bubbles())
                if (r.adjusted(-150, -150, 150, 150).contains(word.toPoint()) && !r.contains(word.toPoint()))
                    found = r;
            return found;
        };
        QRect bubble = besideWord();
        const QDeadlineTimer stillLimit(30000);
        for (QRect last; bubble.isEmpty() || bubble != last;) {
            QVERIFY2(!stillLimit.hasExpired(), "the bubble beside the word never stood still");
            last = bubble;
            QTest::qWait(OrlynSession::kStillLookGapMs);
            bubble = besideWord();
        }
        // Its lower left corner: inside the bubble, away from its words and buttons.
        QVERIFY(xdotool(desktop, {QStringLiteral("mousemove"), QString::number(bubble.left() + 4),
                                  QString::number(bubble.bottom() - 4)}));
        QVERIFY(xdotool(desktop, {QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY2_WITH_TIMEOUT(readAll(log).count("orlyn épinglée (clic)") > pinsBefore,
                                  readAll(log).right(3000).constData(), 30000);

        // A blank place of the text window, away from the word and the bubble:
        // the pinned bubble stays while the pointer rests there and reads.
        // The text window spans 700 x 200 from (40, 40), its line at the top; the
        // bubble's zone reaches 40 beyond it.
        QPoint away;
        for (int y = 220; y >= 100 && away.isNull(); y -= 40)
            for (int x = 720; x >= 60 && away.isNull(); x -= 60)
                if (!bubble.adjusted(-45, -45, 45, 45).contains(QPoint(x, y)))
                    away = QPoint(x, y);
        QVERIFY2(!away.isNull(), qPrintable(QStringLiteral("the bubble covers the text window: %1,%2 %3x%4")
                                                .arg(bubble.x())
                                                .arg(bubble.y())
                                                .arg(bubble.width())
                                                .arg(bubble.height())));
        const qsizetype readsBefore = readAll(log).size();
        QVERIFY(restAt(desktop, away));
        QTRY_VERIFY_WITH_TIMEOUT(OrlynSession::holdsReadEnd(readAll(log).mid(readsBefore)), 30000);
        QVERIFY2(!bubbles().isEmpty(), readAll(log).constData());

        // A click there closes it.
        QVERIFY(xdotool(desktop, {QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(bubbles().isEmpty(), 30000);
        QCOMPARE(clipboard(desktop).value_or(QByteArray()), copied);

        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
        desktop.stop();
    }

    // An English word of the desktop's WordNet, read in the French and the
    // Russian interfaces: the bubble shows its first three senses and the
    // first sense of its verbs, not one sense cut short.
    void anEnglishWordShowsItsEssentialSenses_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addRow("French") << "fr";
        QTest::addRow("Russian") << "ru";
    }
    void anEnglishWordShowsItsEssentialSenses()
    {
        QFETCH(QString, ui);
        OrlynSession s;
        const QString line = QStringLiteral("The water is cold today.");
        QVariantMap preferences = OrlynSession::everyLanguageRead();
        preferences.insert(QStringLiteral("uiLang"), ui);
        const QString missing = s.startDesktop(QPoint(40, 40), {line}, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString started = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QVERIFY2(s.restOnce(s.text.centreOf(int(line.indexOf(QStringLiteral("water"))) + 2), "→ en:water",
                                   60000),
                 s.log().right(3000).constData());
        const QStringList senses{QStringLiteral("binary compound that occurs at room temperature"),
                                 QStringLiteral("the part of the earth's surface covered with water"),
                                 QStringLiteral("once thought to be one of four elements"),
                                 QStringLiteral("supply with water, as with channels or ditches or streams")};
        QString texts;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         texts = s.shownTexts();
                         return std::all_of(senses.cbegin(), senses.cend(),
                                            [&texts](const QString &t) { return texts.contains(t); });
                     },
                     30000),
                 qPrintable(texts));
        // Each sense numbered on its own line, none cut short.
        for (const char *number : {"1.", "2.", "3.", "4."})
            QVERIFY2(texts.split(u'\n').contains(QString::fromLatin1(number)), qPrintable(texts));
        QVERIFY(s.stopProgram());
    }

    // French not read, English read: "Viens" is a French word the English
    // dictionary does not define, so no bubble opens for it (none naming
    // English with no definition).
    void aWordOfALanguageNotReadShowsNothing()
    {
        HeadlessDesktop desktop;
        const QString missing = desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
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
            defaults.setObject(QStringLiteral("consent.stats"), false);
            defaults.setObject(QStringLiteral("frMode"), qint64(2)); // off
            defaults.setObject(QStringLiteral("enMode"), qint64(0));
            defaults.setObject(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
            defaults.flush();
        }
        const QString log = desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log");
        const int index = 10; // "Viens"
        const AtspiSession::Window text = atspi.openGtkWindow(QPoint(40, 40), {QStringLiteral("Il pleut. Viens vite !")});
        QVERIFY2(text.process && text.chars.size() > index, "the text window did not show");

        // The pointer rests on the word from the start: every read is of it.
        QVERIFY(restAt(desktop, text.centreOf(index)));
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

        // Resting on the word reads it: the read ends in nothing, never in
        // an English word. The rest from the start may be read or not (the
        // program's pointer watch may have gone to sleep before it): one
        // rest on the word is.
        const auto readDone = [&] { return readAll(log).contains("→ rien") || readAll(log).contains("→ en:"); };
        QVERIFY(restAt(desktop, text.centreOf(index)));
        (void)QTest::qWaitFor(readDone, 60000);
        err += orlyn.readAllStandardError();
        QVERIFY2(readDone(), (readAll(log) + err).constData());
        // A bubble would open at once with the read; give it time all the same.
        QTest::qWait(2000);
        QVERIFY2(!readAll(log).contains("→ en:"), readAll(log).constData());
        QVERIFY(visibleWindowsOf(desktop, orlyn.processId()).isEmpty());
        // The text Accessibility gave is the text: no pixel pass follows it,
        // so no recognition model is loaded for it, nor ahead of it. The
        // program's log says so: a model loads only for a pass that reads
        // pixels ("OCR-") or ahead of a rest on pixels ("pixels en vue"). A
        // model is read into memory and its file closed, so neither the
        // process's mappings nor its open files name one, and the library
        // is opened by the start-up's preparation whatever is read.
        QVERIFY2(readAll(log).contains("» sans résultat → rien"), readAll(log).constData());
        QVERIFY2(!readAll(log).contains("OCR-"), readAll(log).constData());
        QVERIFY2(!readAll(log).contains("pixels en vue"), readAll(log).constData());

        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
        desktop.stop();
    }

    // Reading along a line with the bubble open under it: resting on the
    // next word reads it and the bubble shows that word instead.
    void readingAlongALine()
    {
        OrlynSession session;
        const QString line = QStringLiteral("我在图书馆看书。");
        const QString missing = session.startDesktop(
            QPoint(40, 40), {line}, {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(session.text.chars.size() > 5);
        const QString failed = session.startProgram();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const qint64 pid = session.orlyn.processId();

        // Rests once on a character of the line: the log shows it read as `word`.
        const auto readAt = [&](int index, const QByteArray &word) {
            return session.restOnce(session.text.centreOf(index), "→ zh:" + word, 60000);
        };
        QVERIFY2(readAt(2, "图书馆"), session.log().constData());
        QTRY_VERIFY_WITH_TIMEOUT(session.shownTexts().contains(QStringLiteral("library")), 30000);

        // Three characters on along the same line, well within the bubble's width.
        QVERIFY2(readAt(5, "看书"), session.log().constData());
        QTRY_VERIFY2_WITH_TIMEOUT(session.shownTexts().contains(QStringLiteral("to read")),
                                  qPrintable(session.shownTexts()), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!session.shownTexts().contains(QStringLiteral("library")), 30000);
        QCOMPARE(visibleWindowsOf(session.desktop, pid).size(), 1);
        QVERIFY(session.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynHoverTest)
#include "tst_orlynhover.moc"
