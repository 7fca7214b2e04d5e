#include "busyload.h"
#include "orlynsession.h"
#include "tesseractrecognizer.h"
#include "regiongestures.h"
#include "x11screencapture.h"

#include <QTest>

namespace {

// The lines another application's GTK window shows, the blank line between
// them keeping a drag over one clear of the other.
const QStringList kLines{QStringLiteral("Bonjour"), QString(), QStringLiteral("Bonjour Marie, ça va ?")};
const QPoint kWindowAt(100, 100);
constexpr int kPixels = 32;

QByteArray clipboard(const HeadlessDesktop &desktop)
{
    QProcess p;
    p.setProcessEnvironment(desktop.environment());
    p.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    return p.waitForFinished(30000) ? p.readAllStandardOutput() : QByteArray();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString n(int v)
{
    return QString::number(v);
}

} // namespace

// Translating a region of the screen with the real program on the data the
// build makes: the hot key brings up the rubber band, a drag over a line of
// another application's GTK window opens the bubble of what its pixels show,
// pinned; giving up opens nothing; the user's clipboard is never touched.
class OrlynRegionTest : public QObject
{
    Q_OBJECT

    OrlynSession m_session;
    HeadlessDesktop &m_desktop = m_session.desktop;
    QProcess &m_orlyn = m_session.orlyn;
    QByteArray &m_err = m_session.err;
    QString m_log;
    QString m_journal;
    QProcess *m_holder = nullptr;
    QList<QRect> m_shown; // where the word and the sentence lie on screen

    // The program's visible windows.
    QList<QRect> windows() { return visibleWindowsOf(m_desktop, m_orlyn.processId()); }
    bool bandShown() { return regionBandShown(m_desktop, m_orlyn); }
    // The text of the one bubble shown, as the screen shows it.
    QString bubbleText()
    {
        const QList<QRect> shown = bubbles();
        if (shown.size() != 1)
            return {};
        static X11ScreenCapture screen;
        static TesseractRecognizer recognizer;
        QStringList words;
        const TextRecognizer::Block block =
            recognizer.recognizeBlock(screen.capture(QRectF(shown.first()), 1.0), {QStringLiteral("fr-FR")});
        for (const TextRecognizer::Line &line : block.lines)
            for (const TextRecognizer::Word &w : line.words)
                words << w.text;
        return words.join(QLatin1Char(' ')).toLower();
    }
    QList<QRect> bubbles()
    {
        QList<QRect> found = windows();
        found.removeIf([](const QRect &r) { return r.width() >= 1280 || r.width() <= 1 || r.height() <= 1; });
        return found;
    }
    // Whether the log tells `read` after its first `before` bytes within
    // `ms`; no longer waited for once the program has ended.
    bool readLogged(qsizetype before, const QByteArray &read, int ms)
    {
        const auto logged = [&] { return readAll(m_log).mid(before).contains(read); };
        QTest::qWaitFor([&] { return logged() || m_orlyn.state() != QProcess::Running; }, ms);
        return logged();
    }
    bool startCapture() { return startRegionCapture(m_desktop, m_orlyn, 60000); }
    bool drag(const QRect &over) { return dragOver(m_desktop, over); }
    // Where the characters from `first` to `first + count` lie on screen.
    QRect charsAt(qsizetype first, qsizetype count) const
    {
        QRect r;
        for (qsizetype i = first; i < first + count; ++i)
            r = r.united(m_session.text.chars.value(i).toAlignedRect());
        return r;
    }

private slots:
    void initTestCase()
    {
        // The lines in a GTK window, French read (a region is read with the
        // models of the languages read); translations go nowhere.
        const QString missing = m_session.startDesktop(
            kWindowAt, QStringList{QStringLiteral("--px=%1").arg(kPixels), QStringLiteral("--margin=30")} + kLines,
            {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
             {QStringLiteral("frMode"), qint64(0)}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // This test reads the session's screen too.
        qputenv("DISPLAY", m_desktop.display().toLocal8Bit());
        const QString text = kLines.join(QLatin1Char('\n'));
        QCOMPARE(m_session.text.chars.size(), text.size());
        m_shown << charsAt(0, kLines.at(0).size()) << charsAt(text.indexOf(kLines.at(2)), kLines.at(2).size());

        // The user's clipboard, held by another program.
        m_holder = m_desktop.startProcess(QStringLiteral("xclip"),
                                          {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                           QStringLiteral("clipboard"), QStringLiteral("-i")},
                                          m_desktop.environment());
        QVERIFY2(m_holder && m_holder->waitForStarted(), "xclip is needed (package xclip)");
        m_holder->write("le texte copié avant");
        m_holder->closeWriteChannel();
        QTRY_COMPARE_WITH_TIMEOUT(clipboard(m_desktop), QByteArray("le texte copié avant"), 30000);

        m_log = m_desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log");
        m_journal = m_desktop.home() + QStringLiteral("/.local/share/Orlyn/journal-mots.tsv");
        // The program as a user starts it, on the data the build makes.
        const QString started = m_session.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(started.isEmpty(), qPrintable(started));
        // Whatever the program shows as it starts is gone first.
        QTRY_VERIFY_WITH_TIMEOUT(bubbles().isEmpty(), 60000);
    }

    // Escape, or a click without a drag, ends the capture: nothing is read
    // and no bubble opens.
    void givingUpOpensNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addRow("escape") << true;
        QTest::addRow("a click without drag") << false;
    }
    void givingUpOpensNothing()
    {
        QFETCH(bool, escape);
        QVERIFY2(startCapture(), m_err.constData());
        // Away from the text, which the pointer resting there would read.
        const QPoint at(900, 600);
        if (escape)
            QVERIFY(xdotool(m_desktop, {QStringLiteral("mousemove"), n(at.x()), n(at.y()), QStringLiteral("key"),
                                    QStringLiteral("Escape")}));
        else
            QVERIFY(xdotool(m_desktop, {QStringLiteral("mousemove"), n(at.x()), n(at.y()), QStringLiteral("click"),
                                    QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(!bandShown(), 30000);
        QVERIFY(bubbles().isEmpty());
        QVERIFY(!readAll(m_log).contains("zone : lu"));
        QCOMPARE(clipboard(m_desktop), QByteArray("le texte copié avant"));
    }

    // A word opens its entry; a sentence the sentence bubble with its line.
    // Either is pinned: the pointer resting elsewhere leaves it open.
    void dragOverPixelText_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QString>("inBubble");
        QTest::addRow("a word") << 0 << QByteArray("zone : lu 7 car. « Bonjour »") << "bonjour";
        QTest::addRow("a sentence") << 1 << QByteArray("zone : lu 22 car. « Bonjour Ma »") << "marie, ça va";
    }
    void dragOverPixelText()
    {
        QFETCH(int, shown);
        QFETCH(QByteArray, read);
        QFETCH(QString, inBubble);
        const QByteArray logBefore = readAll(m_log);
        // The capture begins with the pointer on a blank part of the screen.
        const QPoint start(900, 600);
        QVERIFY(xdotool(m_desktop, {QStringLiteral("mousemove"), n(start.x()), n(start.y())}));
        QVERIFY2(startCapture(), qPrintable(m_session.ended() + QString::fromUtf8(m_err)));
        QVERIFY(drag(m_shown.at(shown)));
        const bool logged = readLogged(logBefore.size(), read, 60000);
        QVERIFY2(m_orlyn.state() == QProcess::Running, qPrintable(m_session.ended()));
        QVERIFY2(logged, readAll(m_log).mid(logBefore.size()).right(1500).constData());
        // One bubble, beside where the capture began, showing what was read.
        // The row before left its pinned bubble at the same place, which this
        // one replaces: a wait on the place alone could end on the old one.
        const auto besideStart = [&] {
            const QList<QRect> shownNow = bubbles();
            return shownNow.size() == 1 && shownNow.first().adjusted(-150, -150, 150, 150).contains(start)
                && bubbleText().contains(inBubble);
        };
        const auto shownNow = [&] {
            QString seen;
            for (const QRect &r : bubbles())
                seen += QStringLiteral("%1x%2+%3+%4 ").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
            return seen + bubbleText() + QLatin1Char('\n')
                + QString::fromUtf8(readAll(m_log).mid(logBefore.size()).right(1500));
        };
        QVERIFY2(QTest::qWaitFor(besideStart, 60000), qPrintable(shownNow()));
        if (shown == 0) {
            // The entry's bubble stays long enough to count the word as seen.
            QTRY_VERIFY_WITH_TIMEOUT(readAll(m_journal).toLower().contains("bonjour"), 30000);
        } else {
            QVERIFY(!readAll(m_journal).toLower().contains("marie"));
        }
        // Pinned: the next capture, which closes an unpinned bubble as it
        // begins, leaves it; given up, it still leaves it.
        const QList<QRect> shownBubble = bubbles();
        QVERIFY2(startCapture(), m_err.constData());
        QCOMPARE(bubbles(), shownBubble);
        QVERIFY(xdotool(m_desktop, {QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!bandShown(), 30000);
        QCOMPARE(bubbles(), shownBubble);
        QCOMPARE(clipboard(m_desktop), QByteArray("le texte copié avant"));
        QCOMPARE(m_holder->state(), QProcess::Running); // still the clipboard's owner
    }

    // The first capture of a start on a busy machine (one busy process per
    // core beside the program, for the whole start and the capture) is read
    // and shown as on a quiet one.
    void firstCaptureOfAStartUnderLoad()
    {
        BusyLoad load;
        QVERIFY(load.started());
        QVERIFY2(m_session.stopProgram(), qPrintable(m_session.ended()));
        const QString started = m_session.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const QByteArray logBefore = readAll(m_log);
        const QPoint start(900, 600);
        QVERIFY(xdotool(m_desktop, {QStringLiteral("mousemove"), n(start.x()), n(start.y())}));
        QVERIFY2(startCapture(), qPrintable(m_session.ended() + QString::fromUtf8(m_err)));
        QVERIFY(drag(m_shown.at(0)));
        const QByteArray read("zone : lu 7 car. « Bonjour »");
        const bool logged = readLogged(logBefore.size(), read, 120000);
        QVERIFY2(m_orlyn.state() == QProcess::Running, qPrintable(m_session.ended()));
        QVERIFY2(logged, readAll(m_log).mid(logBefore.size()).right(1500).constData());
        QVERIFY2(QTest::qWaitFor([&] { return bubbleText().contains(QStringLiteral("bonjour")); }, 120000),
                 qPrintable(bubbleText()));
    }

    void cleanupTestCase()
    {
        QVERIFY2(m_session.stopProgram(), qPrintable(m_session.ended()));
        m_session.stop();
    }
};

QTEST_GUILESS_MAIN(OrlynRegionTest)
#include "tst_orlynregion.moc"
