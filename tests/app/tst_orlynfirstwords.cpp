#include "builtdata.h"
#include "orlynsession.h"
#include "sessionshard.h"
#include "x11mapwatch.h"
#include "x11testclient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <optional>

// The first word a learner reads in each language comes as fast as the later
// ones: the real program on the data the build makes, started anew for each
// language with every language on, some time after its start (its start-up
// work done, as a user who starts reading a little later). The pointer rests
// on a Chinese word first, then on a word of that language and on later words
// of the same line. The time from each rest to the bubble's window on screen
// is compared: the first may take at most 50 ms more than the later ones
// (their median).
namespace {

// What the program's threads have run so far, in milliseconds.
double cpuMsOf(qint64 pid)
{
    double ms = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly))
            ms += f.readAll().split(' ').value(0).toDouble() / 1e6;
    }
    return ms;
}

// Whether a thread of the program is running or waiting for a processor: on
// a busy machine a thread of low priority may wait long for one, and use
// little time meanwhile.
bool runnable(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + QStringLiteral("/stat")));
        // "tid (name) state ...": the name may hold spaces.
        if (f.open(QIODevice::ReadOnly) && f.readAll().split(')').value(1).trimmed().startsWith('R'))
            return true;
    }
    return false;
}

// The pointer moved through XTest, and the windows mapped on the screen
// watched on a connection of their own.
class Rests
{
public:
    explicit Rests(const QString &display)
        : m_mover(display.toLocal8Bit()), m_watch(display.toLocal8Bit())
    {
    }

    bool ok() const { return m_mover.ok() && m_watch.ok(); }

    // Milliseconds from the move onto `p` to a window mapped; none within 10 s.
    std::optional<double> restOn(QPointF p)
    {
        m_watch.drain();
        QElapsedTimer t;
        m_mover.moveTo(p.toPoint());
        t.start();
        while (t.elapsed() < 10000)
            if (const std::optional<xcb_window_t> w = m_watch.next(XCB_MAP_NOTIFY, 20)) {
                m_shown = *w;
                return double(t.nsecsElapsed()) / 1e6;
            }
        return std::nullopt;
    }

    // The pointer over nothing, and the bubble gone.
    bool away()
    {
        m_mover.moveTo(QPoint(900, 600));
        QElapsedTimer t;
        t.start();
        while (m_shown && t.elapsed() < 10000)
            if (m_watch.next(XCB_UNMAP_NOTIFY, 20) == m_shown)
                m_shown.reset();
        return !m_shown;
    }

private:
    X11TestClient m_mover;
    X11MapWatch m_watch;
    std::optional<xcb_window_t> m_shown;
};

} // namespace

class OrlynFirstWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void theFirstWordOfALanguageIsAsFastAsALaterOne_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("later");
        std::function<bool()> taken = shardRows();
        const auto add = [&](const char *name, const QString &line, const QString &first, const QStringList &later) {
            if (taken())
                QTest::newRow(name) << line << first << later;
        };
        // Words other than those the program may read as samples of its own.
        add("French", QStringLiteral("Les enfants mangent des pommes."), QStringLiteral("mangent"),
            QStringList{QStringLiteral("enfants"), QStringLiteral("pommes")});
        add("English", QStringLiteral("The children were reading books."), QStringLiteral("reading"),
            QStringList{QStringLiteral("children"), QStringLiteral("books")});
        add("Japanese", QStringLiteral("駅の前で友達を待っています。"), QStringLiteral("友達"),
            QStringList{QStringLiteral("駅"), QStringLiteral("待って")});
        add("Russian", QStringLiteral("Дети читают новые книги."), QStringLiteral("читают"),
            QStringList{QStringLiteral("новые"), QStringLiteral("книги")});
        add("Polish", QStringLiteral("Dzieci czytają książkę, a kot śpi."), QStringLiteral("czytają"),
            QStringList{QStringLiteral("książkę"), QStringLiteral("kot")});
    }

    void theFirstWordOfALanguageIsAsFastAsALaterOne()
    {
        QFETCH(QString, line);
        QFETCH(QString, first);
        QFETCH(QStringList, later);
        // A second start when the first word was slow: on a busy machine
        // one rest in five comes some tens of milliseconds late, whichever
        // it is. A first word that still pays for its language's tables or
        // its bubble's fonts is slow at every start.
        bool fast = false;
        QString figures;
        for (int start = 0; start < 2 && !fast; ++start) {
            if (start > 0)
                qInfo("the first word was slow, started again: %s", qPrintable(figures.section(u'\n', 0, 0)));
            measure(line, first, later, fast, figures);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(fast, qPrintable(figures));
        qInfo("%s", qPrintable(figures));
    }

private:
    // One start of the program: the first rest on a word of the line's
    // language, then four on others; whether the first came within 50 ms of
    // the later ones' median, and the figures.
    static void measure(const QString &line, const QString &first, const QStringList &later, bool &fast,
                        QString &figures)
    {
        const QString built = BuiltData::folder();
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"));
        OrlynSession s;
        QVariantMap preferences = OrlynSession::everyLanguageRead();
        preferences.insert(QStringLiteral("welcome181"), true);
        // A Chinese line above: the session's first rest, the window's
        // first read, is on a Chinese word, as for most learners.
        const QStringList lines{QStringLiteral("我在图书馆看书。"), line};
        const QString missing = s.startDesktop({40, 40}, lines, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        Rests rests(s.desktop.display());
        QVERIFY(rests.ok());
        QVERIFY(rests.away());
        const QString output = s.startProgram({}, built);
        QVERIFY2(output.isEmpty(), qPrintable(output));
        const qint64 pid = s.orlyn.processId();
        // Its start-up work done: in the last second, its threads ran less
        // than 20 ms, and none was seen running or waiting to run.
        const QDeadlineTimer settleLimit(120000);
        double before = cpuMsOf(pid);
        for (bool settled = false; !settled && !settleLimit.hasExpired();) {
            settled = true;
            for (int sample = 0; sample < 10; ++sample) {
                QTest::qWait(100);
                settled = !runnable(pid) && settled;
            }
            const double now = cpuMsOf(pid);
            settled = settled && now - before < 20;
            before = now;
        }
        QVERIFY2(!settleLimit.hasExpired(), "the program never came to rest after its start");

        // The middle character of a word, a pixel or two aside on each
        // attempt: the very point read before is not read again.
        const auto pointOf = [&](const QString &word, int attempt) {
            const qsizetype at = lines.join(u'\n').lastIndexOf(word) + word.size() / 2;
            return s.text.centreOf(int(at)) + QPointF((attempt % 3 - 1) * 2.0, 0);
        };
        QVERIFY(rests.restOn(pointOf(QStringLiteral("图书馆"), 0)));
        QVERIFY(rests.away());
        const std::optional<double> firstMs = rests.restOn(pointOf(first, 0));
        QVERIFY2(firstMs, s.log().constData());
        QVERIFY(rests.away());
        QList<double> laterMs;
        for (int i = 0; i < 4; ++i) {
            const std::optional<double> ms = rests.restOn(pointOf(later.at(i % later.size()), i / later.size()));
            QVERIFY2(ms, s.log().constData());
            laterMs << *ms;
            QVERIFY(rests.away());
        }
        std::sort(laterMs.begin(), laterMs.end());
        const double median = (laterMs.at(1) + laterMs.at(2)) / 2;
        // The program's own time for each read, in its log.
        QStringList reads;
        const QRegularExpression readLine(QStringLiteral("→ (\\w+:\\S+) · (\\d+) ms"));
        for (auto it = readLine.globalMatch(QString::fromUtf8(s.log())); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            reads << m.captured(1) + u' ' + m.captured(2);
        }
        figures = QStringLiteral("first %1 ms, later %2 ms (read: %3)")
                      .arg(*firstMs, 0, 'f', 0)
                      .arg(median, 0, 'f', 0)
                      .arg(reads.join(QStringLiteral(", ")));
        fast = *firstMs <= median + 50;
        if (!fast)
            figures += u'\n' + QString::fromUtf8(s.log());
        QVERIFY(s.stopProgram());
        s.stop();
    }
};

QTEST_GUILESS_MAIN(OrlynFirstWordsTest)
#include "tst_orlynfirstwords.moc"
