#include "orlynsession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <csignal>

namespace {

// The GTK label of the saved window captures: a line with no accessibility
// (as on a desktop whose accessibility bus is off), in 28 px characters.
const QString kLabelScript = QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py");
const QString kLine = QStringLiteral("我在图书馆看书。");
constexpr int kWord = 2; // 图, of 图书馆
// The label in the upper half of the screen, where the bubble opens below
// its word, with room under it.
const QPoint kLabelAt(100, 80);

// Lines of the program's log that end a read (its trace), in order.
QList<QByteArray> readLines(const QByteArray &log)
{
    QList<QByteArray> reads;
    for (const QByteArray &line : log.split('\n'))
        if (line.contains(" \xe2\x86\x92 ") && line.endsWith(" ms"))
            reads << line;
    return reads;
}

} // namespace

// Rests on text that is only pixels, with the real program: the bubble that
// opens below its word in the upper half of the screen keeps its word when
// the pointer goes into it and clicks there; a read slowed by a loaded
// machine still shows its bubble.
class OrlynPixelRestsTest : public QObject
{
    Q_OBJECT

    // The desktop (with openbox when `windowManager`), the label drawn, the
    // program started; empty, else what failed. `word`: the middle of 图 on
    // screen.
    static QString start(OrlynSession &s, bool windowManager, QPointF &word)
    {
        // The desktop alone: no accessibility bus is started.
        if (QString missing = s.desktop.start(false); !missing.isEmpty())
            return missing;
        if (windowManager)
            if (QString noManager = s.startWindowManager(); !noManager.isEmpty())
                return noManager;
        if (!QDir(s.desktop.home()).mkpath(QStringLiteral("Applications/Orlyn")))
            return QStringLiteral("cannot make the program's folders");
        {
            JsonUserDefaults defaults(s.desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.setObject(QStringLiteral("welcome181"), true);
            defaults.setObject(QStringLiteral("consent.stats"), false);
            defaults.setObject(QStringLiteral("debugLog"), true);
            defaults.setObject(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
            defaults.setObject(QStringLiteral("ratesServer"), QStringLiteral("http://127.0.0.1:1/rates.xml"));
            defaults.flush();
        }
        QProcessEnvironment env = s.desktop.environment();
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        // Given a width, the label tells where its characters are once drawn.
        QProcess *label = s.desktop.startProcess(QStringLiteral("/usr/bin/python3"),
                                                 {kLabelScript, kLine, QStringLiteral("28"),
                                                  QString::number(kLabelAt.x()), QString::number(kLabelAt.y()),
                                                  QStringLiteral("420")},
                                                 env);
        if (!label || !label->waitForStarted(30000))
            return QStringLiteral("python3-gi is needed");
        QByteArray drawn;
        while (!drawn.endsWith('\n') && label->waitForReadyRead(60000))
            drawn += label->readAllStandardOutput();
        const QJsonArray chars = QJsonDocument::fromJson(drawn).object().value(QStringLiteral("chars")).toArray();
        if (chars.size() != kLine.size())
            return QStringLiteral("the label did not draw: ") + QString::fromUtf8(drawn);
        const QJsonArray box = chars.at(kWord).toArray(); // index, x, y, width, height
        word = QPointF(box.at(1).toDouble() + box.at(3).toDouble() / 2, box.at(2).toDouble() + box.at(4).toDouble() / 2);
        QProcessEnvironment programEnv = s.desktop.environment();
        programEnv.insert(QStringLiteral("ORLYN_DATA_DIR"), QStringLiteral(ORLYN_TEST_DATA "/atspi"));
        programEnv.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        programEnv.remove(QStringLiteral("LANGUAGE"));
        programEnv.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        s.orlyn.setProcessEnvironment(programEnv);
        s.orlyn.start(s.program, {});
        if (!s.orlyn.waitForStarted(10000))
            return s.orlyn.errorString();
        const QDeadlineTimer started(HeadlessDesktop::kStartLimitMs);
        while (!s.err.contains("Orlyn: started") && s.orlyn.state() == QProcess::Running && !started.hasExpired()) {
            s.orlyn.waitForReadyRead(1000);
            s.err += s.orlyn.readAllStandardError();
        }
        return s.err.contains("Orlyn: started") ? QString() : QString::fromUtf8(s.err);
    }

    // The program's window beside the word (not over it), wide enough for a bubble.
    static std::optional<QRect> bubbleBeside(const OrlynSession &s, QPoint word)
    {
        for (const OrlynSession::Shown &w : s.windows())
            if (w.frame.adjusted(-150, -150, 150, 150).contains(word) && !w.frame.contains(word)
                && w.frame.width() > 60)
                return w.frame;
        return std::nullopt;
    }

    // Where the windows are, for a failure's message.
    static QByteArray shownWindows(const OrlynSession &s)
    {
        QString shown;
        QDebug out(&shown);
        for (const OrlynSession::Shown &w : s.windows())
            out << w.title << w.frame << '\n';
        return shown.toUtf8();
    }

private slots:
    void aClickInTheBubbleBelowItsWordKeepsIt_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<double>("across"); // where in the bubble's width the click lands
        QTest::addRow("no window manager, by its left edge") << false << 0.05;
        QTest::addRow("no window manager, halfway across") << false << 0.5;
        QTest::addRow("no window manager, three quarters across") << false << 0.75;
        QTest::addRow("openbox, halfway across") << true << 0.5;
        QTest::addRow("openbox, three quarters across") << true << 0.75;
    }

    // The pointer rests on 图, its bubble opens below the line; the pointer
    // glides from the word into the bubble's body, as a hand moves it, rests
    // and clicks there. The bubble stays, with its word: nothing of the
    // program's own window is read, by its pixels or otherwise.
    void aClickInTheBubbleBelowItsWordKeepsIt()
    {
        QFETCH(bool, windowManager);
        QFETCH(double, across);
        OrlynSession s;
        s.windowManager = windowManager;
        QPointF word;
        const QString why = start(s, windowManager, word);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // One rest: the first read loads the recognition models, and comes
        // however long that takes.
        QVERIFY2(s.restOnce(word, "\xe2\x86\x92 zh:图书馆", 120000), (shownWindows(s) + s.log()).constData());
        std::optional<QRect> bubble;
        QVERIFY2(QTest::qWaitFor([&] { return (bubble = bubbleBeside(s, word.toPoint())).has_value(); }, 30000),
                 (shownWindows(s) + s.log()).constData());
        QVERIFY2(bubble->top() > word.y(), qPrintable(QStringLiteral("bubble at %1,%2, word at %3,%4")
                                                          .arg(bubble->x()).arg(bubble->y())
                                                          .arg(word.x()).arg(word.y())));
        const qsizetype readsBefore = readLines(s.log()).size();

        // Into the bubble's body, halfway down, straight from the word.
        const QPoint body(bubble->left() + int(across * bubble->width()), bubble->center().y());
        QVERIFY(s.glide(s.pointer(), body));
        // A rest there many times the rest delay long, as a user's before a
        // click, told by the pointer's own stillness: the program's log must
        // not grow by a read meanwhile.
        QVERIFY(s.xdotool({QStringLiteral("sleep"), QStringLiteral("1.5")}));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY2(QTest::qWaitFor([&] { return s.log().contains("orlyn épinglée (clic)"); }, 30000),
                 s.log().right(4000).constData());
        // Then a rest on the label's blank right of the line: every click and
        // read before it has been handled once it is read.
        const QPoint away(kLabelAt.x() + 400, int(word.y()));
        QVERIFY(restAt(s.desktop, away));
        QVERIFY2(QTest::qWaitFor([&] { return readLines(s.log()).size() > readsBefore; }, 60000),
                 s.log().right(4000).constData());
        const QList<QByteArray> reads = readLines(s.log()).mid(readsBefore);
        // One read since the bubble opened: the rest away from it.
        QVERIFY2(reads.size() == 1, (shownWindows(s) + s.log().right(4000)).constData());
        // The bubble, pinned by the click, stays where it was, with its word.
        bool shown = false;
        for (const OrlynSession::Shown &w : s.windows())
            shown |= w.frame == *bubble;
        QVERIFY2(shown, (shownWindows(s) + s.log().right(4000)).constData());
    }

    // The first rest of a first start reads its word from the pixels while
    // the recognition models load; the machine then gives the program no
    // time for 5 s (as a loaded machine, or one held to one core, does). The
    // word read late still shows its bubble, the pointer never having left
    // it, and it is read once.
    void aSlowReadStillShowsItsBubble()
    {
        OrlynSession s;
        QPointF word;
        const QString why = start(s, false, word);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(restAt(s.desktop, word.toPoint()));
        // The read under way (the rest delay is 0.1 s; the first pixel read
        // takes seconds), the program is held still.
        QTest::qWait(400);
        const bool readBefore = s.log().contains("\xe2\x86\x92 zh:");
        QCOMPARE(::kill(pid_t(s.orlyn.processId()), SIGSTOP), 0);
        QTest::qWait(5000);
        QCOMPARE(::kill(pid_t(s.orlyn.processId()), SIGCONT), 0);
        QVERIFY2(QTest::qWaitFor(
                     [&] { return s.log().contains("\xe2\x86\x92 zh:图书馆") && bubbleBeside(s, word.toPoint()); },
                     120000),
                 (shownWindows(s) + s.log()).constData());
        if (readBefore)
            qWarning("the read ended before the program was held: this run did not slow it");
        // Read once: the rest's own read showed it, none was started again.
        QCOMPARE(s.log().count("\xe2\x86\x92 zh:图书馆"), 1);
        QVERIFY2(!s.log().contains("on repart"), s.log().constData());
        qInfo().noquote() << s.log();
    }
};

QTEST_GUILESS_MAIN(OrlynPixelRestsTest)

#include "tst_orlynpixelrests.moc"
