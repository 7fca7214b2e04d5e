/*
 * Tests CFDict against a sample file, from Chinese headword to entries and from French word to
 * entries. Each test that looks words up builds its own dictionary from a path, so none depends on
 * what another has read. lookup keeps the order of the file and does not merge lines; lookupFrench
 * finds a word in spite of case, brackets and outer punctuation, puts the best score first and
 * gives a headword once.
 */
#include "cfdict.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSample = QStringLiteral(ORLYN_TEST_DATA "/dictionaries/wordlists/cfdict-sample.txt");

// Keeps order and repeats, so comparing the result also checks the ranking and that no headword
// comes twice.
QStringList simps(const EntryList &entries)
{
    QStringList out;
    for (const Entry &e : entries)
        out << e.simp;
    return out;
}
} // namespace

class CFDictTest : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void fields();
    void lookupFrench_data();
    void lookupFrench();
    void sameHeadwordKeepsBetterLine();
    void normalizeKey_data();
    void normalizeKey();
    void missingFile();
};

void CFDictTest::lookup_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("pinyins"); // one per entry, in file order

    QTest::addRow("one entry") << u"洗"_qs << QStringList{"xi3"};
    QTest::addRow("same form on two lines, file order") << u"水"_qs << QStringList{"shui3", "shui3"};
    // One line of the file answers under both of its forms, so 開水 and 开水 give the same entry.
    QTest::addRow("traditional form listed") << u"開水"_qs << QStringList{"kai1 shui3"};
    QTest::addRow("simplified form listed") << u"开水"_qs << QStringList{"kai1 shui3"};
    QTest::addRow("no sense still an entry") << u"无音"_qs << QStringList{"wu2 yin1"};
    QTest::addRow("line without [ skipped") << u"没有括号"_qs << QStringList{};
    QTest::addRow("one headword only skipped") << u"單"_qs << QStringList{};
    QTest::addRow("pinyin as written, blank runs between headwords") << u"书"_qs << QStringList{" shu1 "};
    QTest::addRow("surrounding blanks not trimmed") << u" 洗"_qs << QStringList{};
    QTest::addRow("absent") << u"火"_qs << QStringList{};
    // U+2F804, a compatibility ideograph whose canonical form is 你.
    QTest::addRow("compatibility ideograph") << QString(QString::fromUcs4(U"\U0002F804") + u"好"_qs) << QStringList{"ni3 hao3"};
    QTest::addRow("comment line is no entry") << u"#"_qs << QStringList{};
}

void CFDictTest::lookup()
{
    QFETCH(QString, word);
    QFETCH(QStringList, pinyins);
    CFDict dict(kSample);
    QStringList got;
    for (const Entry &e : dict.lookup(word))
        got << e.pinyin;
    QCOMPARE(got, pinyins);
}

void CFDictTest::fields()
{
    CFDict dict(kSample);
    const EntryList book = dict.lookup(u"書"_qs);
    // A failed QCOMPARE leaves the function, so book[0] is reached only when there is one entry.
    QCOMPARE(book.size(), 1);
    QCOMPARE(book[0], (Entry{u"書"_qs, u"书"_qs, u" shu1 "_qs, {u"livre"_qs, u"écrit"_qs}}));
    // A line ended by CR LF: the senses carry no CR.
    QCOMPARE(dict.lookup(u"洗澡"_qs).value(0).defs, (QStringList{u"prendre un bain"_qs, u"laver"_qs}));
    QCOMPARE(dict.lookup(u"无音"_qs).value(0).defs, QStringList{});
}

void CFDictTest::lookupFrench_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("simps");

    // 洗澡 has laver as its second sense, after prendre un bain, and comes after 洗.
    const QStringList laver{u"洗"_qs, u"洗澡"_qs};
    QTest::addRow("plain") << "laver" << laver;
    QTest::addRow("capital") << "Laver" << laver;
    QTest::addRow("trailing punctuation") << "laver." << laver;
    QTest::addRow("parenthesised part") << "(se) laver" << laver;
    QTest::addRow("punctuation sense found bare") << "bonjour" << QStringList{u"你好"_qs};
    QTest::addRow("parenthesis inside") << "eau de vie" << QStringList{u"水"_qs};
    QTest::addRow("best score first, one per headword")
        << "marcher" << QStringList{u"走"_qs, u"行走"_qs, u"步行"_qs};
    QTest::addRow("first sense outranks a later one") << "premier" << QStringList{u"甲"_qs, u"乙"_qs};
    // The limit lies between 40 and 41 characters; the two rows use different letters so that
    // neither query can meet the other's sense.
    QTest::addRow("40 characters indexed") << QString(40, u'a') << QStringList{u"长"_qs};
    QTest::addRow("41 characters not indexed") << QString(41, u'b') << QStringList{};
    // Without blanks and points nothing is left to look for, and an empty key must find nothing.
    QTest::addRow("empty key") << " ... " << QStringList{};
    QTest::addRow("absent") << "feu" << QStringList{};
    QTest::addRow("decomposed accent finds the composed sense") << u"e\u0301crit"_qs << QStringList{u"书"_qs};
}

void CFDictTest::lookupFrench()
{
    QFETCH(QString, word);
    QFETCH(QStringList, simps);
    CFDict dict(kSample);
    // The fetched list simps hides the function of that name; the leading :: reaches the function.
    QCOMPARE(::simps(dict.lookupFrench(word)), simps);
}

void CFDictTest::sameHeadwordKeepsBetterLine()
{
    CFDict dict(kSample);
    // Both lines of 水 have "eau": the one where it is the first sense wins.
    const EntryList water = dict.lookupFrench(u"eau"_qs);
    // lookup gives two entries for 水, one per line; here the headword counts once.
    QCOMPARE(water.size(), 1);
    QCOMPARE(water[0].defs.value(0), u"eau"_qs);
    // Equal scores: the earlier line.
    const EntryList him = dict.lookupFrench(u"lui"_qs);
    QCOMPARE(him.size(), 1);
    QCOMPARE(him[0].defs, (QStringList{u"lui"_qs, u"il"_qs}));
}

void CFDictTest::normalizeKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addRow("parenthesised") << "(se) laver" << "laver";
    QTest::addRow("exclamation") << "Bonjour !" << "bonjour";
    // Taking out (f.) leaves two blanks side by side; the key has one.
    QTest::addRow("inside") << "Eau (f.) de vie" << "eau de vie";
    QTest::addRow("apostrophes and ellipsis") << u"’tiens…'"_qs << "tiens";
    QTest::addRow("inner punctuation stays") << "c'est-à-dire, bon" << "c'est-à-dire, bon";
    QTest::addRow("tab is not a blank") << "\tlaver" << "\tlaver";
}

void CFDictTest::normalizeKey()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(CFDict::normalizeKey(text), key);
}

void CFDictTest::missingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cfdict.txt"_qs);
    CFDict dict(path);
    // By this lookup at the latest the path has been tried with no file there. It has to come
    // before the copy: the calls after the copy must still find nothing, although the file now
    // exists.
    QVERIFY(dict.lookup(u"洗"_qs).isEmpty());
    QVERIFY(QFile::copy(kSample, path));
    QVERIFY(dict.lookup(u"洗"_qs).isEmpty()); // not looked for again
    QVERIFY(dict.lookupFrench(u"laver"_qs).isEmpty());
}

QTEST_GUILESS_MAIN(CFDictTest)
#include "tst_cfdict.moc"
