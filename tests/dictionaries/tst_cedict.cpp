/*
 * Loads small fixture files into a Chinese dictionary and checks what can be read back: entries by
 * headword, walks over the table, script conversion and gloss classification. One dictionary is
 * loaded before the first test from a word list and a character table, and the table-driven tests
 * only read it. Tests of loading itself, of failures, of concurrent readers and of the built data
 * create their own instances, because a successful load is final. Messages shown to the user are
 * collected by a shared test platform, whose record is emptied before each test row. Entries are
 * flattened to strings, so that one comparison covers headwords, reading, glosses and order.
 */
#include "builtdata.h"
#include "cedict.h"
#include "debuglog.h"
#include "testplatform.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

namespace {

// An empty name gives the fixture folder itself, which the failure tests use as a path that exists
// but is no file.
QString fixture(const QString &name) { return QStringLiteral(ORLYN_TEST_DATA "/dictionaries/") + name; }

// Headwords, readings and glosses of a list, for compact comparisons.
QStringList describe(const EntryList &entries)
{
    QStringList out;
    // An entry becomes, for example, "這 这 [zhe4] this", with several glosses joined by slashes.
    // The blank after the bracket is written even when there are no glosses, so such an entry ends
    // in "] ".
    for (const Entry &e : entries)
        out << e.trad + QLatin1Char(' ') + e.simp + QStringLiteral(" [") + e.pinyin + QStringLiteral("] ") +
                   e.defs.join(QLatin1Char('/'));
    return out;
}

} // namespace

class CEDictTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> m_platform;
    // Declared after the platform, so it is destroyed before it.
    std::unique_ptr<CEDict> m_dict; // cedict-lines.txt with unihan-lines.tsv

private slots:
    void initTestCase()
    {
        // The platform is installed before the first load, so that a message raised by loading
        // reaches its record.
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_dict = std::make_unique<CEDict>();
        m_dict->load(fixture(QStringLiteral("cedict-lines.txt")), fixture(QStringLiteral("unihan-lines.tsv")));
        QVERIFY(m_dict->loaded());
    }

    // Qt Test calls this before every data row, not just once per function. The failure rows
    // expect exactly one message each, and without the clearing those of earlier rows would add
    // up.
    void init() { m_platform->toasts->clear(); }

    // ---- one dictionary line ----

    void parsesLines_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");
        // Two lines with the same headwords do not overwrite each other: both readings stay, in
        // the order of the file.
        QTest::addRow("two lines, one headword, file order")
            << QStringLiteral("這") << QStringList{QStringLiteral("這 这 [zhe4] this"), QStringLiteral("這 这 [zhei4] this (colloquial)")};
        QTest::addRow("filed under the simplified headword too")
            << QStringLiteral("这") << QStringList{QStringLiteral("這 这 [zhe4] this"), QStringLiteral("這 这 [zhei4] this (colloquial)")};
        // The line 干 干 has the same word in both scripts and must not be filed twice under it. The
        // other two lines reach the same list through their simplified form.
        QTest::addRow("equal headwords stored once, lists keep file order")
            << QStringLiteral("干")
            << QStringList{QStringLiteral("干 干 [gan1] dry"), QStringLiteral("乾 干 [gan1] dry (traditional)"), QStringLiteral("幹 干 [gan4] to do")};
        QTest::addRow("several glosses") << QStringLiteral("你好") << QStringList{QStringLiteral("你好 你好 [ni3 hao3] hello/hi")};
        // Only the first two words of a line are headwords. The third one on this line, 第三,
        // neither disturbs the entry nor becomes a key, as the next row shows.
        QTest::addRow("third word before the bracket ignored")
            << QStringLiteral("三个") << QStringList{QStringLiteral("三個 三个 [san1 ge5] three words before the bracket")};
        QTest::addRow("third word is no headword") << QStringLiteral("第三") << QStringList{};
        QTest::addRow("empty and blank gloss pieces dropped, glosses trimmed")
            << QStringLiteral("空") << QStringList{QStringLiteral("空 空 [kong1] empty/tabbed")};
        // A well-formed line without glosses still makes an entry, unlike the malformed lines
        // below, which make none.
        QTest::addRow("no glosses at all") << QStringLiteral("无释") << QStringList{QStringLiteral("無釋 无释 [wu2 shi4] ")};
        // This row and the three after it use keys taken from lines that must be dropped. An empty
        // expected list also means that contains() has to say no.
        QTest::addRow("line without brackets") << QStringLiteral("no") << QStringList{};
        QTest::addRow("bracket never closed") << QStringLiteral("壞") << QStringList{};
        QTest::addRow("single word before the bracket") << QStringLiteral("單") << QStringList{};
        QTest::addRow("comment line") << QStringLiteral("#") << QStringList{};
        // The character takes two UTF-16 units, so code that steps by single QChars would cut it
        // in half.
        QTest::addRow("supplementary-plane headword") << QStringLiteral("𠀀") << QStringList{QStringLiteral("𠀀 𠀀 [he1] breath")};
        // U+2F804, a compatibility ideograph whose canonical form is 你.
        QTest::addRow("compatibility ideograph finds its entry")
            << QString(QString::fromUcs4(U"\U0002F804") + QStringLiteral("好"))
            << QStringList{QStringLiteral("你好 你好 [ni3 hao3] hello/hi")};
    }

    void parsesLines()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        // value() gives an empty list for an absent key, and contains() has to agree with it. A
        // key filed with an empty list would break that.
        QCOMPARE(describe(m_dict->map().value(key)), expected);
        QCOMPARE(m_dict->contains(key), !expected.isEmpty());
    }

    void everyEntryIsFiledUnderOneOfItsHeadwords()
    {
        int lists = 0;
        bool allFiled = true;
        // Results are gathered in a flag and checked after the walk, because QVERIFY returns
        // without a value on failure and so cannot stand in a callback that returns bool.
        m_dict->map().forEach([&](const QString &key, const EntryList &entries) {
            ++lists;
            allFiled = allFiled && !entries.isEmpty();
            for (const Entry &e : entries)
                allFiled = allFiled && (e.trad == key || e.simp == key);
            // Returning true continues the walk. Stopping early would leave the count below the
            // size of the map.
            return true;
        });
        QCOMPARE(lists, m_dict->map().size());
        QVERIFY(allFiled);
    }

    // The headword walk sees what forEach sees: every headword once, its
    // entries decoded on request.
    void headwordWalkMatchesForEach()
    {
        QStringList walked, expected;
        // The walk through forEach is the reference. Both lists are compared as they come, so the
        // order of the headwords has to match as well as their content.
        m_dict->map().forEach([&](const QString &key, const EntryList &entries) {
            expected << key + QLatin1Char('=') + describe(entries).join(QLatin1Char('|'));
            return true;
        });
        bool bytesMatch = true;
        m_dict->map().forEachHeadword([&](const CEDict::Map::Headword &h) {
            // The raw bytes and the separate list of readings are shortcuts past the full
            // decoding, so each is held against the decoded word and entries.
            bytesMatch = bytesMatch && h.utf8() == h.word().toUtf8();
            QStringList readings;
            for (const Entry &e : h.entries())
                readings << e.pinyin;
            bytesMatch = bytesMatch && h.readings() == readings;
            walked << h.word() + QLatin1Char('=') + describe(h.entries()).join(QLatin1Char('|'));
            return true;
        });
        QVERIFY(bytesMatch);
        // Two empty lists would compare equal and prove nothing.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(walked, expected);
        int visits = 0;
        // The callback returns true for visits 1 and 2 and false for visit 3, so a walk that
        // honours the result stops after exactly three.
        m_dict->map().forEachHeadword([&](const CEDict::Map::Headword &) { return ++visits < 3; });
        QCOMPARE(visits, 3);
    }

    // Without the cap the value follows the longest headword: the tests below get 1 from a file of
    // single characters.
    void maxLenIsCappedAtTwelve() { QCOMPARE(m_dict->maxLen(), 12); }

    void lineTerminators()
    {
        CEDict dict;
        // The empty second path means no character table, and the load succeeds without one. The
        // entries are compared in full, so a line end left on a gloss would show.
        dict.load(fixture(QStringLiteral("cedict-crlf.txt")), QString());
        QVERIFY(dict.loaded());
        QCOMPARE(describe(dict.lookup(u"窗")), QStringList{QStringLiteral("窗 窗 [chuang1] window")});
        QCOMPARE(describe(dict.lookup(u"门")), QStringList{QStringLiteral("門 门 [men2] door")});
        QCOMPARE(dict.maxLen(), 1);
    }

    // ---- character table lines ----

    void characterLines_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");
        // When the dictionary's glosses only point elsewhere, as variants or classifiers do, the
        // table's meaning is added at the end with "lit. " before it.
        QTest::addRow("only pointers: meaning appended")
            << QStringLiteral("㐅") << QStringList{QStringLiteral("㐅 㐅 [wu3] variant of 五[wu3]/CL:個|个[ge4]/lit. five (old form)")};
        QTest::addRow("variant and old variant: meaning appended")
            << QStringLiteral("㐆") << QStringList{QStringLiteral("㐆 㐆 [yin3] variant of 隱|隐[yin3]/old variant of 乙/lit. hidden (old form)")};
        // One gloss with a meaning of its own is enough to keep the table's meaning out.
        QTest::addRow("an ordinary gloss: unchanged")
            << QStringLiteral("㐇") << QStringList{QStringLiteral("㐇 㐇 [zhi4] variant of 之[zhi1]/a real meaning")};
        // 鍾 and 锺 share one dictionary entry, yet each has its own line in the table. The meaning
        // goes only into the list of the character it belongs to: "a wine vessel" here, "cup;
        // bell" in the next row. Changing a shared entry would put both under both.
        QTest::addRow("only the list under the character changes (simplified)")
            << QStringLiteral("锺") << QStringList{QStringLiteral("鍾 锺 [zhong1] variant of 鐘|钟[zhong1]/lit. a wine vessel")};
        QTest::addRow("only the list under the character changes (traditional)")
            << QStringLiteral("鍾") << QStringList{QStringLiteral("鍾 锺 [zhong1] variant of 鐘|钟[zhong1]/lit. cup; bell")};
        // With a reading but no meaning, and nothing in the dictionary, the entry gets a fixed
        // note as its gloss. With neither reading nor meaning, as in the next row, no entry is
        // made.
        QTest::addRow("unknown character, reading only: rare note")
            << QStringLiteral("㐀") << QStringList{QStringLiteral("㐀 㐀 [qiu1] ") + CEDict::rareCharacterNote};
        QTest::addRow("unknown character, nothing to say: no entry") << QStringLiteral("㐁") << QStringList{};
        QTest::addRow("fields after the third ignored") << QStringLiteral("㐂") << QStringList{QStringLiteral("㐂 㐂 [xi3] to like")};
        QTest::addRow("two characters in the first field: ignored") << QStringLiteral("㐄㐄") << QStringList{};
        QTest::addRow("only two fields: ignored") << QStringLiteral("㐃") << QStringList{};
        // 好 occurs in the dictionary only inside 你好, so it counts as unknown there and the table
        // supplies the entry, with the same character for both scripts.
        QTest::addRow("unknown character with reading and meaning") << QStringLiteral("好") << QStringList{QStringLiteral("好 好 [hao3] good")};
    }

    void characterLines()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(m_dict->lookup(key)), expected);
    }

    void characterLinesChangeNeitherLengthNorScripts()
    {
        CEDict dict;
        dict.load(fixture(QStringLiteral("cedict-crlf.txt")), fixture(QStringLiteral("unihan-lines.tsv")));
        QVERIFY(dict.loaded());
        QCOMPARE(dict.maxLen(), 1);
        // 锺 has a line in the table, but a table line gives no pair of scripts, so conversion
        // leaves the character alone.
        QCOMPARE(dict.convertScript(u"锺", CEDict::Script::Traditional), QStringLiteral("锺"));
        // Shows that the table was really read. Otherwise the two checks above would pass for the
        // wrong reason.
        QCOMPARE(dict.lookup(u"好").size(), 1);
    }

    // A character table may write a character in its compatibility form,
    // which a lookup composes to the ordinary one: the walk of the headwords
    // meets it as written, and so does `filedUnder`.
    void filedUnderTakesTheHeadwordAsWritten_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("filed");
        QTest::addColumn<QStringList>("lookedUp");
        // The two characters look alike and normalisation turns the first into the second, so they
        // are written as code points to keep them apart in the source.
        const QString compatibility = QString(QChar(0xF9B3)), ordinary = QString(QChar(0x9748));
        const QStringList dictionary{ordinary + u" 灵 [ling2] quick/spirit"_qs};
        // The two ways of asking part here: filedUnder finds the table's own entry for U+F9B3,
        // while lookup composes the key to U+9748 and finds the dictionary's entry.
        QTest::addRow("the compatibility form")
            << compatibility << QStringList{compatibility + u' ' + compatibility + u" [ling2] spirit, soul"_qs}
            << dictionary;
        QTest::addRow("the ordinary form") << ordinary << dictionary << dictionary;
        QTest::addRow("the simplified form") << u"灵"_qs << dictionary << dictionary;
        QTest::addRow("a character neither file has") << u"龘"_qs << QStringList{} << QStringList{};
        // 图 begins the headword 图书馆 but has no entry itself, so a match on a prefix must not
        // count.
        QTest::addRow("a headword's first character alone") << u"图"_qs << QStringList{} << QStringList{};
        QTest::addRow("nothing") << QString() << QStringList{} << QStringList{};
        // U+D842 is only the first half of a surrogate pair, as in 𠮷, and stands for no character.
        // It has to find nothing.
        QTest::addRow("a lone surrogate") << QString(QChar(0xD842)) << QStringList{} << QStringList{};
    }
    void filedUnderTakesTheHeadwordAsWritten()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, filed);
        QFETCH(QStringList, lookedUp);
        QTemporaryDir dir;
        // The file is closed when the lambda returns, so the text is on disk before the dictionary
        // opens it. The result is false if the file cannot be opened or nothing was written.
        const auto write = [&dir](const QString &name, const QString &text) {
            QFile f(dir.filePath(name));
            return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) > 0;
        };
        QVERIFY(write(u"cedict.txt"_qs, u"靈 灵 [ling2] /quick/spirit/\n圖書館 图书馆 [tu2 shu1 guan3] /library/\n"_qs));
        // The fields are separated by tabs: the character, its reading and its meaning.
        QVERIFY(write(u"unihan.tsv"_qs, QChar(0xF9B3) + u"\tling2\tspirit, soul\n"_qs));
        CEDict dict;
        dict.load(dir.filePath(u"cedict.txt"_qs), dir.filePath(u"unihan.tsv"_qs));
        QVERIFY(dict.loaded());
        QCOMPARE(describe(dict.map().filedUnder(word)), filed);
        QCOMPARE(describe(dict.lookup(word)), lookedUp);
    }

    // ---- script maps ----

    void convertScript_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("toTraditional");
        QTest::addColumn<QString>("expected");
        QTest::addRow("empty") << QString() << true << QString();
        QTest::addRow("to traditional") << QStringLiteral("这后") << true << QStringLiteral("這後");
        // Several traditional characters can share one simplified form, so this direction loses a
        // distinction: 幹 and 乾 both become 干.
        QTest::addRow("to simplified") << QStringLiteral("這後幹乾") << false << QStringLiteral("这后干干");
        // In file order 干 stands in the lines 干 干, 乾 干 and 幹 干. The first adds no pair since both
        // forms are equal, so 乾 from the second is taken and 幹 comes too late.
        QTest::addRow("first pair of the file wins") << QStringLiteral("干") << true << QStringLiteral("乾");
        QTest::addRow("equal headwords add no pair") << QStringLiteral("你好") << true << QStringLiteral("你好");
        // Words convert by their own pair first (个 alone has none here).
        QTest::addRow("a word converts by its own pair") << QStringLiteral("三个") << true << QStringLiteral("三個");
        QTest::addRow("and back") << QStringLiteral("三個") << false << QStringLiteral("三个");
        QTest::addRow("Latin, digits, punctuation unchanged")
            << QStringLiteral("A1，这。") << true << QStringLiteral("A1，這。");
        // The accent is a code point of its own after 这. It has to stay there and must not keep 这
        // from being converted.
        QTest::addRow("a combining mark stays with its character")
            << QStringLiteral("这\u0301后") << true << QStringLiteral("这\u0301後");
    }

    void convertScript()
    {
        QFETCH(QString, text);
        QFETCH(bool, toTraditional);
        QFETCH(QString, expected);
        QCOMPARE(m_dict->convertScript(text, toTraditional ? CEDict::Script::Traditional : CEDict::Script::Simplified),
                 expected);
    }

    void unloadedDictionaryConvertsNothing()
    {
        // Before any load the text comes back unchanged and the longest word counts as 1. The
        // state differs from Failed, which only an attempted load sets.
        CEDict dict;
        QCOMPARE(dict.convertScript(u"这后", CEDict::Script::Traditional), QStringLiteral("这后"));
        QVERIFY(dict.map().isEmpty());
        QCOMPARE(dict.maxLen(), 1);
        QCOMPARE(dict.state(), CEDict::State::NotLoaded);
    }

    // ---- glosses ----

    void meaninglessGloss_data()
    {
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<bool>("meaningless");
        // The test goes by how a gloss begins, and what follows the opening words does not matter.
        QTest::addRow("used in") << QStringLiteral("used in 葡萄") << true;
        QTest::addRow("variant of") << QStringLiteral("variant of 隱") << true;
        QTest::addRow("old variant") << QStringLiteral("old variant of 乙") << true;
        QTest::addRow("see") << QStringLiteral("see 鐘") << true;
        QTest::addRow("surname") << QStringLiteral("surname Li") << true;
        QTest::addRow("classifier") << QStringLiteral("CL:個|个[ge4]") << true;
        QTest::addRow("ordinary") << QStringLiteral("good") << false;
        // Capitals are told apart, so a gloss that starts with "Variant" keeps its standing as a
        // meaning.
        QTest::addRow("case matters") << QStringLiteral("Variant of 隱") << false;
        // The opening word has to end there: "see 鐘" is a pointer, while "seen" merely shares its
        // first three letters.
        QTest::addRow("seen is not see") << QStringLiteral("seen") << false;
    }

    void meaninglessGloss()
    {
        QFETCH(QString, gloss);
        QFETCH(bool, meaningless);
        QCOMPARE(CEDict::isMeaninglessGloss(gloss), meaningless);
    }

    // ---- failures ----

    void unusableDictionaryFileIsReported_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addRow("no path") << QString();
        QTest::addRow("missing file") << fixture(QStringLiteral("no-such-cedict.txt"));
        // The file exists and can be opened, so this failure comes only from its content, unlike
        // the rows around it.
        QTest::addRow("not UTF-8") << fixture(QStringLiteral("cedict-broken.txt"));
        QTest::addRow("a folder") << fixture(QString());
    }

    void unusableDictionaryFileIsReported()
    {
        QFETCH(QString, path);
        // The log outlives a single row, so an earlier failure could otherwise satisfy the check
        // at the end.
        DebugLog::clearForTesting();
        CEDict dict;
        // The character table is a good one on purpose: a failed dictionary must not serve the
        // table's characters alone, which the lookup of 好 below checks.
        dict.load(path, fixture(QStringLiteral("unihan-lines.tsv")));
        QCOMPARE(dict.state(), CEDict::State::Failed);
        QVERIFY(!dict.loaded());
        QVERIFY(dict.map().isEmpty());
        QVERIFY(!dict.lookup(u"好").size());
        // The user is told exactly once per failed load. init() has emptied the record before this
        // row.
        QCOMPARE(m_platform->toasts->shown().size(), 1);
        QVERIFY(m_platform->toasts->shown().first().text.contains(QStringLiteral("Dictionnaire chinois")));
        QVERIFY(DebugLog::recent().contains(QStringLiteral("Dictionnaire chinois non chargé")));
    }

    void failedLoadCanBeRetried()
    {
        CEDict dict;
        // Failed is not a final state: a second load on the same object, with a usable file, has
        // to succeed.
        dict.load(fixture(QStringLiteral("no-such-cedict.txt")), QString());
        QCOMPARE(dict.state(), CEDict::State::Failed);
        dict.load(fixture(QStringLiteral("cedict-crlf.txt")), QString());
        QVERIFY(dict.loaded());
        QCOMPARE(dict.lookup(u"窗").size(), 1);
    }

    void loadedDictionaryIsNeverReplaced()
    {
        CEDict dict;
        dict.load(fixture(QStringLiteral("cedict-crlf.txt")), QString());
        // The tables are compared before and after the second load, which must leave them as they
        // are. 你好 is only in the second file, so finding it would show that something was taken
        // over.
        const auto before = dict.tables();
        dict.load(fixture(QStringLiteral("cedict-lines.txt")), QString());
        QCOMPARE(dict.tables(), before);
        QVERIFY(!dict.contains(u"你好"));
    }

    void missingCharacterTableStillLoads()
    {
        CEDict dict;
        // The character table is optional. Without it the load succeeds and shows no message, 㐅
        // keeps its bare pointers without the "lit." gloss, and 㐀, known only to the table, is
        // absent.
        dict.load(fixture(QStringLiteral("cedict-lines.txt")), fixture(QStringLiteral("no-such-unihan.tsv")));
        QVERIFY(dict.loaded());
        QVERIFY(m_platform->toasts->shown().isEmpty());
        QCOMPARE(describe(dict.lookup(u"㐅")), QStringList{QStringLiteral("㐅 㐅 [wu3] variant of 五[wu3]/CL:個|个[ge4]")});
        QVERIFY(!dict.contains(u"㐀"));
    }

    // ---- readers during the load ----

    void readersNeverSeeHalfTables()
    {
        CEDict dict;
        QAtomicInt stop = 0, partial = 0, checks = 0;
        // Three words come from the dictionary file and 㐀 from the character table, so tables made
        // visible before the second file was worked in would be noticed too.
        const QList<QString> words{QStringLiteral("你好"), QStringLiteral("干"), QStringLiteral("𠀀"), QStringLiteral("㐀")};
        auto reader = [&] {
            while (!stop.loadAcquire()) {
                // All words are checked against this one copy. Asking the dictionary afresh for
                // each word could straddle the load and report a mismatch that is none.
                const CEDict::Map map = dict.map();
                const bool has = map.contains(words[0]);
                // The snapshot is either empty or complete: all words or none.
                for (const QString &w : words)
                    if (map.contains(w) != has || (has && map.value(w).isEmpty()))
                        partial.fetchAndAddRelaxed(1);
                // The order matters: once loaded() has said yes, a later query must find the
                // words, so the tables have to be visible no later than the state.
                if (dict.loaded() && !dict.contains(u"你好"))
                    partial.fetchAndAddRelaxed(1);
                checks.fetchAndAddRelaxed(1);
            }
        };
        // The threads use the local variables by reference, so both must have ended before the
        // function returns. No check that could return early stands between start() and wait().
        std::unique_ptr<QThread> a(QThread::create(reader)), b(QThread::create(reader));
        a->start();
        b->start();
        // The pauses before and after the load give the readers time to see the empty state as
        // well as the full one.
        QThread::msleep(5);
        dict.load(fixture(QStringLiteral("cedict-lines.txt")), fixture(QStringLiteral("unihan-lines.tsv")));
        QThread::msleep(5);
        stop.storeRelease(1);
        a->wait();
        b->wait();
        // Zero faults would mean nothing if the readers had never finished a round.
        QVERIFY(checks.loadRelaxed() > 0);
        QCOMPARE(partial.loadRelaxed(), 0);
    }

    // ---- the real data, when it has been built ----

    // From the build's data folder the tables read the files' mappings;
    // from a copy elsewhere, the bytes read into memory: every headword has
    // the same entries either way, and both scripts convert the same.
    void builtDataMappedAnswersAsRead()
    {
        const QString built = QStringLiteral(ORLYN_BUILT_DATA);
        // The order is that of the arguments of load(): dictionary, character table, word
        // frequencies.
        const QStringList files{u"cedict.txt"_qs, u"unihan.tsv"_qs, u"wordfreq.tsv"_qs};
        QTemporaryDir elsewhere;
        REQUIRE_BUILT_DATA(files);
        for (const QString &f : files) {
            QVERIFY(QFile::copy(QDir(built).filePath(f), elsewhere.filePath(f)));
        }
        CEDict mapped, read;
        mapped.load(QDir(built).filePath(files[0]), QDir(built).filePath(files[1]), QDir(built).filePath(files[2]));
        read.load(elsewhere.filePath(files[0]), elsewhere.filePath(files[1]), elsewhere.filePath(files[2]));
        QVERIFY(mapped.loaded());
        QVERIFY(read.loaded());
        // These two checks give the comparison its point: if both objects had taken the same way
        // to their data, equal answers would say nothing about the other way.
        QVERIFY(mapped.isMapped());
        QVERIFY(!read.isMapped());
        QCOMPARE(mapped.map().size(), read.map().size());
        QCOMPARE(mapped.maxLen(), read.maxLen());
        // Every headword in table order with its entries, both ways (a
        // lookup composes its key, so it never reaches a headword written
        // with a compatibility character).
        const auto digest = [](const CEDict &dict) {
            // A hash over the whole walk stands in for keeping two full copies of the table as
            // strings. It depends on the order too, so both tables must list their headwords
            // alike.
            QCryptographicHash hash(QCryptographicHash::Sha256);
            dict.map().forEach([&hash](const QString &word, const EntryList &entries) {
                hash.addData((word + u'\n' + describe(entries).join(u'\n') + u'\n').toUtf8());
                return true;
            });
            return hash.result();
        };
        QCOMPARE(digest(mapped), digest(read));
        // The words cover a few different shapes: both scripts, one character, several characters,
        // and 𠮷, which lies outside the basic plane.
        for (const QString &word : {u"你好"_qs, u"圖書館"_qs, u"灵"_qs, u"靈"_qs, u"𠮷"_qs, u"一丝不挂"_qs})
            QCOMPARE(describe(mapped.lookup(word)), describe(read.lookup(word)));
        const QString text = u"我在圖書館看書，他们说中国人喜欢喝茶。"_qs;
        QCOMPARE(mapped.segment(text), read.segment(text));
        for (CEDict::Script towards : {CEDict::Script::Simplified, CEDict::Script::Traditional})
            QCOMPARE(mapped.convertScript(text, towards), read.convertScript(text, towards));
    }

    void builtData()
    {
        const QString cedict = QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt");
        const QString unihan = QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv");
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"), QStringLiteral("unihan.tsv"));
        CEDict dict;
        dict.load(cedict, unihan);
        QVERIFY(dict.loaded());
        // A lower bound and not an exact number, so that the source data can grow without breaking
        // the test.
        QVERIFY(dict.map().size() > 150000);
        QCOMPARE(dict.maxLen(), 12);

        const EntryList hello = dict.lookup(u"你好");
        QVERIFY(!hello.isEmpty());
        QCOMPARE(hello.first().pinyin, QStringLiteral("ni3 hao3"));
        QVERIFY(hello.first().defs.first().startsWith(QStringLiteral("hello")));

        const EntryList chinese = dict.lookup(u"中国人");
        QVERIFY(!chinese.isEmpty());
        QCOMPARE(chinese.first().trad, QStringLiteral("中國人"));
        // Both spellings have to give equal lists, not just lists that share an entry.
        QCOMPARE(dict.lookup(u"中國人"), chinese);

        // A traditional-only headword finds the same entry as its simplified form.
        const EntryList trad = dict.lookup(u"圖書館");
        QVERIFY(!trad.isEmpty());
        QCOMPARE(trad.first().simp, QStringLiteral("图书馆"));
        QCOMPARE(dict.convertScript(u"图书", CEDict::Script::Traditional), QStringLiteral("圖書"));
        QCOMPARE(dict.convertScript(u"國語", CEDict::Script::Simplified), QStringLiteral("国语"));

        // A character only the character table knows.
        const EntryList rare = dict.lookup(u"㐀");
        QCOMPARE(rare.size(), 1);
        QCOMPARE(rare.first().pinyin, QStringLiteral("qiu1"));
        // The gloss comes from the real table here, so it is searched for a word and not compared
        // whole.
        QVERIFY(rare.first().defs.first().contains(QStringLiteral("hillock")));

        // Position 3 is 国, the middle of the word: 我 is 0, 是 is 1 and 中国人 covers 2 to 4. The
        // search has to reach back to the start at 2 and leave out 是.
        auto hit = dict.wordAt(u"我是中国人。", 3);
        QVERIFY(hit);
        QCOMPARE(hit->word, QStringLiteral("中国人"));
        QCOMPARE(hit->start, 2);
    }
};

QTEST_GUILESS_MAIN(CEDictTest)
#include "tst_cedict.moc"
