/*
 * Checks the index that finds glossary terms in Chinese text. TermIndex keeps one list behind
 * static functions, so a test calls rebuild() with a glossary and the chosen work before it
 * queries, and nothing from an earlier test survives. Two stages follow one another around a
 * translation: candidateTerms() puts official names into the source text and lists the pinyin
 * forms of each term, then applyOfficialTerms() replaces such forms in the translated text. The
 * dictionary, loaded once and shared by the tests, supplies the pinyin and also decides when a
 * term of another work gives way to an ordinary word.
 */
#include "termindex.h"

#include "cedict.h"
#include "testplatform.h"

#include <QTest>

namespace {

using Glossary = TermIndex::Glossary;

// ORLYN_TEST_DATA must expand to a string literal, as it is joined to the next one at compile
// time.
QString fixture(const QString &name)
{
    return QStringLiteral(ORLYN_TEST_DATA "/context/") + name;
}

const QString kFrieren = QStringLiteral("Frieren");
// A second work, so that a term can belong to the chosen one or to another.
const QString kTitans = QStringLiteral("L'Attaque des Titans");

} // namespace

class TermIndexTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. If the dictionary does not load, the check fails here and Qt
    // Test runs none of them.
    void initTestCase()
    {
        m_platform.install();
        m_dict.load(fixture(QStringLiteral("cedict-terms.txt")), QString());
        QVERIFY(m_dict.loaded());
    }

    void emptyGlossaryFindsNothing()
    {
        // An empty glossary must also clear what an earlier rebuild left.
        TermIndex::rebuild({}, QString());
        // The list can be dereferenced even when nothing is indexed.
        QVERIFY(TermIndex::terms()->isEmpty());
        QVERIFY(!TermIndex::contains(QStringLiteral("张三")));
        QVERIFY(!TermIndex::lookup(QStringLiteral("张三")));
        QVERIFY(!TermIndex::findInText(QStringLiteral("张三来了"), 0, &m_dict));
        const auto [text, list] = TermIndex::candidateTerms(QStringLiteral("张三来了"), &m_dict);
        // With no term to replace, the text comes back unchanged.
        QCOMPARE(text, QStringLiteral("张三来了"));
        QVERIFY(list.isEmpty());
    }

    // A term is indexed when it has at least two characters and a Han character among them; other
    // scripts may stand beside it, as in "X巨人".
    void indexedTerms_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("indexed");
        QTest::addRow("two Han characters") << QStringLiteral("张三") << true;
        QTest::addRow("one Han character") << QStringLiteral("张") << false;
        QTest::addRow("Latin letters") << QStringLiteral("Eren") << false;
        // Kana alone do not count as Han, however long the term is.
        QTest::addRow("kana only") << QStringLiteral("エレン") << false;
        QTest::addRow("Han with Latin") << QStringLiteral("X巨人") << true;
    }
    void indexedTerms()
    {
        QFETCH(QString, term);
        QFETCH(bool, indexed);
        TermIndex::rebuild({{kFrieren, {{term, QStringLiteral("Name")}}}}, kFrieren);
        QCOMPARE(TermIndex::contains(term), indexed);
    }

    // Terms of the chosen work come before those of other works, and within a work the longer come
    // first. lookup() follows that order when two works translate the same term differently.
    void chosenWorkFirstThenLonger()
    {
        const Glossary g{{kFrieren, {{QStringLiteral("张三"), QStringLiteral("Zhang")}}},
                         {kTitans, {{QStringLiteral("张三丰"), QStringLiteral("Zhang Sanfeng")},
                                    {QStringLiteral("张三"), QStringLiteral("Chang")}}}};
        TermIndex::rebuild(g, kFrieren);
        QCOMPARE(TermIndex::lookup(QStringLiteral("张三"))->official, QStringLiteral("Zhang"));
        // 张三 leads here although 张三丰 is longer, because the longer one belongs to the other work.
        QCOMPARE(TermIndex::terms()->first().work, kFrieren);
        TermIndex::rebuild(g, kTitans);
        QCOMPARE(TermIndex::lookup(QStringLiteral("张三"))->official, QStringLiteral("Chang"));
        const auto list = TermIndex::terms();
        QCOMPARE(list->at(0).term, QStringLiteral("张三丰"));
        // With the other work chosen the order is 张三丰, its own 张三, then the 张三 of the first work.
        // The duplicate stays in the list, not marked as current.
        QVERIFY(list->at(0).current && list->at(1).current && !list->at(2).current);
    }

    // Offsets count UTF-16 units, and a term is found from its first unit to its last, the end
    // excluded.
    void findInText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("found");
        // "王女" stands at 2..3 of "今天王女来了".
        const QString text = QStringLiteral("今天王女来了");
        QTest::addRow("first unit") << text << 2 << QStringLiteral("王女");
        QTest::addRow("last unit") << text << 3 << QStringLiteral("王女");
        QTest::addRow("one past") << text << 4 << QString();
        QTest::addRow("one before") << text << 1 << QString();
        // The first 王女 covers 0..1 and the second 3..4, so the search must go on after an
        // occurrence that misses the offset.
        QTest::addRow("second occurrence") << QStringLiteral("王女和王女") << 4 << QStringLiteral("王女");
        QTest::addRow("between occurrences") << QStringLiteral("王女和王女") << 2 << QString();
        // A supplementary-plane character takes two units: the last one counts.
        const QString wide = QString::fromUcs4(U"\U00020000王");
        // 一 is at 0, the surrogate pair at 1..2 and 王 at 3. Counting characters instead of units
        // would end the term at 2 and miss this offset.
        QTest::addRow("surrogate pair, last unit") << (QStringLiteral("一") + wide) << 3 << wide;
        QTest::addRow("surrogate pair, one past") << (QStringLiteral("一") + wide + QStringLiteral("二")) << 4
                                                  << QString();
        // An offset beyond the end finds nothing and must not read outside the text.
        QTest::addRow("offset out of the text") << text << 40 << QString();
    }
    void findInText()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(QString, found);
        const QString wide = QString::fromUcs4(U"\U00020000王");
        TermIndex::rebuild({{kFrieren, {{QStringLiteral("王女"), QStringLiteral("Princess")},
                                        {wide, QStringLiteral("Wide")}}}},
                           kFrieren);
        const std::optional<TermIndex::Term> t = TermIndex::findInText(text, offset, &m_dict);
        // No match compares as an empty string, the value the rows use for it.
        QCOMPARE(t ? t->term : QString(), found);
    }

    // A term of a work that is not chosen yields to a dictionary word, so that 巨人 is not turned
    // into a name of another story. In its own work the term wins.
    void dictionaryWordOfAnotherWorkYields()
    {
        const Glossary g{{kTitans, {{QStringLiteral("巨人"), QStringLiteral("Titan")}}}};
        TermIndex::rebuild(g, kFrieren);
        QVERIFY(!TermIndex::findInText(QStringLiteral("巨人来了"), 0, &m_dict));
        // Without a dictionary there is no word to yield to, so the term is found.
        QVERIFY(TermIndex::findInText(QStringLiteral("巨人来了"), 0, nullptr));
        // The replacement in the text follows the same rule as the lookup.
        QCOMPARE(TermIndex::candidateTerms(QStringLiteral("巨人来了"), &m_dict).first, QStringLiteral("巨人来了"));
        TermIndex::rebuild(g, kTitans);
        QVERIFY(TermIndex::findInText(QStringLiteral("巨人来了"), 0, &m_dict));
        QCOMPARE(TermIndex::candidateTerms(QStringLiteral("巨人来了"), &m_dict).first, QStringLiteral("Titan来了"));
    }

    void candidateTerms_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("official");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withDictionary");
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<QStringList>("forms");
        // The forms are the syllables without tones, in lower case, joined by blanks, by hyphens
        // and by nothing, in that order.
        QTest::addRow("three syllables")
            << QStringLiteral("张三丰") << QStringLiteral("Zhang Sanfeng") << QStringLiteral("张三丰说") << true
            << QStringLiteral("Zhang Sanfeng说")
            << QStringList{QStringLiteral("zhang san feng"), QStringLiteral("zhang-san-feng"),
                           QStringLiteral("zhangsanfeng")};
        // The dictionary writes this vowel as "u:", which a translation would not contain, so the
        // forms need the real letter.
        QTest::addRow("u: written ü") << QStringLiteral("王女") << QStringLiteral("Princess")
                                      << QStringLiteral("王女") << true << QStringLiteral("Princess")
                                      << QStringList{QStringLiteral("wang nü"), QStringLiteral("wang-nü"),
                                                     QStringLiteral("wangnü")};
        // One missing syllable leaves the term without forms, since a partial reading would match
        // the wrong words. The text is still replaced.
        QTest::addRow("a character without entry") << QStringLiteral("张龙") << QStringLiteral("Zhang Long")
                                                   << QStringLiteral("张龙") << true << QStringLiteral("Zhang Long")
                                                   << QStringList();
        // Replacing needs only the glossary; the dictionary is needed for the forms.
        QTest::addRow("no dictionary") << QStringLiteral("张三丰") << QStringLiteral("Zhang Sanfeng")
                                       << QStringLiteral("张三丰") << false << QStringLiteral("Zhang Sanfeng")
                                       << QStringList();
        // A blank official name would erase the term from the text, so the text keeps it.
        QTest::addRow("blank official") << QStringLiteral("张三") << QStringLiteral("  ") << QStringLiteral("张三")
                                        << true << QStringLiteral("张三") << QStringList();
        // Too long to be put in place of a name, so the text is left alone.
        QTest::addRow("official of 41 characters")
            << QStringLiteral("张三") << QString(41, u'a') << QStringLiteral("张三") << true << QStringLiteral("张三")
            << QStringList();
        // An official name needs Latin letters to be put into the text.
        QTest::addRow("official without Latin letters") << QStringLiteral("张三") << QStringLiteral("Чжан")
                                                        << QStringLiteral("张三") << true << QStringLiteral("张三")
                                                        << QStringList();
        QTest::addRow("text without Han") << QStringLiteral("张三") << QStringLiteral("Zhang")
                                          << QStringLiteral("hello") << true << QStringLiteral("hello")
                                          << QStringList();
        QTest::addRow("blanks trimmed") << QStringLiteral("张三") << QStringLiteral("\t Zhang San ")
                                        << QStringLiteral("张三") << true << QStringLiteral("Zhang San")
                                        << QStringList{QStringLiteral("zhang san"), QStringLiteral("zhang-san"),
                                                       QStringLiteral("zhangsan")};
    }
    void candidateTerms()
    {
        QFETCH(QString, term);
        QFETCH(QString, official);
        QFETCH(QString, text);
        QFETCH(bool, withDictionary);
        QFETCH(QString, replaced);
        QFETCH(QStringList, forms);
        TermIndex::rebuild({{kFrieren, {{term, official}}}}, kFrieren);
        const auto [out, list] = TermIndex::candidateTerms(text, withDictionary ? &m_dict : nullptr);
        QCOMPARE(out, replaced);
        // An empty list and a first term without forms compare alike, so the rows do not tell one
        // from the other.
        QCOMPARE(list.isEmpty() ? QStringList() : list.first().forms, forms);
    }

    // Forms match in any case, and the punctuation or text around them is kept.
    void applyOfficialTerms_data()
    {
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("expected");
        const QStringList zsf{QStringLiteral("zhang san feng"), QStringLiteral("zhang-san-feng"),
                              QStringLiteral("zhangsanfeng")};
        QTest::addRow("blanks") << zsf << QStringLiteral("Zhang San Feng came.") << QStringLiteral("Official came.");
        QTest::addRow("hyphens") << zsf << QStringLiteral("zhang-san-feng came") << QStringLiteral("Official came");
        QTest::addRow("run together, any case") << zsf << QStringLiteral("ZhangSanFeng!")
                                                << QStringLiteral("Official!");
        // The longest of these has 3 characters. Such short forms are too easily ordinary words,
        // so they are not replaced even when they stand alone.
        QTest::addRow("forms under 4 characters") << QStringList{QStringLiteral("a i"), QStringLiteral("a-i"),
                                                                 QStringLiteral("ai")}
                                                  << QStringLiteral("ai a i") << QStringLiteral("ai a i");
        // "lian" is long enough to be used, but here it has letters on both sides, as in
        // bril-lian-t.
        QTest::addRow("inside a word") << QStringList{QStringLiteral("lian")} << QStringLiteral("brilliant")
                                       << QStringLiteral("brilliant");
        QTest::addRow("whole word beside one inside")
            << QStringList{QStringLiteral("lian")} << QStringLiteral("Lian is brilliant")
            << QStringLiteral("Official is brilliant");
    }
    void applyOfficialTerms()
    {
        QFETCH(QStringList, forms);
        QFETCH(QString, translation);
        QFETCH(QString, expected);
        QCOMPARE(TermIndex::applyOfficialTerms(translation, {{QStringLiteral("Official"), forms}}), expected);
        // With no terms each of the translations must come back as it was.
        QCOMPARE(TermIndex::applyOfficialTerms(translation, {}), translation);
    }

private:
    // Declared before the dictionary, so it is destroyed after it.
    TestPlatform m_platform;
    CEDict m_dict;
};

QTEST_GUILESS_MAIN(TermIndexTest)
#include "tst_termindex.moc"
