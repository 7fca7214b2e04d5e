// Lookups in the word lists that scripts/data/20-wordlists built into
// data/generated, and in the dictd databases that the data step's packages
// install. Skipped only when the data was not built.

#include "appledict.h"
#include "builtdata.h"
#include "defformat.h"
#include "dictddictionaries.h"
#include "wikidict.h"

#include <QFileInfo>
#include <QTest>

namespace {
// The macro is joined to the slash by literal concatenation, so it has to expand to a string
// literal. The name is given without a leading slash: "ru-dict.tsv" lands directly in the built
// data folder.
QString built(const QString &name)
{
    return QStringLiteral(ORLYN_BUILT_DATA "/") + name;
}

// The part of speech is matched as a prefix, while the gloss has to equal one whole piece between
// " ; " separators. Glosses reading "to eat ; to dine" contain "to eat", but "to eat up" alone
// does not. An entry without senses gives false.
bool anyGloss(const WikiDict::Entry &e, const QString &pos, const QString &gloss)
{
    for (const auto &s : e.senses) {
        if (s.pos.startsWith(pos) && s.glosses.split(QStringLiteral(" ; ")).contains(gloss))
            return true;
    }
    return false;
}
} // namespace

class BuiltWordListsTest : public QObject
{
    Q_OBJECT

private slots:
    void lookupInBuiltData_data();
    void lookupInBuiltData();
    void japaneseReadingAndLongestMatchInBuiltData();
    void russianListInBuiltData_data();
    void russianListInBuiltData();
    void installedDictdDatabases();
    void englishToChineseCommonFirst_data();
    void englishToChineseCommonFirst();
};

void BuiltWordListsTest::lookupInBuiltData_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("pos");
    QTest::addColumn<QString>("gloss");

    // The file column serves twice: with ".tsv" added it names the list, and bare it is the id
    // handed to WikiDict. This row and the next ask for one verb by its kanji and by its kana
    // spelling, and both have to lead to the same gloss.
    QTest::addRow("Japanese verb") << "ja-dict" << u"食べる"_qs << "verb" << "to eat";
    QTest::addRow("Japanese kana headword") << "ja-dict" << u"たべる"_qs << "verb" << "to eat";
    QTest::addRow("French noun") << "fr-dict" << "maison" << "noun" << "house";
    QTest::addRow("Polish noun") << "pl-dict" << "dom" << "noun" << "house";
    QTest::addRow("English to Chinese") << "en-zh" << "water" << "noun" << u"水"_qs;
}

void BuiltWordListsTest::lookupInBuiltData()
{
    QFETCH(QString, file);
    QFETCH(QString, word);
    QFETCH(QString, pos);
    QFETCH(QString, gloss);
    // This stands before the list is opened, so that an unbuilt tree stops here and not at a
    // failed lookup.
    REQUIRE_BUILT_DATA(file + u".tsv"_qs);
    const QString path = built(file + u".tsv"_qs);
    WikiDict dict(file, path);
    const auto entry = dict.lookup(word);
    QVERIFY2(entry, qPrintable(word));
    // English-Chinese glosses are separated by ", ", so anyGloss would see "水, 水分" as one piece
    // and miss 水. The part of speech is also compared whole here, not as a prefix.
    if (file == u"en-zh") {
        // Chinese headwords joined by ", "; the first is the best.
        bool found = false;
        for (const auto &s : entry->senses)
            found = found || (s.pos == pos && s.glosses.split(u", "_qs).contains(gloss));
        // value(0) yields a default sense when the list is empty, so building the failure message
        // cannot run past its end.
        QVERIFY2(found, qPrintable(entry->senses.value(0).glosses));
    } else {
        QVERIFY2(anyGloss(*entry, pos, gloss), qPrintable(entry->senses.value(0).glosses));
    }
}

// The Russian list is FreeDict's English-Russian dictionary turned round:
// a Russian word gives the English headwords that translate to it, the
// commonest first.
void BuiltWordListsTest::russianListInBuiltData_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("first");
    QTest::addRow("вода") << u"вода"_qs << "water";
    QTest::addRow("ребёнок: child before bairn") << u"ребёнок"_qs << "child";
    QTest::addRow("книга") << u"книга"_qs << "book";
    QTest::addRow("идти") << u"идти"_qs << "go";
}

void BuiltWordListsTest::russianListInBuiltData()
{
    QFETCH(QString, word);
    QFETCH(QString, first);
    // The Japanese list stands for the whole data build. Once it is there, a missing Russian list
    // is a failure below and not a reason to skip.
    REQUIRE_BUILT_DATA(u"ja-dict.tsv"_qs);
    // The data build makes the Russian list with the others.
    const QString path = built(u"ru-dict.tsv"_qs);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    WikiDict dict(u"ru-dict"_qs, path);
    // A list cut short could still hold the few words of the table, so its size is checked as
    // well.
    QVERIFY(dict.lineCount() > 1000);
    const auto entry = dict.lookup(word);
    // The entry is tested before its senses, since an empty optional must not be dereferenced.
    QVERIFY2(entry && !entry->senses.isEmpty(), qPrintable(word));
    // Only the very first gloss counts: "bairn ; child" would fail for ребёнок although both are
    // translations. The split keeps empty parts, so there is a first piece even when the glosses
    // are empty.
    QCOMPARE(entry->senses.first().glosses.split(u" ; "_qs).first(), first);
}

void BuiltWordListsTest::japaneseReadingAndLongestMatchInBuiltData()
{
    REQUIRE_BUILT_DATA(u"ja-dict.tsv"_qs);
    const QString path = built(u"ja-dict.tsv"_qs);
    WikiDict ja(u"ja-dict"_qs, path);
    QStringList heads;
    // The reading is typed in Latin capitals here and in small letters for "ocha" below. The
    // headword may stand anywhere among the results, as their order is not checked.
    for (const auto &m : ja.prepare(u"TABERU"_qs))
        heads << m.first;
    QVERIFY2(heads.contains(u"食べる"_qs), qPrintable(heads.join(u' ')));
    QStringList tea;
    for (const auto &m : ja.prepare(u"ocha"_qs))
        tea << m.first;
    QVERIFY2(tea.contains(u"お茶"_qs), qPrintable(tea.join(u' ')));

    // The match starts at the beginning of the text and has to take the three characters of the
    // noun, without the particle を that follows and without stopping at a shorter headword.
    const auto match = ja.longestMatch(u"食べ物を買う"_qs);
    QVERIFY(match);
    QCOMPARE(match->first, u"食べ物"_qs);
}

// An English word's Chinese words, commonest first: the everyday word a
// learner would say, not an archaic character whose first gloss it is.
void BuiltWordListsTest::englishToChineseCommonFirst_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("first");
    QTest::addRow("school") << "school" << u"学校"_qs;
    QTest::addRow("music") << "music" << u"音乐"_qs;
    QTest::addRow("children") << "children" << u"孩子们"_qs;
    QTest::addRow("city") << "city" << u"城市"_qs;
    QTest::addRow("morning") << "morning" << u"上午"_qs;
    QTest::addRow("teacher") << "teacher" << u"老师"_qs;
    QTest::addRow("friend") << "friend" << u"朋友"_qs;
    QTest::addRow("water") << "water" << u"水"_qs;
}

void BuiltWordListsTest::englishToChineseCommonFirst()
{
    QFETCH(QString, word);
    QFETCH(QString, first);
    const QString path = built(u"en-zh.tsv"_qs);
    // A missing file fails each row with the command that builds it.
    QVERIFY2(QFileInfo::exists(path), "the built data is missing: run ./scripts/build-data.sh first");
    WikiDict dict(u"en-zh"_qs, path);
    const auto entry = dict.lookup(word);
    QVERIFY2(entry && !entry->senses.isEmpty(), qPrintable(word));
    // The comparison is stricter than the one in lookupInBuiltData, which accepts the word at any
    // place: here it must lead the first sense.
    QCOMPARE(entry->senses.first().glosses.split(u", "_qs).first(), first);
}

void BuiltWordListsTest::installedDictdDatabases()
{
    DictdDictionaries dictd;
    const auto dicts = dictd.available();
    QString french;
    for (const auto &d : dicts) {
        // The id is matched by its last path part, so the folder the package installs into does
        // not matter. If several folders hold the database, the last one listed is used.
        if (d.id.endsWith(u"/freedict-fra-eng"_qs))
            french = d.id;
    }
    // The skip leaves the whole function, so the WordNet checks further down run only where the
    // French database is installed.
    if (french.isEmpty())
        QSKIP("dict-freedict-fra-eng is not installed (scripts/install-deps.sh)");
    const auto records = dictd.records(french, u"Maison"_qs);
    QVERIFY(records);
    // Both defaults turn an empty record list or a record without text into an empty string, which
    // fails the check without a bad access.
    QVERIFY(records->value(0).text.value_or(QString()).contains(u"house"_qs));
    // The desktop's English dictionary, when WordNet is there.
    if (const auto wn = AppleDict::dictionaryFor(QString(), u"en"_qs)) {
        const auto text = AppleDict::definitionParts(u"water"_qs, QString(), u"en"_qs);
        QVERIFY(text);
        // Numbered senses labelled with their parts of speech, not one block.
        const ParsedDef def = DefFormat::parse(*text, u"water"_qs);
        // The header carries the part of speech that comes first, and senses of another one carry
        // their own label. For "water" the noun is the header and a verb sense begins with "[verb]
        // ".
        QCOMPARE(def.header, u"noun"_qs);
        QVERIFY2(def.senses.size() >= 6, qPrintable(def.senses.join(u'\n')));
        QVERIFY(std::any_of(def.senses.cbegin(), def.senses.cend(),
                            [](const QString &s) { return s.startsWith(u"[verb] "_qs); }));
    }
}

QTEST_GUILESS_MAIN(BuiltWordListsTest)
#include "tst_builtwordlists.moc"
