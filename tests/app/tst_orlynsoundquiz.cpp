// The sound quiz in the real program, on the data the build makes, as a
// learner comes to it: Chinese characters read in another program's window
// and kept with the keep key, the review page opened with the `orlyn
// --review` command, the meaning of each answered and graded (« Le son »
// asks only the words right in the meaning), then « Le son »: its options
// are characters of the dictionary, each beside a word that reads it as the
// option does, and the answer's grade reaches the kept words' file.
#include "builtdata.h"
#include "cedict.h"
#include "keepkey.h"
#include "orlynsession.h"
#include "pinyin.h"
#include "savedword.h"
#include "shownentry.h"
#include "wordswindowsession.h"

#include <QRegularExpression>
#include <climits>
#include <QTest>

namespace {

// A character kept from its sentence, and where it stands in the line.
struct KeptCharacter
{
    QString character;
    QString sentence;
    int at = 0;
};

// Four everyday characters that their sentences read alone, on one line.
QList<KeptCharacter> keptCharacters(const QString &line)
{
    QList<KeptCharacter> out;
    for (const auto &[character, sentence] : QList<std::pair<const char *, const char *>>{
             {"水", "我每天喝水。"}, {"长", "我的头发很长。"}, {"匹", "一匹马在跑。"}, {"张", "请给我一张纸。"}}) {
        KeptCharacter k{QString::fromUtf8(character), QString::fromUtf8(sentence)};
        k.at = int(line.indexOf(k.sentence) + k.sentence.indexOf(k.character));
        out << k;
    }
    return out;
}

// One answer tile of the question shown, as a screen reader reads it: its
// number (the key that answers it), the option, the word shown with it and,
// once answered, the line that tells its reading.
struct Tile
{
    int number = 0;
    QString text;
    QString hint;
    QString why;
};

bool allHan(const QString &s)
{
    const QList<uint> points = s.toUcs4();
    return !points.isEmpty() && std::all_of(points.cbegin(), points.cend(), [](uint p) {
        return QChar::script(p) == QChar::Script_Han;
    });
}

// The tiles of the question shown: each tile's number heads its column, and
// what lies under it down to the next tile's column is that tile's.
QList<Tile> tilesShown(const OrlynSession &s)
{
    const QList<OrlynSession::Place> places = s.places();
    for (const OrlynSession::Place &one : places) {
        if (one.name != u"1")
            continue;
        QList<QRect> badges{one.frame};
        for (int n = 2; n <= 4; ++n)
            for (const OrlynSession::Place &p : places)
                if (p.name == QString::number(n) && qAbs(p.frame.y() - one.frame.y()) <= 4
                    && p.frame.x() > badges.last().x())
                    badges << p.frame;
        if (badges.size() != 4)
            continue;
        QList<Tile> tiles;
        const int step = badges.at(1).x() - badges.at(0).x();
        for (int i = 0; i < 4; ++i) {
            Tile t;
            t.number = i + 1;
            const int left = badges.at(i).x() - 8;
            const int right = left + step;
            // The tile's own reading line is the first such line under its
            // number; the verdict under the tiles says "✓ Bravo !" too.
            int whyAt = INT_MAX;
            for (const OrlynSession::Place &p : places) {
                const QPoint c = p.frame.center();
                if (c.x() < left || c.x() >= right || c.y() <= badges.at(i).bottom()
                    || c.y() > badges.at(i).bottom() + 200)
                    continue;
                if (allHan(p.name) && p.name.toUcs4().size() == 1) {
                    t.text = p.name;
                } else if (allHan(p.name)) {
                    t.hint = p.name;
                } else if ((p.name.contains(QStringLiteral(" · ")) || p.name.startsWith(QStringLiteral("✓ ")))
                           && c.y() < whyAt) {
                    t.why = p.name;
                    whyAt = c.y();
                }
            }
            tiles << t;
        }
        return tiles;
    }
    return {};
}

QString described(const QList<Tile> &tiles)
{
    QStringList out;
    for (const Tile &t : tiles)
        out << QStringLiteral("%1: %2 (%3) %4").arg(t.number).arg(t.text, t.hint, t.why);
    return out.join(QStringLiteral(" | "));
}

// The kept character whose sentence the question shows with `blank` in
// its place, once the question shows; none after `limitMs`. A series asks
// a word once: the question after `previous` asks another, and the one
// still shown, answered and graded, is not yet the next.
std::optional<KeptCharacter> askedCharacter(const OrlynSession &s, const QList<KeptCharacter> &kept,
                                            const QString &blank, int limitMs, const QString &previous = {})
{
    std::optional<KeptCharacter> asked;
    QTest::qWaitFor(
        [&] {
            const QString shown = s.shownTexts();
            for (const KeptCharacter &k : kept)
                if (k.character != previous && shown.contains(QString(k.sentence).replace(k.character, blank)))
                    asked = k;
            return asked.has_value();
        },
        limitMs);
    return asked;
}

// The tile of `character` among the question's tiles, once they show.
std::optional<Tile> tileOf(const OrlynSession &s, const QString &character, QList<Tile> &tiles)
{
    std::optional<Tile> found;
    QTest::qWaitFor(
        [&] {
            tiles = tilesShown(s);
            for (const Tile &t : std::as_const(tiles))
                if (t.text == character)
                    found = t;
            return found.has_value();
        },
        30000);
    return found;
}

// The record of `word` in the kept words' file.
std::optional<SavedWord> keptRecord(const QString &path, const QString &word)
{
    const std::optional<QList<SavedWord>> words = SavedWordFile::decode(KeepKey::readAll(path));
    if (words)
        for (const SavedWord &w : *words)
            if (w.word == word)
                return w;
    return std::nullopt;
}

// The number of questions the series the log tells after `from` holds,
// once it holds one at least; 0 when none came.
int seriesAfter(const OrlynSession &s, qsizetype from, int mode)
{
    const QRegularExpression series(QStringLiteral("Quiz: mode %1, ([1-9][0-9]*) questions").arg(mode));
    QRegularExpressionMatch m;
    QTest::qWaitFor([&] { return (m = series.match(QString::fromUtf8(s.log().mid(from)))).hasMatch(); },
                    HeadlessDesktop::kStartLimitMs);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

class OrlynSoundQuizTest : public QObject
{
    Q_OBJECT

    CEDict dict;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"), QStringLiteral("unihan.tsv"), QStringLiteral("wordfreq.tsv"));
        dict.load(BuiltData::path(QStringLiteral("cedict.txt")), BuiltData::path(QStringLiteral("unihan.tsv")),
                  BuiltData::path(QStringLiteral("wordfreq.tsv")));
        QVERIFY(dict.loaded());
    }

    void aKeptCharacterIsHeardAmongCharactersThatSoundAlike()
    {
        OrlynSession s;
        const QString line = QStringLiteral("我每天喝水。我的头发很长。一匹马在跑。请给我一张纸。");
        const QList<KeptCharacter> kept = keptCharacters(line);
        // The sentence shown with the sound question, as the quiz's options
        // let a learner choose: the test, which hears nothing, knows the
        // character asked by it.
        const QString missing = s.startDesktop(QPoint(40, 40), {line},
                                               {{QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")},
                                                {QStringLiteral("quizSoundContext"), true}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString started = s.startProgram({}, BuiltData::folder());
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");

        // Each character read in the window and kept with the keep key.
        for (const KeptCharacter &k : kept) {
            QVERIFY2(s.restOnce(s.text.centreOf(k.at), "→ zh:" + k.character.toUtf8(), HeadlessDesktop::kStartLimitMs),
                     s.log().right(2000).constData());
            QVERIFY2(QTest::qWaitFor([&] { return !s.windows().isEmpty(); }, 30000), "no bubble");
            KeepKey::press(s, "\"" + k.character.toUtf8() + "\"", words);
            if (QTest::currentTestFailed())
                return;
            // The bubble closed, the pointer away from the line, before the
            // next character.
            QVERIFY(s.moveTo(QPointF(1200, 700)));
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}));
            QVERIFY2(QTest::qWaitFor([&] { return s.windows().isEmpty(); }, 60000), qPrintable(s.describeWindows()));
        }

        // The review page, asked of the running program as the desktop's
        // entry asks it.
        qsizetype from = s.log().size();
        QProcess review;
        review.setProcessEnvironment(s.orlyn.processEnvironment());
        review.start(s.program, {QStringLiteral("--review")});
        QVERIFY(review.waitForFinished(60000));
        QCOMPARE(review.exitCode(), 0);
        const int meanings = seriesAfter(s, from, 2);
        QVERIFY2(meanings > 0, s.log().right(2000).constData());
        QVERIFY(WordsWindowSession::focus(s));

        // « Le sens »: each character chosen for its meaning, in its
        // sentence, and graded « Bien ».
        QString previous;
        for (int q = 1; q <= meanings; ++q) {
            const std::optional<KeptCharacter> asked =
                askedCharacter(s, kept, QStringLiteral("＿＿"), 30000, previous);
            QVERIFY2(asked, qPrintable(s.shownTexts()));
            previous = asked->character;
            QList<Tile> tiles;
            const std::optional<Tile> right = tileOf(s, asked->character, tiles);
            QVERIFY2(right, qPrintable(asked->character + QStringLiteral(" among ") + described(tiles)));
            QVERIFY(s.xdotool({QStringLiteral("key"), QString::number(right->number)}));
            const QByteArray answered = QStringLiteral("Quiz: answered %1 to question %2").arg(right->number - 1).arg(q).toUtf8();
            QVERIFY2(QTest::qWaitFor([&] { return s.log().mid(from).contains(answered); }, 30000),
                     s.log().right(1500).constData());
            const QByteArray graded = "Quiz: graded " + asked->character.toUtf8() + " 4";
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("b")}));
            QVERIFY2(QTest::qWaitFor([&] { return s.log().mid(from).contains(graded); }, 30000),
                     s.log().right(1500).constData());
        }

        // « Le son », chosen on the review page's bar.
        from = s.log().size();
        const std::optional<QRect> soundTab = s.stillPlaceNamed(QStringLiteral("🔊 Le son"));
        QVERIFY2(soundTab, qPrintable(s.shownTexts()));
        QVERIFY(s.moveTo(soundTab->center()));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY2(seriesAfter(s, from, 1) > 0, s.log().right(2000).constData());
        QVERIFY(WordsWindowSession::focus(s));

        // The character asked, among three that sound almost the same: each a
        // character of the built dictionary, which the fonts draw, beside a
        // word that holds it.
        const std::optional<KeptCharacter> asked = askedCharacter(s, kept, QStringLiteral("＿"), 30000);
        QVERIFY2(asked, qPrintable(s.shownTexts()));
        QList<Tile> tiles;
        const std::optional<Tile> right = tileOf(s, asked->character, tiles);
        QVERIFY2(right, qPrintable(asked->character + QStringLiteral(" among ") + described(tiles)));
        int hints = 0;
        for (const Tile &t : std::as_const(tiles)) {
            const QList<uint> points = t.text.toUcs4();
            QVERIFY2(points.size() == 1 && points.first() >= 0x4E00 && points.first() <= 0x9FFF,
                     qPrintable(described(tiles)));
            QVERIFY2(!dict.lookup(t.text).isEmpty(), qPrintable(described(tiles)));
            if (t.hint.isEmpty())
                continue;
            ++hints;
            QVERIFY2(t.hint.contains(t.text), qPrintable(described(tiles)));
        }
        QVERIFY2(hints > 0, qPrintable(described(tiles)));

        // Answered: each tile tells its reading, which the word beside it
        // reads at its character as that word's bubble shows it, and no
        // other option reads as the character asked.
        QVERIFY(s.xdotool({QStringLiteral("key"), QString::number(right->number)}));
        QVERIFY2(QTest::qWaitFor(
                     [&] { return s.log().mid(from).contains(QStringLiteral("Quiz: answered %1 to question 1")
                                                                .arg(right->number - 1).toUtf8()); },
                     30000),
                 s.log().right(1500).constData());
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         tiles = tilesShown(s);
                         return tiles.size() == 4 && std::all_of(tiles.cbegin(), tiles.cend(), [](const Tile &t) {
                                    return !t.why.isEmpty();
                                });
                     },
                     30000),
                 qPrintable(described(tiles)));
        QString heard;
        for (const Tile &t : std::as_const(tiles))
            if (t.text == asked->character)
                heard = QString(t.why).remove(QStringLiteral("✓ ")).section(QStringLiteral(" · "), 0, 0);
        QVERIFY2(!heard.isEmpty(), qPrintable(described(tiles)));
        for (const Tile &t : std::as_const(tiles)) {
            const QString reading = QString(t.why).remove(QStringLiteral("✓ ")).section(QStringLiteral(" · "), 0, 0);
            if (t.text != asked->character)
                QVERIFY2(reading != heard, qPrintable(described(tiles)));
            if (t.hint.isEmpty())
                continue;
            const qsizetype at = t.hint.indexOf(t.text);
            const std::optional<ShownEntry::Shown> shown = ShownEntry::of(t.hint, dict.lookup(t.hint));
            const QStringList syllables = shown ? shown->entry.pinyin.split(u' ', Qt::SkipEmptyParts) : QStringList();
            QVERIFY2(at >= 0 && at < syllables.size() && Pinyin::marked(syllables.at(at)) == reading,
                     qPrintable(t.hint + u' ' + syllables.join(u' ') + QStringLiteral(" beside ") + described(tiles)));
        }
        QVERIFY2(s.shownTexts().contains(QStringLiteral("✓ Bravo !")), qPrintable(s.shownTexts()));

        // Graded, the answer reaches the kept words' file.
        const std::optional<SavedWord> before = keptRecord(words, asked->character);
        QVERIFY(before);
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("b")}));
        const QByteArray graded = "Quiz: graded " + asked->character.toUtf8() + " 4";
        QVERIFY2(QTest::qWaitFor([&] { return s.log().mid(from).contains(graded); }, 30000),
                 s.log().right(1500).constData());
        std::optional<SavedWord> after;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         after = keptRecord(words, asked->character);
                         return after && after->reviews.value_or(0) > before->reviews.value_or(0);
                     },
                     30000),
                 KeepKey::readAll(words).constData());
        QCOMPARE(after->confidence, std::optional<qint64>(4));
        QVERIFY(s.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynSoundQuizTest)
#include "tst_orlynsoundquiz.moc"
