/*
 * Checks the tab-separated word lists behind WikiDict: exact lookup, longest match at the start of
 * a text, the index of readings behind prepare, the ordering of vulgar glosses and the choice of
 * list for a language. Most tests write a small sorted list, open a WikiDict on it and compare the
 * answers; others use a fixture, built data or the static helpers alone. A second theme is how a
 * list is held: mapped or read into memory, asked by several threads at once, or with its file
 * replaced, emptied or cut short underneath it.
 */
#include "builtdata.h"
#include "datafiles.h"
#include "debuglog.h"
#include "wikidict.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

// Lets an Entry travel through the data tables as a column type.
Q_DECLARE_METATYPE(WikiDict::Entry)

namespace {

const QString kFixtures = QStringLiteral(ORLYN_TEST_DATA "/dictionaries/wordlists");

// Writes the lines sorted by their bytes, as the data step does.
QString writeListAt(const QString &path, QList<QByteArray> lines, bool finalNewline = true)
{
    // QByteArray compares as unsigned bytes, and the tab sorts before every letter and digit, so a
    // word comes right before its longer forms: chat before chatte, w1 before w10.
    std::sort(lines.begin(), lines.end());
    QByteArray bytes = lines.join('\n');
    // An empty list stays a file of zero bytes; a line feed alone would make it a file with one
    // empty line.
    if (finalNewline && !lines.isEmpty())
        bytes += '\n';
    QFile f(path);
    // QVERIFY cannot be used in a function that returns a value, so a failed write ends the whole
    // run. The destructor of the QFile flushes and closes it on return, so the caller can open the
    // path at once.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The file goes away with the caller's QTemporaryDir, so the directory has to outlive whatever
// still needs the path.
QString writeList(const QTemporaryDir &dir, const QString &name, QList<QByteArray> lines, bool finalNewline = true)
{
    return writeListAt(dir.filePath(name), std::move(lines), finalNewline);
}

// The folder installed lists are mapped from, beside the test binary. It is
// made and left in place: the plain and sanitizer builds of this test share
// it and run side by side, and one taking it away would pull it from under
// another's write.
QString madeInstalledFolder()
{
    const QString installed = DataFiles::installedFolder();
    // mkpath also succeeds when the folder is already there. An empty result means there is no
    // usable folder, and callers check for it before they build a path.
    return !installed.isEmpty() && QDir().mkpath(installed) ? installed : QString();
}

// The fields of a line are word, IPA, reading, tag and senses. Sense groups are parted by a
// pilcrow between blanks, the part of speech stands before a bar, and glosses are parted by a
// semicolon between blanks. The odd lines feed the edge cases of lookup_data.
QList<QByteArray> sampleLines()
{
    // The literals are split after \x83 because a hex escape takes in every hex digit that
    // follows, and the a of the IPA would become part of it.
    return {
        "chat\t\xca\x83" "a\t\t\tnoun|cat",
        "chatte\t\xca\x83" "at\t\tf\tnoun|she-cat",
        "Paris\tpa\xca\x81i\t\t\tproper noun|Paris",
        "caf\xc3\xa9\tkafe\t\tm\tnoun|coffee ; caf\xc3\xa9",
        "quatre\tkatr\t\t",
        "vide\tvid\t\t\t",
        "groupes\t\t\t\t|x \xc2\xb6 n| \xc2\xb6 nobar \xc2\xb6 n|a|b \xc2\xb6  \xc2\xb6 ||verb|go",
        "plus\tplys\tr\tt\tadverb|more\textra field",
        "gros\t\t\t\tnoun|fuck ; big thing",
    };
}

} // namespace

// Apart from forLanguage, which asks for shared instances, each test that needs a list opens its
// own WikiDict, so what one test loads does not carry over to the next.
class WikiDictTest : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void lineEnds_data();
    void lineEnds();
    void carriageReturnStaysInField();
    void missingFileIsEmptyForGood();
    void rewrittenFileKeepsAnswering();
    void concurrentFirstLookups();
    void readingsAskedOnThreadsOfMixedPriorities();
    void vulgarGloss_data();
    void vulgarGloss();
    void demoteVulgar_data();
    void demoteVulgar();
    void readingKey_data();
    void readingKey();
    void prepare_data();
    void prepare();
    void prepareWithEmptyKeyBuildsIndex();
    void readingOfOnlyAByteOrderMark();
    void listsMappedWhereReplacedWhole_data();
    void listsMappedWhereReplacedWhole();
    void aMappedListKeepsAnsweringWhenReplaced();
    void aMappedListCutShortAnswersNothing();
    void aMappedListAnswersAsAReadOne_data();
    void aMappedListAnswersAsAReadOne();
    void longestMatch_data();
    void longestMatch();
    void forLanguage_data();
    void forLanguage();
};

void WikiDictTest::lookup_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("found");
    QTest::addColumn<WikiDict::Entry>("entry");

    using S = WikiDict::Sense;
    QTest::addRow("exact word") << "chat" << true << WikiDict::Entry{u"ʃa"_qs, {}, {}, {S{"noun", "cat"}}};
    QTest::addRow("longer headword beside its prefix")
        << "chatte" << true << WikiDict::Entry{u"ʃat"_qs, {}, "f", {S{"noun", "she-cat"}}};
    // The bytes of cha begin two lines, yet a headword has to match up to its tab.
    QTest::addRow("prefix of both is no headword") << "cha" << false << WikiDict::Entry{};
    QTest::addRow("capitalised form of a lowercase word") << "Chat" << false << WikiDict::Entry{};
    QTest::addRow("lowercase form of a capitalised word") << "paris" << false << WikiDict::Entry{};
    QTest::addRow("capitalised word") << "Paris" << true
                                      << WikiDict::Entry{u"paʁi"_qs, {}, {}, {S{"proper noun", "Paris"}}};
    QTest::addRow("precomposed accent") << u"caf\u00e9"_qs << true
                                        << WikiDict::Entry{"kafe", {}, "m", {S{"noun", u"coffee ; caf\u00e9"_qs}}};
    // Words are compared as they are encoded: e with a combining accent is not folded into the
    // single character the list holds.
    QTest::addRow("combining accent matches no precomposed headword")
        << u"cafe\u0301"_qs << false << WikiDict::Entry{};
    // The line for quatre stops after its fourth field, so it yields no entry. The line for vide
    // has one tab more, hence an empty fifth field, and does.
    QTest::addRow("four fields") << "quatre" << false << WikiDict::Entry{};
    QTest::addRow("empty senses field") << "vide" << true << WikiDict::Entry{"vid", {}, {}, {}};
    // Of the seven groups three stay. The one with an empty gloss, the one without a bar and the
    // empty one are dropped; n|a|b is cut at its first bar only; and the group with two leading
    // bars reads as verb, go.
    QTest::addRow("sense groups: well-formed ones and those without a part of speech stay")
        << "groupes" << true << WikiDict::Entry{{}, {}, {}, {S{"", "x"}, S{"n", "a|b"}, S{"verb", "go"}}};
    QTest::addRow("fields after the fifth ignored")
        << "plus" << true << WikiDict::Entry{"plys", "r", "t", {S{"adverb", "more"}}};
    // lookup already returns the glosses reordered, so its callers need no call to demoteVulgar.
    QTest::addRow("vulgar gloss moves behind")
        << "gros" << true << WikiDict::Entry{{}, {}, {}, {S{"noun", "big thing ; fuck"}}};
    // A tab ends the headword in the file, so a word that contains one must not match across
    // fields.
    QTest::addRow("word with a tab") << "chat\tx" << false << WikiDict::Entry{};
    QTest::addRow("empty word") << "" << false << WikiDict::Entry{};
}

void WikiDictTest::lookup()
{
    QFETCH(QString, word);
    QFETCH(bool, found);
    QFETCH(WikiDict::Entry, entry);

    QTemporaryDir dir;
    WikiDict dict(u"sample"_qs, writeList(dir, u"sample.tsv"_qs, sampleLines()));
    const auto got = dict.lookup(word);
    QCOMPARE(got.has_value(), found);
    if (found) {
        // Compared member by member so that a failure shows which field differs.
        QCOMPARE(got->ipa, entry.ipa);
        QCOMPARE(got->reading, entry.reading);
        QCOMPARE(got->tag, entry.tag);
        QCOMPARE(got->senses, entry.senses);
    }
}

void WikiDictTest::lineEnds_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<bool>("finalNewline");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("glosses"); // of the first sense; empty: not found

    const QList<QByteArray> two{"a\t\t\t\tn|first", "b\t\t\t\tn|last"};
    // The line feed at the end must neither stay in the last gloss nor count as the start of
    // another line.
    QTest::addRow("final line feed: last line clean") << two << true << "b" << "last";
    // Without a line feed the last line runs to the end of the file and is still found whole.
    QTest::addRow("no final line feed") << two << false << "b" << "last";
    QTest::addRow("first line") << two << true << "a" << "first";
    QTest::addRow("empty file") << QList<QByteArray>{} << false << "a" << "";
    QTest::addRow("single line") << QList<QByteArray>{"x\t\t\t\tn|only"} << true << "x" << "only";
    QTest::addRow("empty word in a file of lines") << two << true << "" << "";
}

void WikiDictTest::lineEnds()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(bool, finalNewline);
    QFETCH(QString, word);
    QFETCH(QString, glosses);

    QTemporaryDir dir;
    WikiDict dict(u"ends"_qs, writeList(dir, u"ends.tsv"_qs, lines, finalNewline));
    const auto got = dict.lookup(word);
    // No row expects an empty gloss, so an empty column can stand for a word that is not found.
    if (glosses.isEmpty()) {
        QVERIFY(!got);
        return;
    }
    QVERIFY(got);
    QCOMPARE(got->senses.size(), 1);
    QCOMPARE(got->senses[0].glosses, glosses);
}

void WikiDictTest::carriageReturnStaysInField()
{
    // A CRLF file is a data error for the checker to report; the reader does
    // not guess: the CR is part of the last field.
    QTemporaryDir dir;
    WikiDict dict(u"crlf"_qs, writeList(dir, u"crlf.tsv"_qs, {"a\t\t\t\tn|x\r", "b\t\t\t\tn|y\r"}));
    const auto got = dict.lookup(u"b"_qs);
    QVERIFY(got);
    // value(0) gives a default Sense when the list is empty, so a missing sense fails the
    // comparison instead of indexing out of range.
    QCOMPARE(got->senses.value(0).glosses, u"y\r"_qs);
}

void WikiDictTest::missingFileIsEmptyForGood()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"late.tsv"_qs);
    WikiDict dict(u"late"_qs, path);
    // Three kinds of question are put while the file is missing; all of them have to cope with an
    // empty list.
    QVERIFY(!dict.lookup(u"a"_qs));
    QVERIFY(dict.prepare(u"a"_qs).isEmpty());
    QVERIFY(!dict.longestMatch(u"abc"_qs));

    // The file appears later: the first attempt stands for the whole run.
    writeList(dir, u"late.tsv"_qs, {"a\t\t\t\tn|x"});
    QVERIFY(!dict.lookup(u"a"_qs));
    QCOMPARE(dict.lineCount(), 0);
}

void WikiDictTest::rewrittenFileKeepsAnswering()
{
    // Another program truncating or rewriting the file in place must not
    // take the loaded list down with it.
    QTemporaryDir dir;
    QList<QByteArray> lines;
    // QByteArray::replace changes every occurrence, so the number lands in both the word and its
    // gloss, and each answer can be traced to its line.
    for (int i = 0; i < 2000; ++i)
        lines << QByteArray("w%1\t\t\t\tn|gloss %1").replace("%1", QByteArray::number(i));
    const QString path = writeList(dir, u"live.tsv"_qs, lines);
    WikiDict dict(u"live"_qs, path);
    // The list has to be loaded before the file is emptied, or the test would only see an empty
    // file.
    QVERIFY(dict.lookup(u"w1999"_qs));

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Emptying the file in place keeps the same inode, so a mapping of it would lose its pages; a
    // copy in memory does not notice.
    QVERIFY(f.resize(0));
    f.close();

    const auto got = dict.lookup(u"w1999"_qs);
    QVERIFY(got);
    QCOMPARE(got->senses.value(0).glosses, u"gloss 1999"_qs);
    // w0 was not asked for before the file was emptied, so its answer cannot come from an earlier
    // result.
    QVERIFY(dict.lookup(u"w0"_qs));
}

void WikiDictTest::concurrentFirstLookups()
{
    QTemporaryDir dir;
    QList<QByteArray> lines;
    for (int i = 0; i < 5000; ++i)
        lines << QByteArray("k%1\t\t\t\tn|v%1").replace("%1", QByteArray::number(i));
    // Nothing is asked here before the threads start, so the first lookups of all eight meet a
    // list none has used yet.
    WikiDict dict(u"busy"_qs, writeList(dir, u"busy.tsv"_qs, lines));

    // The workers only count right answers; the comparison is left to the test's own thread.
    std::atomic<int> right{0};
    std::vector<QThread *> threads;
    for (int t = 0; t < 8; ++t) {
        threads.push_back(QThread::create([&dict, &right, t] {
            // The step is larger than the number of threads, so no two ask for the same word:
            // thread 0 takes 0, 97, 194 and so on, thread 1 takes 1, 98, 195.
            for (int i = t; i < 5000; i += 97) {
                const auto e = dict.lookup(QStringLiteral("k%1").arg(i));
                if (e && e->senses.value(0).glosses == QStringLiteral("v%1").arg(i))
                    ++right;
            }
        }));
    }
    int expected = 0;
    // Repeats the workers' loops to count their questions: 52 for each of the 8 threads, 416 in
    // all.
    for (int t = 0; t < 8; ++t)
        for (int i = t; i < 5000; i += 97)
            ++expected;
    // Started in a loop of their own, once all are created, so that they run as close together as
    // possible.
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        QVERIFY(t->wait(60000));
        delete t;
    }
    QCOMPARE(right.load(), expected);
    // The full count and no more: the competing first lookups must not leave lines doubled or
    // missing.
    QCOMPARE(dict.lineCount(), 5000);
}

// The list is loaded and its reading index built while lowered threads (the
// reading's preparation) and ordinary ones ask at once: each gets the same
// answers.
void WikiDictTest::readingsAskedOnThreadsOfMixedPriorities()
{
    QTemporaryDir dir;
    QList<QByteArray> lines;
    // The readings run through kaa to kaz and repeat every 26 lines, so each belongs to several
    // hundred words, far more than the twelve prepare returns.
    for (int i = 0; i < 20000; ++i)
        lines << QByteArray("w%1\t\tka%2\t\tn|v%1").replace("%1", QByteArray::number(i)).replace("%2", QByteArray(1, char('a' + i % 26)));
    WikiDict dict(u"mixed"_qs, writeList(dir, u"mixed.tsv"_qs, lines));

    // On Linux the nice value belongs to the thread, so the thread id is what has to be passed.
    // The workers lower themselves relative to this value.
    const int own = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    std::atomic<int> right{0};
    std::vector<QThread *> threads;
    for (int t = 0; t < 6; ++t) {
        threads.push_back(QThread::create([&dict, &right, t, own] {
            // Threads 1, 3 and 5 raise their nice value, which needs no privilege; the other three
            // keep their priority.
            if (t % 2)
                setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), own + 5);
            const QString reading = QStringLiteral("ka") + QChar(u'a' + t);
            const QList<WikiDict::Match> got = dict.prepare(reading);
            // Twelve matches that all carry the reading asked for show a complete index; one still
            // being built could give fewer.
            const bool readings = got.size() == 12 && std::all_of(got.cbegin(), got.cend(), [&](const WikiDict::Match &m) {
                return m.second.reading == reading;
            });
            const auto entry = dict.lookup(QStringLiteral("w%1").arg(t * 7));
            if (readings && entry && entry->senses.value(0).glosses == QStringLiteral("v%1").arg(t * 7))
                ++right;
        }));
    }
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        QVERIFY(t->wait(60000));
        delete t;
    }
    QCOMPARE(right.load(), 6);
}

void WikiDictTest::vulgarGloss_data()
{
    QTest::addColumn<QString>("gloss");
    QTest::addColumn<bool>("vulgar");

    QTest::addRow("plain") << "house" << false;
    QTest::addRow("listed word") << "penis" << true;
    QTest::addRow("any case") << "Penis" << true;
    // A listed word may carry an ending, but it has to begin where a word begins, as the next row
    // shows.
    QTest::addRow("word ending run") << "fucking" << true;
    QTest::addRow("inside a longer word") << "scumbag" << false;
    QTest::addRow("two-word form") << "to have sex" << true;
    // An exempting phrase settles the gloss as a whole: in the rows below, the words after rooster
    // and female dog no longer count.
    QTest::addRow("exempt whale") << "sperm whale" << false;
    QTest::addRow("exempt rooster, any case") << "Cock (Rooster) sperm" << false;
    QTest::addRow("exempt female dog") << "bitch; female dog; whore" << false;
    QTest::addRow("exempt bird") << "tits (bird)" << false;
    QTest::addRow("optional plural") << "testicles" << true;
}

void WikiDictTest::vulgarGloss()
{
    QFETCH(QString, gloss);
    QFETCH(bool, vulgar);
    QCOMPARE(WikiDict::isVulgarGloss(gloss), vulgar);
}

void WikiDictTest::demoteVulgar_data()
{
    QTest::addColumn<QString>("glosses");
    QTest::addColumn<QString>("expected");

    QTest::addRow("first vulgar, second not") << "shit ; bad luck" << "bad luck ; shit";
    // The glosses are split into two groups that each keep their order: a and b move to the front,
    // and the two vulgar ones follow as they stood.
    QTest::addRow("order kept within groups") << "cunt ; a ; arse ; b" << "a ; b ; cunt ; arse";
    // With one gloss, or with all of a kind, there is nothing to move and the text comes back
    // unchanged.
    QTest::addRow("single vulgar gloss untouched") << "shit" << "shit";
    QTest::addRow("all vulgar untouched") << "shit ; arse" << "shit ; arse";
    QTest::addRow("none vulgar untouched") << "a ; b" << "a ; b";
    QTest::addRow("exempt animal stays") << "sperm whale ; cachalot" << "sperm whale ; cachalot";
    // Only a semicolon with a blank on both sides parts glosses, so this text is a single one and
    // keeps its order.
    QTest::addRow("semicolon without blanks is one gloss") << "shit;bad" << "shit;bad";
}

void WikiDictTest::demoteVulgar()
{
    QFETCH(QString, glosses);
    QFETCH(QString, expected);
    QCOMPARE(WikiDict::demoteVulgar(glosses), expected);
}

void WikiDictTest::readingKey_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("key");

    // Lowercased, and each long o written as ou, so that spellings with a macron, a circumflex, ou
    // or oo all meet in one key.
    QTest::addRow("macrons in capitals") << u"TŌKYŌ"_qs << "toukyou";
    QTest::addRow("doubled vowels") << "toukyou" << "toukyou";
    QTest::addRow("oo counts as ou") << "tookyoo" << "toukyou";
    QTest::addRow("circumflex") << u"tôkyô"_qs << "toukyou";
    // These vowels are doubled as themselves; only the long o turns into ou.
    QTest::addRow("other macrons") << u"āīūē"_qs << "aaiiuuee";
    // An m before b or p becomes n, and the blank is dropped along with everything else outside a
    // to z.
    QTest::addRow("mb and mp") << "shimbun kampai" << "shinbunkanpai";
    QTest::addRow("only a to z kept") << "ka-ra 'o 12!" << "karao";
    QTest::addRow("nothing left") << u"東京 123"_qs << "";
    // The first two letters become ou and the third is left alone; working from the right would
    // give oou.
    QTest::addRow("ooo left to right") << "ooo" << "ouo";
}

void WikiDictTest::readingKey()
{
    QFETCH(QString, reading);
    QFETCH(QString, key);
    QCOMPARE(WikiDict::readingKey(reading), key);
}

void WikiDictTest::prepare_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QStringList>("headwords");

    QTest::addRow("lowercase reading") << "ocha" << QStringList{u"おちゃ"_qs, u"お茶"_qs};
    QTest::addRow("capitals with macron = doubled vowels")
        << u"TŌKYŌ"_qs << QStringList{u"東京"_qs};
    // Both sides go through the same key: the macron asked for and the oo in the file both become
    // kyou.
    QTest::addRow("line reading with oo, capital lines skipped")
        << u"kyō"_qs << QStringList{u"京"_qs, u"今日"_qs};
    QTest::addRow("mb written as nb") << "shinbun" << QStringList{u"新聞"_qs};
    // A line whose reading holds kanji is left out as a whole; indexing just its Latin letters
    // would make this query find it.
    QTest::addRow("kanji in the reading is never indexed") << "kanjireading" << QStringList{};
    QTest::addRow("unknown reading") << "zzz" << QStringList{};
    QStringList ka;
    for (int i = 0; i < 12; ++i) {
        if (i != 3) // the line with four fields is skipped, not replaced
            ka << QStringLiteral("か") + QChar(0x4E00 + i);
    }
    QTest::addRow("at most twelve lines, unparsable skipped") << "ka" << ka;
}

void WikiDictTest::prepare()
{
    QFETCH(QString, reading);
    QFETCH(QStringList, headwords);

    WikiDict dict(u"ja-sample"_qs, kFixtures + u"/ja-sample.tsv"_qs);
    const QList<WikiDict::Match> got = dict.prepare(reading);
    QStringList heads;
    for (const auto &m : got)
        heads << m.first;
    QCOMPARE(heads, headwords);
    // The rows list headwords only, so this makes sure that the entry beside the first one was
    // parsed as well.
    if (!got.isEmpty())
        QVERIFY(!got.first().second.senses.isEmpty());
}

void WikiDictTest::prepareWithEmptyKeyBuildsIndex()
{
    WikiDict dict(u"ja-sample"_qs, kFixtures + u"/ja-sample.tsv"_qs);
    // Digits leave an empty key, which finds nothing. Asked first, it must not keep the next
    // reading from finding its line.
    QVERIFY(dict.prepare(u"123"_qs).isEmpty());
    QCOMPARE(dict.prepare(u"taberu"_qs).value(0).first, u"食べる"_qs);
}

// A reading column holding only a byte-order mark is an empty reading: it
// is left out of the index, and the lines after it are still indexed.
void WikiDictTest::readingOfOnlyAByteOrderMark()
{
    QTemporaryDir dir;
    // The line with the mark sorts first, since its word starts with byte e3 and the other with
    // e9, so the index meets it before the line that must still be found.
    WikiDict dict(u"bom"_qs, writeList(dir, u"bom.tsv"_qs,
                                       {"\xe3\x81\x82\t\t\xef\xbb\xbf\t\tn|ah",
                                        "\xe9\xa3\x9f\xe3\x81\xb9\xe3\x82\x8b\t\ttaberu\t\tverb|to eat"}));
    QVERIFY(dict.prepare(QString(QChar(0xFEFF))).isEmpty());
    QCOMPARE(dict.prepare(u"taberu"_qs).value(0).first, u"食べる"_qs);
}

// Lists of the installed data folder and of the build's are mapped, whatever
// their permissions: their files are only ever replaced by a new one renamed
// over them. Any other list is read into memory, even a read-only one.
void WikiDictTest::listsMappedWhereReplacedWhole_data()
{
    QTest::addColumn<QString>("list");
    for (const char *list : {"ja-dict", "fr-dict", "en-zh"})
        QTest::addRow("the build's %s", list) << QString::fromLatin1(list);
}

void WikiDictTest::listsMappedWhereReplacedWhole()
{
    QFETCH(QString, list);
    REQUIRE_BUILT_DATA(list + u".tsv"_qs);
    const QString built = BuiltData::path(list + u".tsv"_qs);
    {
        WikiDict dict(list, built);
        QVERIFY(dict.lineCount() > 0);
        QVERIFY(dict.isMapped());
    }

    const QString installed = madeInstalledFolder();
    QVERIFY(!installed.isEmpty());
    // The process id keeps the name apart from that of another build of this test running in the
    // same folder.
    const QString name = u"orlyn-test-%1.tsv"_qs.arg(QCoreApplication::applicationPid());
    {
        WikiDict dict(u"installed"_qs, writeListAt(QDir(installed).filePath(name), {"a\t\t\t\tn|x"}));
        QVERIFY(dict.lookup(u"a"_qs));
        QVERIFY(dict.isMapped());
    }
    // Only the file is removed, once the WikiDict that mapped it is gone; the shared folder stays.
    QFile::remove(QDir(installed).filePath(name));

    QTemporaryDir dir;
    const QString elsewhere = writeList(dir, u"elsewhere.tsv"_qs, {"a\t\t\t\tn|x"});
    // Read-only on purpose: it shows that the folder of a list decides whether it is mapped, not
    // its permissions.
    QFile::setPermissions(elsewhere, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    WikiDict dict(u"elsewhere"_qs, elsewhere);
    QVERIFY(dict.lookup(u"a"_qs));
    QVERIFY(!dict.isMapped());
}

// A mapped list whose file is replaced as the data steps and a package
// upgrade replace it (a new file renamed over the old one) answers from the
// old file still, every line of it; the list opened afterwards answers from
// the new one.
void WikiDictTest::aMappedListKeepsAnsweringWhenReplaced()
{
    const QString installed = madeInstalledFolder();
    QVERIFY(!installed.isEmpty());
    const QString path = QDir(installed).filePath(u"orlyn-replaced-%1.tsv"_qs.arg(QCoreApplication::applicationPid()));
    // Makes lines such as w7 with the gloss "old 7", so an answer tells both the file and the line
    // it came from.
    const auto listOf = [](const char *gloss, int count) {
        QList<QByteArray> lines;
        for (int i = 0; i < count; ++i)
            lines << QByteArray("w%1\t\t\t\tn|").replace("%1", QByteArray::number(i)) + gloss + ' '
                         + QByteArray::number(i);
        return lines;
    };
    {
        WikiDict old(u"replaced"_qs, writeListAt(path, listOf("old", 20000)));
        QVERIFY(old.isMapped());
        QCOMPARE(old.lookup(u"w7"_qs).value_or(WikiDict::Entry{}).senses.value(0).glosses, u"old 7"_qs);

        // Written beside the target, because a rename replaces a file in one step only within the
        // same file system.
        const QString next = path + u".part"_qs;
        writeListAt(next, listOf("new", 10));
        // std::rename replaces an existing file on POSIX systems, whereas QFile::rename refuses
        // to. The old file loses its name but stays intact as long as it is mapped.
        QVERIFY(std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) == 0);

        // The first three words are in both files and differ by gloss. The last two are only in
        // the old one, since the new file has ten lines.
        for (int i : {0, 7, 9, 12345, 19999}) {
            const auto got = old.lookup(u"w%1"_qs.arg(i));
            QVERIFY2(got, qPrintable(QString::number(i)));
            QCOMPARE(got->senses.value(0).glosses, u"old %1"_qs.arg(i));
        }
        // Opened while the old list is still alive, under the same name and path, to show that the
        // two do not share their data.
        WikiDict fresh(u"replaced"_qs, path);
        QCOMPARE(fresh.lookup(u"w7"_qs).value_or(WikiDict::Entry{}).senses.value(0).glosses, u"new 7"_qs);
        QVERIFY(!fresh.lookup(u"w12345"_qs));
    }
    QFile::remove(path);
}

// A mapped list cut short while the program runs (a copy over it, a full
// disk): the lookup that reaches past the file's new end, and every later
// one, finds nothing, the file is named in the log, and the program goes on.
void WikiDictTest::aMappedListCutShortAnswersNothing()
{
    const QString installed = madeInstalledFolder();
    QVERIFY(!installed.isEmpty());
    const QString path = QDir(installed).filePath(u"orlyn-cut-%1.tsv"_qs.arg(QCoreApplication::applicationPid()));
    QList<QByteArray> lines;
    // Padded to five digits so that the byte order is the number order: w00000 is the first line
    // of the file and w19999 the last.
    for (int i = 0; i < 20000; ++i)
        lines << "w" + QByteArray::number(i).rightJustified(5, '0') + "\t\t\t\tn|gloss " + QByteArray::number(i);
    {
        // Empties the log, so the path found in it at the end comes from this test.
        DebugLog::clearForTesting();
        WikiDict dict(u"cut"_qs, writeListAt(path, lines));
        QVERIFY(dict.isMapped());
        // A good answer before the cut proves that the list was in use and that its last line was
        // readable.
        QCOMPARE(dict.lookup(u"w19999"_qs).value_or(WikiDict::Entry{}).senses.value(0).glosses, u"gloss 19999"_qs);
        // Shortens the same file instead of replacing it, so the mapping now reaches far beyond
        // its end. Touching a page there raises SIGBUS on Linux.
        QVERIFY(QFile::resize(path, 100));
        QVERIFY(!dict.lookup(u"w19999"_qs));
        // The first line takes 20 bytes and is still within the 100 that remain. It is not found
        // all the same, because the list is given up as a whole after the first failed read.
        QVERIFY(!dict.lookup(u"w00000"_qs));
        QVERIFY(DebugLog::recent().contains(path));
    }
    QFile::remove(path);
}

// A mapped list's line starts and reading index are built from the file read
// through a buffer rather than through the mapping; it answers as the same
// list read into memory, lines across the buffer's edges included.
void WikiDictTest::aMappedListAnswersAsAReadOne_data()
{
    QTest::addColumn<bool>("finalNewline");
    QTest::addRow("final line feed") << true;
    QTest::addRow("no final line feed") << false;
}

void WikiDictTest::aMappedListAnswersAsAReadOne()
{
    QFETCH(bool, finalNewline);
    // About 3 MiB: lines of varied length cross the 1 MiB buffer's edges.
    QList<QByteArray> lines;
    for (int i = 0; i < 40000; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray reading = "ka" + QByteArray(1, char('a' + i % 26)) + QByteArray(1, char('a' + i / 26 % 26));
        lines << "w" + n.rightJustified(5, '0') + "\t\t" + reading + "\t\tnoun|gloss " + n + " "
                     + QByteArray(i % 97, 'x');
    }
    const QString installed = madeInstalledFolder();
    QVERIFY(!installed.isEmpty());
    const QString mappedPath = QDir(installed).filePath(u"orlyn-test-%1.tsv"_qs.arg(QCoreApplication::applicationPid()));
    QTemporaryDir dir;
    // The same lines in a temporary folder, where lists are read into memory, serve as the
    // reference for the mapped one.
    WikiDict read(u"read"_qs, writeList(dir, u"read.tsv"_qs, lines, finalNewline));
    {
        WikiDict mapped(u"mapped"_qs, writeListAt(mappedPath, lines, finalNewline));
        QVERIFY(mapped.isMapped());
        QVERIFY(!read.isMapped());
        QCOMPARE(mapped.lineCount(), 40000);
        QCOMPARE(read.lineCount(), 40000);
        for (const char *word : {"w00000", "w39999", "w12345", "w20000", "w2", "w400000", "", "x"}) {
            const auto a = mapped.lookup(QString::fromLatin1(word));
            QCOMPARE(a, read.lookup(QString::fromLatin1(word)));
            // Every listed word is a w with five digits, so of the words asked only those of that
            // shape may be found; w2 and w400000 are too short and too long.
            QCOMPARE(bool(a), qstrlen(word) == 6 && word[0] == 'w');
        }
        // kamb becomes the key kanb, which lines with either spelling share, and KAAA meets kaaa.
        // ka is only the beginning of the listed readings, and a reading has to match in full.
        for (const QString &reading : {u"kaaa"_qs, u"kazz"_qs, u"kamb"_qs, u"KAAA"_qs, u"kabc"_qs, u"ka"_qs}) {
            const QList<WikiDict::Match> got = mapped.prepare(reading);
            QCOMPARE(got, read.prepare(reading));
            QCOMPARE(got.size(), reading == u"ka" ? 0 : 12);
        }
        QCOMPARE(mapped.prepare(u"kaaa"_qs).value(0).first, u"w00000"_qs);
        QCOMPARE(mapped.prepare(u"kazz"_qs).value(11).second.senses.value(0).glosses.section(u' ', 0, 1),
                 u"gloss %1"_qs.arg(675 + 11 * 676));
    }
    QFile::remove(mappedPath);
}

void WikiDictTest::longestMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("word"); // empty: none

    QTest::addRow("empty text") << "" << 12 << "";
    // The shorter headwords at the start, as the rows below find them, must not win over the
    // longer one.
    QTest::addRow("longest wins") << u"食べ物を買う"_qs << 12 << u"食べ物"_qs;
    QTest::addRow("shorter text tried whole") << u"食べる"_qs << 12 << u"食べる"_qs;
    QTest::addRow("first character alone") << u"食x"_qs << 12 << u"食"_qs;
    // The limit counts characters of the text: with 2 the three-character headword is out of reach
    // and the next shorter one is found.
    QTest::addRow("limit cuts the text") << u"食べ物"_qs << 2 << u"食べ"_qs;
    QTest::addRow("no headword at the start") << u"x食べる"_qs << 12 << "";
    // Headwords are compared as written; the folding of case belongs to readings only.
    QTest::addRow("case differs") << u"KA"_qs << 12 << "";
}

void WikiDictTest::longestMatch()
{
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(QString, word);

    WikiDict dict(u"ja-sample"_qs, kFixtures + u"/ja-sample.tsv"_qs);
    const auto got = dict.longestMatch(text, maxLength);
    QCOMPARE(got ? got->first : QString(), word);
    // lookup returns an optional, so the entry is wrapped in one to compare the two.
    if (got)
        QCOMPARE(dict.lookup(word), std::optional(got->second));
}

void WikiDictTest::forLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("withFrench");

    // The second column is for forLanguage, the third for forLanguageWithFrench; an empty name
    // stands for a null pointer.
    QTest::addRow("ja") << "ja" << "ja-dict" << "ja-dict";
    QTest::addRow("ru") << "ru" << "ru-dict" << "ru-dict";
    QTest::addRow("pl") << "pl" << "pl-dict" << "pl-dict";
    QTest::addRow("fr only with French") << "fr" << "" << "fr-dict";
    QTest::addRow("en none") << "en" << "" << "";
    QTest::addRow("zh none") << "zh-Hans" << "" << "";
}

void WikiDictTest::forLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, plain);
    QFETCH(QString, withFrench);

    WikiDict *a = WikiDict::forLanguage(code);
    WikiDict *b = WikiDict::forLanguageWithFrench(code);
    QCOMPARE(a ? a->name() : QString(), plain);
    QCOMPARE(b ? b->name() : QString(), withFrench);
    // For fr the first pointer is null by design, so only the names are compared there.
    if (a)
        QCOMPARE(a, b); // the same shared instance
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(WikiDictTest)
#include "tst_wikidict.moc"
