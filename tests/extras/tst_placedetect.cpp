#include "extrastestenv.h"
#include "placedetect.h"
#include "places.h"

#include <QTest>

// Place detection reads the shared gazetteer; the built data are not needed
// here: every row uses names no gazetteer holds, unless it says otherwise.
class PlaceDetectTest : public QObject
{
    Q_OBJECT
    ExtrasTestEnv env;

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
        QTest::addRow("surname before county")
            << QString::fromUtf8("某") << "zh" << ""
            << EntryList{entry("Mou3", {"surname Mou", "Mou county in Hebei"})} << false;
        QTest::addRow("a bare proper name")
            << QString::fromUtf8("某") << "zh" << "" << EntryList{entry("Mou3 di4", {"Moudiii"})} << true;
        QTest::addRow("a first gloss of 31 characters")
            << QString::fromUtf8("某") << "zh" << ""
            << EntryList{entry("Mou3 di4", {"Abcdefghij abcdefghij abcdefghi"})} << false;
        QTest::addRow("lower-case pinyin only")
            << QString::fromUtf8("某") << "zh" << "" << EntryList{entry("mou3", {"city"})} << false;
        QTest::addRow("the first capitalised entry decides")
            << QString::fromUtf8("某") << "zh" << ""
            << EntryList{entry("Mou3", {"a river in Asia"}), entry("Mou3", {"poet"})} << true;
        QTest::addRow("a common reading shown before the place")
            << QString::fromUtf8("某") << "zh" << ""
            << EntryList{entry("Mou3", {"a river in Asia"}), entry("mou3", {"peaceful"})} << false;
        QTest::addRow("only a variant in lower case")
            << QString::fromUtf8("某") << "zh" << ""
            << EntryList{entry("mou3", {"variant of 谋"}), entry("Mou3", {"a river in Asia"})} << true;
        QTest::addRow("research is no sea") << "Xyzzy" << "en" << "a research institute" << EntryList{} << false;
        QTest::addRow("sea as a word") << "Xyzzy" << "en" << "a sea in the north" << EntryList{} << true;
        QTest::addRow("a person hint first") << "Xyzzy" << "en" << "a poet born in a city" << EntryList{} << false;
        QTest::addRow("lower case Latin") << "xyzzy" << "en" << "a city" << EntryList{} << false;
        QTest::addRow("Thai keyword") << QString::fromUtf8("ซซซ") << "th" << "a city in Thailand" << EntryList{} << true;
        QTest::addRow("keyword after 400 characters")
            << QString::fromUtf8("ザザ") << "ja" << QString(400, u'x') + " city" << EntryList{} << false;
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
};

QTEST_GUILESS_MAIN(PlaceDetectTest)
#include "tst_placedetect.moc"
