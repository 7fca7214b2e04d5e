// A word's translations from the bilingual lists the data build makes
// (data/generated/tr-<source>-<target>.tsv), through the call the bubble
// makes.

#include "wordtranslations.h"

#include <QTest>

// Two tables drive the checks: lookup() asks the shared WordTranslations object for a word's
// translations and the dictionary they come from, and pairsAndTheirDictionaries() asks the static
// calls which language pairs have a list. The expected words are written out in full, so they have
// to follow the generated lists when those change.
class WordTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        // Keys are tried in order and the first one found gives the whole answer: {"bread",
        // "house"} yields just pain, while {"breads", "bread"} falls through to its second key.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<QString>("dictionary");

        const QString engFra = QStringLiteral("FreeDict eng-fra");
        QTest::addRow("everyday noun, every translation in order")
            << "en" << "fr" << QStringList{"water"} << QStringList{"eau", "abreuver", "arroser", "aquatique", "onde"}
            << engFra;
        // Morning has to be found although it is read with a capital, and Abkhazia in the next row
        // has to be found with its own, so both spellings matter to the search.
        QTest::addRow("first word of a sentence, in lower case")
            << "en" << "fr" << QStringList{"Morning"} << QStringList{"matin", "matinée"} << engFra;
        QTest::addRow("a name as written") << "en" << "fr" << QStringList{"Abkhazia"} << QStringList{"Abkhasie"}
                                           << engFra;
        QTest::addRow("the dictionary form before the word as read")
            << "en" << "fr" << QStringList{"bread", "house"} << QStringList{"pain"} << engFra;
        QTest::addRow("the word as read once its form is unknown")
            << "en" << "fr" << QStringList{"breads", "bread"} << QStringList{"pain"} << engFra;
        // An empty key is skipped and doesn't end the search: house is still reached and gives
        // maison.
        QTest::addRow("an empty form passed over")
            << "en" << "fr" << QStringList{"", "house"} << QStringList{"maison"} << engFra;
        // Russian to French is answered from the French-Russian dictionary turned round, so the
        // source reported is fra-rus and not the pair asked for.
        QTest::addRow("pair turned round names its dictionary")
            << "ru" << "fr" << QStringList{u"дом"_qs} << QStringList{"maison", "domicile"}
            << QStringLiteral("FreeDict fra-rus");
        QTest::addRow("French to Russian")
            << "fr" << "ru" << QStringList{"maison"} << QStringList{u"дом"_qs, u"домашний"_qs, u"предприятие"_qs}
            << QStringLiteral("FreeDict fra-rus");
        QTest::addRow("Japanese to French") << "ja" << "fr" << QStringList{u"水"_qs} << QStringList{"eau"}
                                            << QStringLiteral("FreeDict jpn-fra");
        QTest::addRow("a word no list holds") << "en" << "fr" << QStringList{"qzxvw"} << QStringList{} << QString();
        QTest::addRow("a pair with no list") << "en" << "zh" << QStringList{"water"} << QStringList{} << QString();
        // Not each pair is turned round: fr to en has no list although en to fr has one. A miss
        // leaves both the translations and the dictionary name empty.
        QTest::addRow("a pair the wrong way round") << "fr" << "en" << QStringList{"eau"} << QStringList{}
                                                    << QString();
    }
    void lookup()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, translations);
        QFETCH(QString, dictionary);

        const WordTranslations::Found found = WordTranslations::shared().lookup(source, target, keys);
        QCOMPARE(found.translations, translations);
        QCOMPARE(found.source, dictionary);
    }

    void pairsAndTheirDictionaries_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("dictionary"); // empty: no list
        QTest::addRow("English to French") << "en" << "fr" << "FreeDict eng-fra";
        QTest::addRow("English to Polish") << "en" << "pl" << "FreeDict eng-pol";
        QTest::addRow("Russian to Polish from the other way") << "ru" << "pl" << "FreeDict pol-rus";
        QTest::addRow("Polish to Russian") << "pl" << "ru" << "FreeDict pol-rus";
        QTest::addRow("French to English") << "fr" << "en" << "";
        QTest::addRow("Chinese to French") << "zh" << "fr" << "";
        QTest::addRow("the same language") << "fr" << "fr" << "";
    }
    void pairsAndTheirDictionaries()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, dictionary);
        // One column checks both calls: an empty name must come with hasPair() false and a name
        // with true, so the two can't disagree about a pair.
        QCOMPARE(WordTranslations::hasPair(source, target), !dictionary.isEmpty());
        QCOMPARE(WordTranslations::sourceName(source, target), dictionary);
    }
};

QTEST_GUILESS_MAIN(WordTranslationsTest)
#include "tst_wordtranslations.moc"
