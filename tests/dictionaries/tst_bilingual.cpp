/*
 * Checks the Chinese translations that Bilingual gives for English and French words, and the
 * labels naming their sources. initTestCase points the data directory at the fixtures, sets the
 * interface to French and loads the shared CEDict; the lookups depend on all three. English words
 * are answered from a word list, French ones from reverse dictionary hits, a word list or both.
 * The last test covers the table of French part-of-speech names and the two list instances.
 */
#include "bilingual.h"
#include "cedict.h"
#include "testplatform.h"
#include "wikidict.h"

#include <QTest>

namespace {
// ORLYN_TEST_DATA must be a string literal set by the build, as it is joined to the path at
// compile time.
const QString kFixtures = QStringLiteral(ORLYN_TEST_DATA "/dictionaries/wordlists/bilingual");
} // namespace

class BilingualTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookup_data();
    void lookup();
    void frenchToChinese_data();
    void frenchToChinese();
    void posFrenchTable();

private:
    TestPlatform m_platform;
};

// The data directory has to be set before anything reads the lists, since they are shared
// instances that outlive a single test.
void BilingualTest::initTestCase()
{
    // The shared lists and the French-Chinese dictionary find their files
    // among the data files: here, the fixtures.
    qputenv("ORLYN_DATA_DIR", kFixtures.toUtf8());
    m_platform.install();
    // The expected lines carry French names such as "nom" and "verbe", which depend on this
    // setting.
    m_platform.defaults->setString(u"uiLang"_qs, u"fr"_qs);
    CEDict::shared().load(kFixtures + u"/cedict.txt"_qs, QString());
    // A failure here ends the setup, and Qt Test then skips the other slots, so a missing fixture
    // is not reported as many wrong translations.
    QVERIFY(CEDict::shared().loaded());
}

void BilingualTest::lookup_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("form"); // empty: none
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("label");

    // The ideographic commas are part of what is expected for English entries; the French list row
    // further down keeps its plain comma.
    const QStringList water{u"nom  水，开水"_qs, u"verbe  浇水"_qs};
    QTest::addRow("English, commas made full-width") << "water" << "en" << "" << "zh-Hans" << water << "CC-CEDICT";
    QTest::addRow("capitalised word found lower-cased") << "Water" << "en" << "" << "zh-Hans" << water << "CC-CEDICT";
    QTest::addRow("dictionary form") << "ran" << "en" << "run" << "zh-Hans"
                                     << QStringList{u"verbe  跑，奔跑"_qs, u"nom  跑步"_qs} << "CC-CEDICT";
    QTest::addRow("five senses at most") << "seven" << "en" << "" << "zh-Hans"
                                         << QStringList{u"nom  义1"_qs, u"nom  义2"_qs, u"nom  义3"_qs,
                                                        u"nom  义4"_qs, u"nom  义5"_qs}
                                         << "CC-CEDICT";
    // "word" has no French name in the table, so it is shown unchanged instead of being dropped.
    QTest::addRow("unknown part of speech named as written")
        << "thing" << "en" << "" << "zh-Hans" << QStringList{u"word  东西"_qs} << "CC-CEDICT";
    // 开水 becomes 開水, while 浇水 is expected just as in the simplified rows.
    QTest::addRow("traditional target") << "water" << "en" << "" << "zh-Hant"
                                        << QStringList{u"nom  水，開水"_qs, u"verbe  浇水"_qs}
                                        << "CC-CEDICT";
    QTest::addRow("target en gives nothing") << "water" << "en" << "" << "en" << QStringList{} << "";
    QTest::addRow("target fr gives nothing") << "eau" << "fr" << "" << "fr" << QStringList{} << "";
    QTest::addRow("other language gives nothing") << "water" << "de" << "" << "zh-Hans" << QStringList{} << "";
    QTest::addRow("English word absent") << "fire" << "en" << "" << "zh-Hans" << QStringList{} << "";
    // With no list entry to add, four of the six hits are shown, and the label names one source.
    QTest::addRow("French, six reverse hits: four lines")
        << "onde" << "fr" << "" << "zh-Hans"
        << QStringList{u"水  shuǐ"_qs, u"开水  kāi shuǐ"_qs, u"雨水  yǔ shuǐ"_qs, u"河水  hé shuǐ"_qs} << "CFDICT";
    QTest::addRow("French, reverse hits only")
        << "courir" << "fr" << "" << "zh-Hans"
        << QStringList{u"跑步  pǎo bù"_qs, u"奔跑  bēn pǎo"_qs, u"跑  pǎo"_qs} << "CFDICT";
    // With a list entry as well, the hits are cut to three to leave room: three hits and four
    // senses make seven lines, and the label joins both sources.
    QTest::addRow("French, six hits and a list entry")
        << "eau" << "fr" << "" << "zh-Hans"
        << QStringList{u"水  shuǐ"_qs, u"开水  kāi shuǐ"_qs, u"雨水  yǔ shuǐ"_qs, u"nom  液体"_qs, u"nom  汤"_qs,
                       u"nom  露"_qs, u"nom  泉"_qs}
        << u"CFDICT · Wiktionnaire"_qs;
    QTest::addRow("French, list entry only, commas kept")
        << "maison" << "fr" << "" << "zh-Hans" << QStringList{u"nom  房子, 家"_qs} << "Wiktionnaire";
    // "courus" gives the same three lines as "courir" above: the form passed in is what finds
    // them.
    QTest::addRow("French, hits through the dictionary form")
        << "courus" << "fr" << "courir" << "zh-Hans"
        << QStringList{u"跑步  pǎo bù"_qs, u"奔跑  bēn pǎo"_qs, u"跑  pǎo"_qs} << "CFDICT";
    QTest::addRow("French, traditional")
        << "onde" << "fr" << "" << "zh-Hant"
        << QStringList{u"水  shuǐ"_qs, u"開水  kāi shuǐ"_qs, u"雨水  yǔ shuǐ"_qs, u"河水  hé shuǐ"_qs} << "CFDICT";
}

void BilingualTest::lookup()
{
    QFETCH(QString, word);
    QFETCH(QString, language);
    QFETCH(QString, form);
    QFETCH(QString, target);
    QFETCH(QStringList, lines);
    QFETCH(QString, label);
    // An empty cell in the form column stands for no dictionary form and is passed as nullopt, not
    // as an empty string.
    const auto got = Bilingual::lookup(word, language, form.isEmpty() ? std::nullopt : std::optional(form), target);
    QCOMPARE(got.lines, lines);
    QCOMPARE(got.label, label);
}

void BilingualTest::frenchToChinese_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected"); // empty: absent

    // At most two translations are kept, joined by a slash, and a verb sense goes before the
    // others.
    QTest::addRow("verb sense preferred, two at most") << "marcher" << u"走 / 行走"_qs;
    // The list has the one sense "房子, 家"; it is split at the comma and each part counts as a
    // translation.
    QTest::addRow("first sense otherwise") << "maison" << u"房子 / 家"_qs;
    QTest::addRow("capitalised word") << "Maison" << u"房子 / 家"_qs;
    // lookup lists 跑步 first for the same word. Here the hits whose sense is exactly "courir" go
    // first, and the limit of two leaves 跑步 out.
    QTest::addRow("reverse hits, exact senses first") << "courir" << u"奔跑 / 跑"_qs;
    QTest::addRow("list entry without sense, no hit") << "vide" << "";
    QTest::addRow("absent") << "feu" << "";
}

void BilingualTest::frenchToChinese()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    const auto got = Bilingual::frenchToChinese(word);
    // Compares presence before content, so a result that exists but is empty fails where the row
    // expects none.
    QCOMPARE(got.has_value(), !expected.isEmpty());
    if (got)
        QCOMPARE(*got, expected);
}

void BilingualTest::posFrenchTable()
{
    QCOMPARE(posFrench().size(), 19);
    // "number" and "numeral" share one French name, so the table cannot be read backwards to a
    // single key.
    QCOMPARE(posFrench().value(u"number"_qs), u"nombre"_qs);
    QCOMPARE(posFrench().value(u"numeral"_qs), u"nombre"_qs);
    QCOMPARE(posFrench().value(u"proper noun"_qs), u"nom propre"_qs);
    // Keys are lower case and looked up exactly; a caller with a capitalised name has to lower it
    // first.
    QVERIFY(!posFrench().contains(u"Noun"_qs));
    // Two lists, each its own shared instance.
    QVERIFY(&Bilingual::enZh() != &Bilingual::frZh());
    QCOMPARE(Bilingual::enZh().name(), u"en-zh"_qs);
    QCOMPARE(Bilingual::frZh().name(), u"fr-zh"_qs);
}

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(BilingualTest)
#include "tst_bilingual.moc"
