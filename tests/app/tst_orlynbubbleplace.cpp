#include "orlynsession.h"
#include "xdotoolsession.h"

#include <QElapsedTimer>
#include <QTest>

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
        // Each row is a session of about a minute: the rows are spread over
        // the runs ctest starts side by side ("k/n": this run takes every
        // n-th row from the k-th; unset, all of them).
        const QList<QByteArray> shard = qgetenv("ORLYN_TEST_SHARD").split('/');
        const int shardCount = shard.size() == 2 ? std::max(1, shard[1].toInt()) : 1;
        const int shardIndex = shard.size() == 2 ? shard[0].toInt() : 0;
        int row = 0;
        const auto add = [&](const QString &name, bool windowManager, QPoint at, bool tall) {
            if (row++ % shardCount == shardIndex)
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
};

QTEST_GUILESS_MAIN(OrlynBubblePlaceTest)
#include "tst_orlynbubbleplace.moc"
