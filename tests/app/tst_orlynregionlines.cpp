#include "orlynsession.h"
#include "regiongestures.h"
#include "sessionshard.h"

#include <QDeadlineTimer>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sched.h>

namespace {

// The lines a user drags over, as another application's window shows them.
const QString kChinese = QStringLiteral("他见多识广，我们今天去北京大学图书馆看书。");
const QString kFrench = QStringLiteral("Nous prenons le café près de la gare avec nos amis.");
const QString kEnglish = QStringLiteral("The children walked to the library after school today.");
const QString kJapanese = QStringLiteral("私は毎日図書館で本を読みます。");

// Whether a text holds kana.
bool hasKana(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x3040 && c.unicode() <= 0x30ff; });
}

// The first processor this process may run on.
int firstProcessor()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &set))
                return cpu;
    return 0;
}

// The Han characters of a text, in order.
QString han(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c.script() == QChar::Script_Han)
            out += c;
    return out;
}

// How alike two texts are, from 0 to 1: twice their longest common
// subsequence over their lengths together. Recognition may miss or change
// a character or two of a line and still have read it.
double likeness(const QString &a, const QString &b)
{
    if (a.isEmpty() && b.isEmpty())
        return 1.0;
    QList<int> previous(b.size() + 1, 0), current(b.size() + 1, 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        for (qsizetype j = 1; j <= b.size(); ++j)
            current[j] = a[i - 1] == b[j - 1] ? previous[j - 1] + 1 : std::max(previous[j], current[j - 1]);
        std::swap(previous, current);
    }
    return 2.0 * previous[b.size()] / double(a.size() + b.size());
}

// The words of a text, in lower case, without punctuation.
QStringList wordsOf(const QString &text)
{
    QStringList words;
    QString word;
    for (const QChar c : text.toLower() + QLatin1Char(' ')) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    return words;
}

// Whether two words differ by at most one letter, changed, missing or
// added.
bool oneLetterApart(const QString &a, const QString &b)
{
    if (std::abs(a.size() - b.size()) > 1)
        return false;
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return a.mid(i + 1) == b.mid(i + 1) || a.mid(i) == b.mid(i + 1) || a.mid(i + 1) == b.mid(i);
}

// Whether `words` from `at` are the line's words, in their order, all of
// them right but for one letter of one word at most.
bool wordsAt(const QStringList &words, qsizetype at, const QStringList &lineWords)
{
    int slips = 0;
    for (qsizetype i = 0; i < lineWords.size(); ++i) {
        if (words.at(at + i) == lineWords.at(i))
            continue;
        if (++slips > 1 || !oneLetterApart(words.at(at + i), lineWords.at(i)))
            return false;
    }
    return true;
}

// Whether one of the texts holds `line`: for Chinese, its Han characters
// at least 90 % alike; else every word of the line, in its order.
// Recognition may change a character of a line and still have read it
// ("watked" for "walked" one time in some hundred at 16 points).
bool holdsLine(const QStringList &texts, const QString &line)
{
    const QString lineHan = han(line);
    const QStringList lineWords = wordsOf(line);
    for (const QString &text : texts) {
        if (!lineHan.isEmpty()) {
            if (likeness(lineHan, han(text)) >= 0.9)
                return true;
            continue;
        }
        const QStringList words = wordsOf(text);
        for (qsizetype at = 0; at + lineWords.size() <= words.size(); ++at)
            if (wordsAt(words, at, lineWords))
                return true;
    }
    return false;
}

// Every text the program shows, as a screen reader reads it.
QStringList shownTexts(const OrlynSession &s)
{
    return s.shownTexts().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The program's windows large enough to be a bubble or a panel, the
// rubber band over the whole screen left out.
QList<QRect> panels(const OrlynSession &s)
{
    QList<QRect> out;
    for (const OrlynSession::Shown &w : s.windows())
        if (w.frame.width() > 60 && w.frame.height() > 40 && w.frame.width() < 1280)
            out << w.frame;
    return out;
}

// The lines the region capture logged since `offset` of the log.
QStringList regionReads(const QByteArray &log, qsizetype offset)
{
    QStringList reads;
    for (const QByteArray &line : log.mid(offset).split('\n'))
        if (const qsizetype at = line.indexOf("zone : lu "); at >= 0)
            reads << QString::fromUtf8(line.mid(at));
    return reads;
}

} // namespace

// A line of Chinese, French or English in a GTK window, read by the region
// capture of the real program on the data the build makes, ten drags in a
// row on one start: the program lives through each, and the panel each
// opens holds the line. With the two languages of a new reader on and with
// six (Thai among them), with and without a window manager, small text and
// large, the line high on the screen and low, and the program held to one
// core. Each capture's passes read the one image at once; none may spoil
// another's, stall another's, nor end the program.
class OrlynRegionLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void tenDragsReadTheLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("six");           // six languages on, else a new reader's two
        QTest::addColumn<bool>("windowManager"); // openbox runs
        QTest::addColumn<int>("pixels");         // the text's height, 0 for the window's own
        QTest::addColumn<int>("windowTop");      // where its window stands
        QTest::addColumn<bool>("oneCore");       // the program held to one processor
        std::function<bool()> taken = shardRows();
        const auto add = [&](const QString &name, const QString &line, bool six, bool windowManager, int pixels,
                             int windowTop, bool oneCore) {
            if (taken())
                QTest::newRow(qPrintable(name)) << line << six << windowManager << pixels << windowTop << oneCore;
        };
        const auto named = [](const char *line, bool six, bool windowManager, const char *more) {
            return QStringLiteral("%1, %2 languages, %3, %4")
                .arg(QLatin1String(line), six ? QStringLiteral("six") : QStringLiteral("two"),
                     windowManager ? QStringLiteral("openbox") : QStringLiteral("no window manager"),
                     QLatin1String(more));
        };
        // Chinese small and large, high and low.
        add(named("Chinese", false, true, "18 px, upper half"), kChinese, false, true, 18, 120, false);
        add(named("Chinese", false, false, "40 px, lower half"), kChinese, false, false, 40, 560, false);
        add(named("Chinese", true, true, "40 px, upper half"), kChinese, true, true, 40, 60, false);
        add(named("Chinese", true, false, "18 px, lower half"), kChinese, true, false, 18, 600, false);
        // French and English at the window's own size, each pair of rows
        // with the line high once and low once.
        for (const auto &[name, line] : {std::pair{"French", kFrench}, std::pair{"English", kEnglish}})
            for (const bool six : {false, true})
                for (const bool windowManager : {true, false}) {
                    const bool high = six != windowManager;
                    add(named(name, six, windowManager, high ? "upper half" : "lower half"), line, six,
                        windowManager, 0, high ? 120 : 560, false);
                }
        add(named("Chinese", false, false, "one core"), kChinese, false, false, 0, 200, true);
        // Japanese with Chinese and Japanese read, the Chinese models misread it
        // surely: it once came back as Chinese look-alikes.
        add(QStringLiteral("Japanese, Chinese and Japanese read, openbox, 28 px"), kJapanese, false, true, 28, 120,
            false);
        add(QStringLiteral("Japanese, six languages, no window manager, 40 px"), kJapanese, true, false, 40, 560,
            false);
    }
    void tenDragsReadTheLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, six);
        QFETCH(bool, windowManager);
        QFETCH(int, pixels);
        QFETCH(int, windowTop);
        QFETCH(bool, oneCore);

        OrlynSession s;
        s.windowManager = windowManager;
        // The languages read as the settings window stores them; none
        // stored for a new reader's two. Translations go nowhere.
        QVariantMap preferences{{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}};
        if (six) {
            for (const char *code : {"zh", "fr", "en", "ja", "ru", "th"})
                preferences.insert(QLatin1String(code) + QStringLiteral("Mode"), qint64(0));
            preferences.insert(QStringLiteral("plMode"), qint64(2));
        } else if (hasKana(line)) {
            // Chinese and Japanese, and nothing else.
            for (const char *code : {"zh", "ja"})
                preferences.insert(QLatin1String(code) + QStringLiteral("Mode"), qint64(0));
            for (const char *code : {"fr", "en", "pl", "ru", "th"})
                preferences.insert(QLatin1String(code) + QStringLiteral("Mode"), qint64(2));
        }
        // A margin as windows have: the drag begins and ends on the window's
        // background, as a user's does.
        QStringList shown{QStringLiteral("--margin=30"), line};
        if (pixels > 0)
            shown.prepend(QStringLiteral("--px=%1").arg(pixels));
        QString why = s.startDesktop(QPoint(60, windowTop), shown, preferences);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QRect lineRect;
        for (qsizetype i = 0; i < line.size(); ++i)
            lineRect = lineRect.united(s.text.chars.value(i).toAlignedRect());
        QVERIFY(!lineRect.isEmpty());

        // The program as a user starts it, on the data the build makes; its
        // panels told to a screen reader.
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        QStringList args;
        if (oneCore) {
            // As on a machine of one core: every thread of the program on
            // the first processor this test may use.
            args = QStringList{QStringLiteral("--cpu-list"), QString::number(firstProcessor()), s.program};
            s.program = QStringLiteral("taskset");
        }
        why = s.startProgram(args, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY2(QTest::qWaitFor([&] { return panels(s).isEmpty(); }, 60000), "a window stays open after the start");

        const auto fail = [&](int drag, const QString &what) {
            s.err += s.orlyn.readAllStandardError();
            return QStringLiteral("capture %1: %2 %3\nlog: %4\nerrors: %5")
                .arg(drag)
                .arg(what, s.ended(), QString::fromUtf8(s.log().right(2000)), QString::fromUtf8(s.err.right(1500)));
        };
        // Each capture starts with the pointer in the other half of the
        // screen, where its panel opens, away from the line.
        const QPoint start(900, lineRect.center().y() < 400 ? 680 : 100);
        QStringList readsSeen;
        for (int drag = 1; drag <= 10; ++drag) {
            const qsizetype logBefore = s.log().size();
            QVERIFY(s.moveTo(start));
            if (!startRegionCapture(s.desktop, s.orlyn, 120000))
                QFAIL(qPrintable(fail(drag, QStringLiteral("no rubber band"))));
            QVERIFY(dragOver(s.desktop, lineRect));
            if (!QTest::qWaitFor([&] { return !regionReads(s.log(), logBefore).isEmpty() || !s.ended().isEmpty(); },
                                 120000)
                || !s.ended().isEmpty())
                QFAIL(qPrintable(fail(drag, QStringLiteral("nothing read"))));
            // The panel holds the line, as a screen reader reads it.
            QStringList texts;
            const bool held = QTest::qWaitFor(
                [&] { return !s.ended().isEmpty() || (!panels(s).isEmpty() && holdsLine(texts = shownTexts(s), line)); },
                30000);
            if (!held || !s.ended().isEmpty())
                QFAIL(qPrintable(fail(drag, QStringLiteral("the panel does not hold the line; it shows «%1»; read: %2")
                                                .arg(texts.join(QStringLiteral("» «")),
                                                     regionReads(s.log(), logBefore).join(QLatin1Char(' '))))));
            // One read for one capture.
            const QStringList reads = regionReads(s.log(), logBefore);
            QCOMPARE(reads.size(), 1);
            if (!readsSeen.contains(reads.first()))
                readsSeen << reads.first();
            // Closed with the close-all hot key before the next capture.
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}));
            if (!QTest::qWaitFor([&] { return panels(s).isEmpty() || !s.ended().isEmpty(); }, 30000)
                || !s.ended().isEmpty())
                QFAIL(qPrintable(fail(drag, QStringLiteral("the close-all key left a panel"))));
        }
        qInfo("%s", qPrintable(readsSeen.join(QStringLiteral("; "))));
        QVERIFY2(s.stopProgram(), qPrintable(fail(10, QStringLiteral("the program did not end well"))));
    }
};

QTEST_GUILESS_MAIN(OrlynRegionLinesTest)
#include "tst_orlynregionlines.moc"
