#include "fakechatserver.h"
#include "orlynsession.h"
#include "sessionshard.h"
#include "xdotoolsession.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <functional>

namespace {

const QString kLine = QStringLiteral("我在图书馆看书。");

// A word of the line: its first character, its length and what the program
// logs when it reads it.
struct Word
{
    int first;
    int length;
    QByteArray read;
};

// The words rested on in turn, the pointer going along the line from one to
// the next while the bubble of the last is open.
const QList<Word> kWords{{0, 1, "\u2192 zh:\u6211"},
                         {2, 3, "\u2192 zh:\u56fe\u4e66\u9986"},
                         {5, 2, "\u2192 zh:\u770b\u4e66"}};

// How long a bubble is watched after it opened: past its last late refit
// but one (3 s), where a wrong idea of its place would move it.
constexpr int kWatchMs = 3300;

QRectF wordRect(const OrlynSession &s, const Word &word)
{
    QRectF r;
    for (int i = word.first; i < word.first + word.length; ++i)
        r = r.united(s.text.chars.value(i));
    return r;
}

QString describe(const OrlynSession &s)
{
    QString out;
    for (const OrlynSession::Shown &w : s.windows())
        out += QStringLiteral("%1,%2 %3x%4 «%5»; ")
                   .arg(w.frame.x())
                   .arg(w.frame.y())
                   .arg(w.frame.width())
                   .arg(w.frame.height())
                   .arg(w.title);
    return out;
}

// The program's windows large enough to be a bubble.
QList<QRect> bubbles(const OrlynSession &s)
{
    QList<QRect> out;
    for (const OrlynSession::Shown &w : s.windows())
        if (w.frame.width() > 60 && w.frame.height() > 40)
            out << w.frame;
    return out;
}

// The bubble shown beside `word`: close to it, never over it; none while
// no bubble or another one shows.
std::optional<QRect> besideTheWord(const OrlynSession &s, const QRectF &word)
{
    const QList<QRect> shown = bubbles(s);
    if (shown.size() != 1)
        return std::nullopt;
    const QRect frame = shown.first();
    const QRect inner = word.adjusted(2, 2, -2, -2).toAlignedRect();
    if (frame.intersects(inner) || !frame.adjusted(-200, -200, 200, 200).contains(word.center().toPoint()))
        return std::nullopt;
    return frame;
}

// A point on screen away from the bubble, from the text's line and from
// the word: (120, 120) when it is all of that, else another corner's.
QPoint awayFrom(const QRect &bubble, const QRectF &word)
{
    const QRect word60 = word.toAlignedRect().adjusted(-90, -70, 90, 70);
    for (const QPoint p : {QPoint(120, 120), QPoint(1160, 120), QPoint(120, 700), QPoint(1160, 700)})
        if (!bubble.adjusted(-20, -20, 20, 20).contains(p) && !word60.contains(p))
            return p;
    return {};
}

const QString kSentenceLine = QStringLiteral("Il pleut. Viens vite !");

// The local model, answering on a thread of its own: the test blocks while
// it reads the screen, and the program's requests must not wait for it.
// Its concept answer is a few lines long, so the panel grows once it comes.
class LocalModel
{
public:
    LocalModel()
    {
        m_thread.start();
        m_side.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_side,
            [this] {
                m_chat = new FakeChatServer;
                m_chat->answer = [](const QString &) {
                    return QStringLiteral("C'est quoi : la pluie qui tombe.\nElle mouille les rues.\n"
                                          "On sort vite avec un parapluie.");
                };
                if (m_chat->listen(0))
                    m_base = m_chat->base();
            },
            Qt::BlockingQueuedConnection);
    }
    ~LocalModel()
    {
        QMetaObject::invokeMethod(&m_side, [this] { delete m_chat; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    // Its address, or none when it could not listen.
    QString base() const { return m_base; }

private:
    QThread m_thread;
    QObject m_side;
    FakeChatServer *m_chat = nullptr;
    QString m_base;
};

// Every text the program shows, as a screen reader reads it.
QString shownTexts(const OrlynSession &s)
{
    return QString::fromUtf8(s.run(QStringLiteral("/usr/bin/python3"),
                                   {QStringLiteral(ORLYN_TEST_DATA "/atspi/accessibletexts.py"),
                                    QString::number(s.orlyn.processId())})
                                 .value_or(QByteArray()));
}

} // namespace

// Wherever the text a user reads sits (the screen's upper half, by each
// corner, by the top edge), with and without a window manager, the bubble
// opens beside its word and stays there while the pointer goes along the
// line from word to word, and a click away from it closes it.
class OrlynBubblePlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void theBubbleStaysBesideEachWord_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<QPoint>("textAt");
        QTest::addColumn<bool>("tall");
        // The text window is 700 x 200, its line at its top; the screen
        // 1280 x 800.
        const QList<std::pair<const char *, QPoint>> places{
            {"upper half", QPoint(300, 150)},    {"top left corner", QPoint(40, 40)},
            {"top right corner", QPoint(540, 40)}, {"bottom left corner", QPoint(40, 560)},
            {"bottom right corner", QPoint(540, 560)}, {"top edge", QPoint(300, 0)}};
        std::function<bool()> taken = shardRows();
        const auto add = [&](const QString &name, bool windowManager, QPoint at, bool tall) {
            if (taken())
                QTest::newRow(qPrintable(name)) << windowManager << at << tall;
        };
        for (const auto &[name, at] : places)
            add(QStringLiteral("openbox, %1").arg(QLatin1String(name)), true, at, false);
        add(QStringLiteral("no window manager, upper half"), false, QPoint(300, 150), false);
        add(QStringLiteral("no window manager, top left corner"), false, QPoint(40, 40), false);
        // A bubble at least 60 % of the screen high (the user's smallest
        // height) over a line in the middle: taller than the room under the
        // line and over it.
        add(QStringLiteral("openbox, tall, mid-height"), true, QPoint(300, 330), true);
        add(QStringLiteral("no window manager, tall, mid-height"), false, QPoint(300, 330), true);
    }

    void theBubbleStaysBesideEachWord()
    {
        QFETCH(bool, windowManager);
        QFETCH(QPoint, textAt);
        QFETCH(bool, tall);
        OrlynSession s;
        s.windowManager = windowManager;
        QVariantMap preferences{{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}};
        if (tall)
            preferences.insert(QStringLiteral("minHeightPct"), 0.6);
        QString why = s.startDesktop(textAt, {kLine}, preferences);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        why = s.startProgram();
        QVERIFY2(why.isEmpty(), qPrintable(why));

        // Eight rests, the pointer going from word to word along the line;
        // after every second one a click away from the bubble closes it, and
        // the next rest opens it again.
        QPointF at = s.text.centreOf(0) + QPointF(-40, 1);
        QVERIFY(s.moveTo(at));
        for (int round = 0; round < 8; ++round) {
            const Word &word = kWords.at(round % kWords.size());
            const QRectF rect = wordRect(s, word);
            const QPointF target = s.text.centreOf(word.first) + QPointF(2, 1);
            const qsizetype readsBefore = s.log().count(word.read);
            QVERIFY(s.glide(at, target));
            at = target;
            // The first rests may come before the text window answers: the
            // pointer leaves the word and comes back until it is read.
            std::optional<QRect> frame;
            for (int attempt = 0; attempt < 4 && !frame; ++attempt) {
                if (attempt > 0) {
                    QVERIFY(s.glide(at, at + QPointF(0, 60)));
                    QVERIFY(s.glide(at + QPointF(0, 60), at));
                }
                QTest::qWaitFor(
                    [&] {
                        return s.log().count(word.read) > readsBefore && (frame = besideTheWord(s, rect)).has_value();
                    },
                    20000);
            }
            QVERIFY2(frame, qPrintable(QStringLiteral("round %1: no bubble beside %2,%3 %4x%5 alone: %6\n%7")
                                           .arg(round)
                                           .arg(rect.x())
                                           .arg(rect.y())
                                           .arg(rect.width())
                                           .arg(rect.height())
                                           .arg(describe(s), QString::fromUtf8(s.log().right(3000)))));
            // It stays beside the word while the pointer rests there.
            QElapsedTimer watched;
            watched.start();
            while (watched.elapsed() < kWatchMs) {
                const std::optional<QRect> still = besideTheWord(s, rect);
                QVERIFY2(still, qPrintable(QStringLiteral("round %1: the bubble left the word's side after %2 ms: %3\n%4")
                                               .arg(round)
                                               .arg(watched.elapsed())
                                               .arg(describe(s), QString::fromUtf8(s.log().right(3000)))));
                frame = still;
                QTest::qWait(100);
            }
            if (round % 2 == 0)
                continue;
            // A click elsewhere on the screen, as a hand gives it there.
            const QPoint away = awayFrom(*frame, rect);
            QVERIFY(!away.isNull());
            QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(away.x()), QString::number(away.y()),
                               QStringLiteral("click"), QStringLiteral("1")}));
            QVERIFY2(QTest::qWaitFor([&] { return bubbles(s).isEmpty(); }, 10000),
                     qPrintable(QStringLiteral("round %1: a click at %2,%3 left the bubble open: %4")
                                    .arg(round)
                                    .arg(away.x())
                                    .arg(away.y())
                                    .arg(describe(s))));
            at = away;
        }
    }

    // English and French entries of the data the build makes, whose
    // definitions lay out after the bubble first shows and grow it: near the
    // screen's bottom, where the bubble has no room under its line, and
    // mid-screen, with and without a window manager. The
    // bubble stays off its line (the word and the words after it) from the
    // rest until past its last late refit.
    void aGrowingBubbleLeavesItsLineReadable_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<QPoint>("textAt");
        QTest::addColumn<int>("linesBefore"); // lines over the one read
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QByteArray>("read");
        struct Entry
        {
            const char *name;
            QString line;
            QString word;
            QByteArray read;
        };
        const QList<Entry> entries{
            {"Children", QStringLiteral("Children play in the park after school."), QStringLiteral("Children"),
             "\u2192 en:"},
            {"prendre", QStringLiteral("Il faut prendre le train de midi."), QStringLiteral("prendre"),
             "\u2192 fr:"},
            {"a long French verb", QStringLiteral("Nous réfléchissions longtemps à la question."),
             QStringLiteral("réfléchissions"), "\u2192 fr:"}};
        struct Place
        {
            const char *name;
            QPoint at;
            int linesBefore;
        };
        // The text window is at least 200 high, and a window manager keeps
        // it on the screen: lines over the one read bring it down in it.
        const QList<Place> places{{"by the screen's bottom", QPoint(300, 600), 4},
                                  {"a little over the screen's bottom", QPoint(300, 600), 2},
                                  {"mid-screen", QPoint(300, 280), 4}};
        std::function<bool()> taken = shardRows();
        for (const bool windowManager : {true, false})
            for (const Place &place : places)
                for (const Entry &entry : entries)
                    if (taken())
                        QTest::addRow("%s, %s, %s", windowManager ? "openbox" : "no window manager", place.name,
                                      entry.name)
                            << windowManager << place.at << place.linesBefore << entry.line << entry.word
                            << entry.read;
    }

    void aGrowingBubbleLeavesItsLineReadable()
    {
        QFETCH(bool, windowManager);
        QFETCH(QPoint, textAt);
        QFETCH(int, linesBefore);
        QFETCH(QString, line);
        QFETCH(QString, word);
        QFETCH(QByteArray, read);
        const QString built = QStringLiteral(ORLYN_BUILT_DATA);
        if (!QFileInfo::exists(built + QStringLiteral("/fr-dict.tsv")))
            QSKIP("the built data is needed (scripts/build-data.sh)");
        OrlynSession s;
        s.windowManager = windowManager;
        const QStringList lines = QStringList(linesBefore, QStringLiteral("Une ligne avant.")) << line;
        QString why = s.startDesktop(textAt, lines,
                                     {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                      {QStringLiteral("frMode"), qint64(0)},
                                      {QStringLiteral("enMode"), qint64(0)}});
        QVERIFY2(why.isEmpty(), qPrintable(why));
        why = s.startProgram({}, built);
        QVERIFY2(why.isEmpty(), qPrintable(why));

        // The line and the word in it, as the text window draws them.
        const int first = int(lines.join(QLatin1Char('\n')).size() - line.size());
        const auto span = [&](int from, int count) {
            QRectF r;
            for (int i = from; i < from + count; ++i)
                r = r.united(s.text.chars.value(first + i));
            return r;
        };
        const QRectF lineRect = span(0, int(line.size()));
        const int at = int(line.indexOf(word));
        const QRectF wordRect = span(at, int(word.size()));
        const QPointF target = s.text.centreOf(first + at + 2) + QPointF(0, 1);
        const auto fail = [&](const QString &what) {
            return QStringLiteral("%1; the line at %2,%3 %4x%5: %6\n%7")
                .arg(what)
                .arg(lineRect.x())
                .arg(lineRect.y())
                .arg(lineRect.width())
                .arg(lineRect.height())
                .arg(describe(s), QString::fromUtf8(s.log().right(3000)));
        };
        // The bubbles by the word (the start's notice shows by the screen's
        // top for some seconds).
        const auto byTheWord = [&] {
            QList<QRect> out;
            for (const QRect &frame : bubbles(s))
                if (frame.adjusted(-200, -200, 200, 200).contains(wordRect.center().toPoint()))
                    out << frame;
            return out;
        };
        // One bubble by the word, off the line.
        const QRect inner = lineRect.adjusted(2, 2, -2, -2).toAlignedRect();
        const auto offTheLine = [&] {
            const QList<QRect> shown = byTheWord();
            return shown.size() == 1 && !shown.first().intersects(inner);
        };

        // Rests until the word is read, the pointer coming along the line
        // from left of its window, leaving and coming back while the text
        // window is not yet on the accessibility bus.
        const QPointF from(textAt.x() - 40, target.y());
        QVERIFY(s.moveTo(from));
        bool shown = false;
        for (int attempt = 0; attempt < 6 && !shown; ++attempt) {
            QVERIFY(s.glide(from, target));
            shown = QTest::qWaitFor([&] { return s.log().contains(read) && !byTheWord().isEmpty(); }, 15000);
            if (!shown)
                QVERIFY(s.glide(target, from));
        }
        QVERIFY2(shown, qPrintable(fail(QStringLiteral("no bubble for %1").arg(word))));
        // From its first showing to past its last late refit (6 s).
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < 6800) {
            if (!offTheLine())
                QFAIL(qPrintable(fail(QStringLiteral("%1 ms after it showed, the bubble is not beside the word "
                                                     "off its line")
                                          .arg(watched.elapsed()))));
            QTest::qWait(100);
        }
        QVERIFY(s.ended().isEmpty());
    }

    // The sentence panel opened from the chip of a sentence selected in
    // another application's window, by the screen's top corners and in its
    // upper half: a click on its « C'est quoi ? » tab, the local model's
    // answer growing it, leaves it beside its sentence, never at the screen's
    // corner, with and without a window manager, at each of five openings,
    // the later ones in the window the closed panel left.
    void theSentencePanelStaysBesideItsText_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<QPoint>("textAt");
        std::function<bool()> taken = shardRows();
        const auto add = [&](const char *name, bool windowManager, QPoint at) {
            if (taken())
                QTest::newRow(name) << windowManager << at;
        };
        add("sentence, openbox, upper half", true, QPoint(300, 150));
        add("sentence, openbox, top left corner", true, QPoint(40, 40));
        add("sentence, openbox, top right corner", true, QPoint(540, 40));
        add("sentence, no window manager, upper half", false, QPoint(300, 150));
        add("sentence, no window manager, top left corner", false, QPoint(40, 40));
    }

    void theSentencePanelStaysBesideItsText()
    {
        QFETCH(bool, windowManager);
        QFETCH(QPoint, textAt);
        LocalModel model;
        QVERIFY(!model.base().isEmpty());
        OrlynSession s;
        s.windowManager = windowManager;
        // A rest delay of an hour: only the selection opens a panel here.
        QString why = s.startDesktop(textAt, {kSentenceLine},
                                     {{QStringLiteral("delay"), 3600.0},
                                      {QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                      {QStringLiteral("localModelServer"), model.base()},
                                      {QStringLiteral("aiProvider"), qint64(0)}});
        QVERIFY2(why.isEmpty(), qPrintable(why));
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        why = s.startProgram();
        QVERIFY2(why.isEmpty(), qPrintable(why));

        QRectF line;
        for (int i = 0; i < kSentenceLine.size(); ++i)
            line = line.united(s.text.chars.value(i));
        // What the screen showed and the program logged, for a failure.
        const auto fail = [&](int round, const QString &what) {
            return QStringLiteral("opening %1: %2: %3\n%4")
                .arg(round)
                .arg(what, describe(s), QString::fromUtf8(s.log().right(3000)));
        };
        for (int round = 0; round < 5; ++round) {
            // The sentence selected by a drag along it, then its chip clicked.
            const QPointF from(line.left() + 1, line.center().y());
            const QPointF end(line.right() + 30, line.center().y());
            QVERIFY(s.moveTo(from));
            QVERIFY(s.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
            for (int i = 1; i <= 8; ++i)
                QVERIFY(s.moveTo(from + (end - from) * (i / 8.0)));
            QVERIFY(s.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
            std::optional<QRect> chip;
            if (!QTest::qWaitFor(
                    [&] {
                        for (const OrlynSession::Shown &w : s.windows())
                            if (w.frame.width() <= 32 && w.frame.height() <= 32
                                && w.frame.adjusted(-40, -40, 40, 40).contains(end.toPoint()))
                                return (chip = w.frame).has_value();
                        return false;
                    },
                    30000))
                QFAIL(qPrintable(fail(round, QStringLiteral("no chip by the selection"))));
            QVERIFY(s.moveTo(chip->center()));
            QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
            std::optional<QRect> frame;
            if (!QTest::qWaitFor([&] { return (frame = besideTheWord(s, line)).has_value(); }, 30000))
                QFAIL(qPrintable(fail(round, QStringLiteral("no panel beside the sentence"))));

            // Its tab clicked where a screen reader places it, as a hand
            // clicks it: inside the panel the window system shows.
            std::optional<QRect> tab;
            if (!QTest::qWaitFor(
                    [&] {
                        if (const auto place = s.placeNamed(QStringLiteral("C'est quoi ?")))
                            tab = place->frame;
                        return tab.has_value();
                    },
                    30000))
                QFAIL(qPrintable(fail(round, QStringLiteral("no « C'est quoi ? » tab"))));
            frame = besideTheWord(s, line);
            if (!frame || !frame->contains(tab->center()))
                QFAIL(qPrintable(fail(round, QStringLiteral("the tab is told at %1,%2, out of the panel")
                                                 .arg(tab->center().x())
                                                 .arg(tab->center().y()))));
            QVERIFY(s.moveTo(tab->center()));
            QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
            QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                               QStringLiteral("0")}));
            // Beside its sentence, never at the screen's corner, until the
            // answer shows and past the panel's late refits after it.
            QElapsedTimer watched;
            watched.start();
            qint64 answeredAt = -1;
            while (answeredAt < 0 || watched.elapsed() < answeredAt + kWatchMs) {
                frame = besideTheWord(s, line);
                if (!frame || frame->topLeft() == QPoint(0, 0))
                    QFAIL(qPrintable(fail(round, QStringLiteral("the panel left its sentence %1 ms after the click")
                                                     .arg(watched.elapsed()))));
                if (answeredAt < 0 && shownTexts(s).contains(QStringLiteral("la pluie qui tombe")))
                    answeredAt = watched.elapsed();
                if (answeredAt < 0 && watched.elapsed() > 60000)
                    QFAIL(qPrintable(fail(round, QStringLiteral("no answer: ") + shownTexts(s))));
                QTest::qWait(100);
            }
            // Closed with the close-all hot key before the next opening.
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}));
            if (!QTest::qWaitFor([&] { return bubbles(s).isEmpty(); }, 30000))
                QFAIL(qPrintable(fail(round, QStringLiteral("the close-all key left a panel"))));
        }
    }
};

QTEST_GUILESS_MAIN(OrlynBubblePlaceTest)
#include "tst_orlynbubbleplace.moc"
