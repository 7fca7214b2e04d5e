#include "hunspelltagger.h"

#include <QTest>

// Reads the desktop's installed Hunspell dictionaries (hunspell-fr, -pl, -ru,
// -en-us), as the program does.
class HunspellTaggerTest : public QObject
{
    Q_OBJECT

private slots:
    void lemma_data();
    void lemma();
    void lexicalClass_data();
    void lexicalClass();
    void missingDictionary();
};

void HunspellTaggerTest::lemma_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("lemma"); // empty: none

    QTest::addRow("fr plural noun") << "fr" << "maisons" << "maison";
    QTest::addRow("fr irregular plural") << "fr" << "chevaux" << "cheval";
    QTest::addRow("fr imperfect of aller") << "fr" << "allaient" << "aller";
    QTest::addRow("fr participle") << "fr" << u"mangée"_qs << "manger";
    QTest::addRow("fr capital at a sentence start") << "fr" << "Maisons" << "maison";
    QTest::addRow("fr lemma as it stands") << "fr" << "maison" << "maison";
    QTest::addRow("pl genitive, iso-8859-2 dictionary") << "pl" << "wody" << "woda";
    QTest::addRow("pl locative plural") << "pl" << "domach" << "dom";
    QTest::addRow("pl: the stem that is not the word") << "pl" << "kota" << "kot";
    QTest::addRow("pl non-ascii letters") << "pl" << u"książki"_qs << u"książka"_qs;
    QTest::addRow("ru genitive") << "ru" << u"воды"_qs << u"вода"_qs;
    QTest::addRow("ru plural") << "ru" << u"книги"_qs << u"книга"_qs;
    QTest::addRow("en plural") << "en" << "houses" << "house";
    QTest::addRow("unknown word") << "fr" << "xqzwv" << "";
    QTest::addRow("Japanese is not Hunspell's") << "ja" << u"食べた"_qs << "";
    QTest::addRow("empty") << "fr" << "" << "";
}

void HunspellTaggerTest::lemma()
{
    QFETCH(QString, lang);
    QFETCH(QString, word);
    QFETCH(QString, lemma);
    const HunspellTagger tagger;
    const auto got = tagger.lemma(word, word, lang);
    QCOMPARE(got.value_or(QString()), lemma);
}

void HunspellTaggerTest::lexicalClass_data()
{
    using C = WordTagger::LexicalClass;
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("cls"); // -1: none
    QTest::addRow("noun") << "maisons" << int(C::Noun);
    QTest::addRow("verb") << "allaient" << int(C::Verb);
    QTest::addRow("preposition") << "pour" << int(C::Preposition);
    QTest::addRow("noun and verb stay open") << "porte" << -1;
    QTest::addRow("unknown") << "xqzwv" << -1;
}

void HunspellTaggerTest::lexicalClass()
{
    QFETCH(QString, word);
    QFETCH(int, cls);
    const HunspellTagger tagger;
    const auto got = tagger.lexicalClass(word, word, QStringLiteral("fr"));
    QCOMPARE(got ? int(*got) : -1, cls);
    QVERIFY(!tagger.lexicalClass(word, word, QStringLiteral("pl"))); // no classes in the Polish dictionary
}

void HunspellTaggerTest::missingDictionary()
{
    const HunspellTagger tagger(QStringLiteral("/nonexistent"));
    QVERIFY(!tagger.lemma(QStringLiteral("maisons"), QString(), QStringLiteral("fr")));
    QVERIFY(!tagger.lexicalClass(QStringLiteral("maisons"), QString(), QStringLiteral("fr")));
}

QTEST_GUILESS_MAIN(HunspellTaggerTest)
#include "tst_hunspelltagger.moc"
