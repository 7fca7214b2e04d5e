/*
 * Runs PlaceDetect::isPlace over two tables and compares its yes or no with the expected answer.
 * The first table varies the word, language, gloss and dictionary entries and passes no sentence.
 * The second keeps the word and gloss fixed and varies the sentence and what the installed
 * HoverServices hook answers. Qt Test pairs each test slot with the slot of the same name plus
 * _data, which fills its rows first.
 */
#include "extrastestenv.h"
#include "hoverservices.h"
#include "placedetect.h"
#include "places.h"

#include <QTest>

// Place detection reads the shared gazetteer; the built data are not needed
// here: every row uses names no gazetteer holds, unless it says otherwise.
class PlaceDetectTest : public QObject
{
    Q_OBJECT
    ExtrasTestEnv env;

    // The headword is a fixed "x", so rows with entries differ only in pinyin, glosses and entry
    // order.
    static Entry entry(const QString &pinyin, const QStringList &defs)
    {
        Entry e;
        e.trad = e.simp = QStringLiteral("x");
        e.pinyin = pinyin;
        e.defs = defs;
        return e;
    }

private slots:
    void isPlace_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<bool>("expected");
        // The surname gloss comes first and wins, although the second gloss names a county.
        QTest::addRow("surname before county")
            << QString::fromUtf8("某") << "zh" << ""
            << EntryList{entry("Mou3", {"surname Mou", "Mou county in Hebei"})} << false;
        QTest::addRow("a bare proper name")
            << QString::fromUtf8("某") << "zh" << "" << EntryList{entry("Mou3 di4", {"Moudiii"})} << true;
        // 10 + 1 + 10 + 1 + 9 = 31 characters. The short "Moudiii" above passes as a bare name
        // without any place word; this longer text does not.
        QTest::addRow("a first gloss of 31 characters")
            << QString::fromUtf8("某") << "zh" << ""
            << EntryList{entry("Mou3 di4", {"Abcdefghij abcdefghij abcdefghi"})} << false;
        QTest::addRow("lower-case pinyin only")
            << QString::fromUtf8("某") << "zh" << "" << EntryList{entry("mou3", {"city"})} << false;
        QTest::addRow("the first capitalised entry decides")
            << QString::fromUtf8("某") << "zh" << ""
            << EntryList{entry("Mou3", {"a river in Asia"}), entry("Mou3", {"poet"})} << true;
        // The lower-case entry turns the answer to no even from second position, so entry order
        // does not protect the place. The next row is the exception: a lower-case entry that is
        // only a variant does not count.
        QTest::addRow("a common reading shown before the place")
            << QString::fromUtf8("某") << "zh" << ""
            << EntryList{entry("Mou3", {"a river in Asia"}), entry("mou3", {"peaceful"})} << false;
        QTest::addRow("only a variant in lower case")
            << QString::fromUtf8("某") << "zh" << ""
            << EntryList{entry("mou3", {"variant of 谋"}), entry("Mou3", {"a river in Asia"})} << true;
        // "research" contains the letters "sea", so a plain substring search would wrongly say
        // yes.
        QTest::addRow("research is no sea") << "Xyzzy" << "en" << "a research institute" << EntryList{} << false;
        QTest::addRow("sea as a word") << "Xyzzy" << "en" << "a sea in the north" << EntryList{} << true;
        QTest::addRow("a person hint first") << "Xyzzy" << "en" << "a poet born in a city" << EntryList{} << false;
        QTest::addRow("lower case Latin") << "xyzzy" << "en" << "a city" << EntryList{} << false;
        QTest::addRow("Thai keyword") << QString::fromUtf8("ซซซ") << "th" << "a city in Thailand" << EntryList{} << true;
        // The keyword starts at index 401, after 400 fillers and a blank, too far into the gloss
        // to count.
        QTest::addRow("keyword after 400 characters")
            << QString::fromUtf8("ザザ") << "ja" << QString(400, u'x') + " city" << EntryList{} << false;
        // A digit has no case, so the rule that turns down "xyzzy" does not apply.
        QTest::addRow("a digit first") << "3Xyz" << "en" << "a town" << EntryList{} << true;
        QTest::addRow("empty word") << "" << "en" << "a town" << EntryList{} << false;
    }
    void isPlace()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, gloss);
        QFETCH(EntryList, entries);
        QFETCH(bool, expected);
        QCOMPARE(PlaceDetect::isPlace(word, lang, gloss, entries), expected);
    }

    // A common word that opens a sentence is capitalised for that alone.
    void commonWordOpeningASentence_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("known"); // the dictionary holds "xyzzy"
        QTest::addColumn<bool>("expected");
        QTest::addRow("opens the sentence") << "Xyzzy is fun." << true << false;
        QTest::addRow("after a quote") << QString::fromUtf8("« Xyzzy, please. »") << true << false;
        QTest::addRow("after an earlier sentence") << "Yes. Xyzzy is fun." << true << false;
        QTest::addRow("inside the sentence") << "We went to Xyzzy." << true << true;
        // The capitalised "Springs" after it marks a longer name, so opening the sentence no
        // longer counts against the word.
        QTest::addRow("more of the name follows") << "Xyzzy Springs is big." << true << true;
        QTest::addRow("no common word") << "Xyzzy is big." << false << true;
        // Without a sentence nothing shows that the word opens one, so the dictionary hit changes
        // nothing.
        QTest::addRow("no sentence") << "" << true << true;
    }
    void commonWordOpeningASentence()
    {
        QFETCH(QString, sentence);
        QFETCH(bool, known);
        QFETCH(bool, expected);
        HoverServices s;
        // The hook knows only the lower-case form, so a "known" row takes effect only if isPlace
        // folds "Xyzzy" before asking. The flag is captured by value and stays valid once the
        // services are moved away.
        s.englishLexiconHas = [known](const QString &w) { return known && w == u"xyzzy"; };
        HoverServices::install(std::move(s));
        QCOMPARE(PlaceDetect::isPlace(QStringLiteral("Xyzzy"), QStringLiteral("en"), QStringLiteral("a city"), {},
                                      sentence),
                 expected);
        // Default services replace the hook, so it does not carry over into later tests.
        HoverServices::install(HoverServices());
    }
};

// Guiless: a QCoreApplication is enough here. The moc output has to be included after the class,
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(PlaceDetectTest)
#include "tst_placedetect.moc"
