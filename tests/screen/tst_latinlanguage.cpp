/*
 * Checks the decisions HoverLookup makes about words in Latin script: whether a word is Polish,
 * whether it is English or French, and how a French elided form splits into two words. The set-up
 * installs services whose lexicons are two small sets held by the test object and whose recogniser
 * answers what a row has scripted. Rows that depend on the recogniser script it first and then
 * ask, and one test also counts its calls to see whether it was consulted at all. The recogniser
 * and the platform settings are shared by all rows, so each row sets what it relies on.
 */
#include "hoverlookup.h"
#include "hoverservices.h"
#include "testplatform.h"
#include "textfakes.h"

#include <QSet>
#include <QTest>

using Hyps = QList<LanguageRecognizer::Hypothesis>;

// Which Latin-script language a word is in (Polish letters and word list,
// pronunciation lexicons, the language recogniser) and French elided forms.
// The Polish word list is a fixture; lexicons and recogniser are fakes.
class LatinLanguageTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    // Shared with the installed services, so that a test can script answers and read the call
    // count on the very object HoverLookup asks.
    std::shared_ptr<ScriptedLanguageRecognizer> m_recognizer = std::make_shared<ScriptedLanguageRecognizer>();
    // The two sets overlap on purpose: chat, table and paris are in both, bank only in the English
    // one and maison only in the French one. The look-up is exact, so case counts.
    QSet<QString> m_english{"bank", "chat", "table", "paris"};
    QSet<QString> m_french{"chat", "table", "maison", "paris"};

private slots:
    void initTestCase()
    {
        m_platform.install();
        // Set before any row asks about a word, so that the word list comes from the fixtures and
        // not from an installed data folder.
        qputenv("ORLYN_DATA_DIR", ORLYN_TEST_DATA "/screen");
        HoverServices s;
        s.recognizer = m_recognizer;
        // The lambdas keep a pointer to this object and read its sets at each call, so the object
        // has to outlive every lookup made through the services.
        s.englishLexiconHas = [this](const QString &w) { return m_english.contains(w); };
        s.frenchLexiconHas = [this](const QString &w) { return m_french.contains(w); };
        HoverServices::install(std::move(s));
    }

    void hasPolishLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("polish");
        QTest::addRow("ż") << "może" << true;
        QTest::addRow("capital Ł") << "Łódź" << true;
        // U+0307 is the combining dot above, so z and the mark together are ż written as two
        // characters; the answer must not depend on which way the text is composed.
        QTest::addRow("decomposed ż") << "moz\u0307e" << true;
        QTest::addRow("decomposed ó, capital") << "O\u0301" << true;
        QTest::addRow("French accents") << "été" << false;
        QTest::addRow("decomposed French accent") << "e\u0301te\u0301" << false;
        // The pair of marks is repeated 500 times, which puts 1000 marks on one letter. None of
        // them makes a Polish letter, and the long run must still get a plain answer.
        QTest::addRow("many marks on one letter") << QString(QStringLiteral("a") + QStringLiteral("\u0301\u0323").repeated(500)) << false;
        // Here the long run must not hide what follows it: after 500 marks and a blank comes z
        // with a dot above, which is ż.
        QTest::addRow("a Polish letter after many marks")
            << QString(QStringLiteral("a") + QStringLiteral("\u0301").repeated(500) + QStringLiteral(" z\u0307")) << true;
        QTest::addRow("empty") << "" << false;
    }
    void hasPolishLetters()
    {
        QFETCH(QString, text);
        QTEST(HoverLookup::hasPolishLetters(text), "polish");
    }

    void isPolishWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<Hyps>("hypotheses");
        QTest::addColumn<bool>("polish");
        QTest::addColumn<bool>("asksRecognizer");
        // Index 7 is the ó of żółwia. The letters settle it, so the recogniser must not be asked.
        QTest::addRow("Polish letter, no lookup") << "Widzę żółwia" << 7 << Hyps{} << true << false;
        QTest::addRow("one letter, whatever the sentence")
            << "a to jest bardzo długie zdanie po polsku" << 0 << Hyps{{"pl", 1.0}} << false << false;
        QTest::addRow("in the list, unknown to the lexicons") << "Mam kota" << 5 << Hyps{} << true << false;
        // The sentence has 19 characters. A word that English shares is not taken as Polish here,
        // and the recogniser is not even asked, though it would have said Polish with 0.99.
        QTest::addRow("list word known in English, short sentence")
            << "To jest bank tutaj." << 8 << Hyps{{"pl", 0.99}} << false << false;
        // With 34 characters the sentence is long enough to ask about, and 0.8 is just enough for
        // Polish; the next row, at 0.79, falls short.
        QTest::addRow("list word known in English, recogniser sure")
            << "Ten bank jest bardzo duży i stary." << 4 << Hyps{{"pl", 0.8}} << true << true;
        QTest::addRow("list word known in English, recogniser unsure")
            << "Ten bank jest bardzo duzy i stary." << 4 << Hyps{{"pl", 0.79}} << false << true;
        QTest::addRow("unknown word, English sentence")
            << "The cat sat on the mat today." << 4 << Hyps{{"en", 0.99}} << false << true;
    }
    void isPolishWord()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(Hyps, hypotheses);
        // The answer is scripted for the sentence as HoverLookup itself cuts it out around the
        // index, not for the whole text, so that it fits what the recogniser will be given.
        m_recognizer->set(HoverLookup::sentenceRange(text, index), hypotheses);
        // The count runs on through all rows, so only its growth during this row tells whether the
        // recogniser was asked.
        const int before = m_recognizer->calls();
        QTEST(HoverLookup::isPolishWord(text, index), "polish");
        QTEST(m_recognizer->calls() > before, "asksRecognizer");
    }

    void enOrFr_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang"); // empty: none
        QTest::addRow("French only") << "maison" << "fr";
        QTest::addRow("English only") << "bank" << "en";
        QTest::addRow("both") << "paris" << "";
        QTest::addRow("neither") << "xyzzy" << "";
        QTest::addRow("one letter") << "a" << "";
        // The English and French sets hold only lower-case words, so a capital finds nothing
        // unless the caller lowers it first.
        QTest::addRow("looked up unchanged") << "Maison" << "";
    }
    void enOrFr()
    {
        QFETCH(QString, word);
        // No language is turned into an empty string so that it can be compared with the empty
        // cells of the table.
        QTEST(HoverLookup::enOrFr(word).value_or(QString()), "lang");
    }

    void frOrEnBySentence_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Hyps>("hypotheses");
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("lang");
        const QString s24 = QStringLiteral("It is a sunny day today.");   // 24 characters
        const QString s25 = QStringLiteral("It is a sunny day, today.");  // 25 characters
        QTest::addRow("24 characters keep the preference") << s24 << Hyps{{"en", 0.95}, {"fr", 0.05}} << "fr" << "en"
                                                           << "fr";
        // One character more than in the row above lets the same 0.95 for English override the
        // French preference. With 0.85, in the next row, the preference stands again.
        QTest::addRow("25 characters, sure") << s25 << Hyps{{"en", 0.95}, {"fr", 0.05}} << "fr" << "fr" << "en";
        QTest::addRow("25 characters, unsure") << s25 << Hyps{{"en", 0.85}, {"fr", 0.15}} << "fr" << "en" << "fr";
        // A line the recogniser cannot tell and no preference of the two:
        // the interface's language where it is one of them (a Russian or
        // Polish interface reads such contents in English), else the guess.
        QTest::addRow("other preference, English interface") << s24 << Hyps{{"fr", 0.6}} << "ja" << "en" << "en";
        QTest::addRow("empty preference, French interface") << s24 << Hyps{{"en", 0.6}, {"fr", 0.4}} << "" << "fr"
                                                            << "fr";
        QTest::addRow("empty preference, English interface") << s24 << Hyps{{"fr", 0.6}, {"en", 0.4}} << "" << "en"
                                                             << "en";
        // The interface language outranks the guess: French leads with 0.6 to 0.4, yet the answer
        // is English.
        QTest::addRow("empty preference, Russian interface") << s24 << Hyps{{"fr", 0.6}, {"en", 0.4}} << "" << "ru"
                                                             << "en";
        QTest::addRow("Chinese interface takes the guess") << s24 << Hyps{{"en", 0.6}} << "pl" << "zh" << "en";
        // On equal scores of 0.5 French wins, even though English is listed first.
        QTest::addRow("Chinese interface, equal: French") << s24 << Hyps{{"en", 0.5}, {"fr", 0.5}} << "" << "zh"
                                                          << "fr";
    }
    void frOrEnBySentence()
    {
        QFETCH(QString, text);
        QFETCH(Hyps, hypotheses);
        QFETCH(QString, preferred);
        QFETCH(QString, interface);
        m_recognizer->set(text, hypotheses);
        m_platform.defaults->setString(QStringLiteral("uiLang"), interface);
        QTEST(HoverLookup::frOrEnBySentence(text, preferred), "lang");
        // Puts the shared setting back, so that the last row's interface language does not reach
        // the tests that follow.
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("auto"));
    }

    void splitElision_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        // The fourth cell is the word true or false as text, since all cells of a split share one
        // string list.
        QTest::addColumn<QStringList>("split"); // prefix, full, word, onPrefix; empty: none
        QTest::addRow("l’homme on h") << "l’homme" << 2 << QStringList{"l’", "le", "homme", "false"};
        QTest::addRow("l’homme on l") << "l’homme" << 0 << QStringList{"l’", "le", "homme", "true"};
        // The apostrophe belongs to the prefix: index 1 of l'homme gives onPrefix true, index 2
        // gives false.
        QTest::addRow("on the apostrophe") << "l'homme" << 1 << QStringList{"l'", "le", "homme", "true"};
        QTest::addRow("inside a sentence") << "Je vois l'arbre." << 10
                                           << QStringList{"l'", "le", "arbre", "false"};
        // The same s' opens out in two ways: to si before il and ils, and to se before other words
        // such as appelle below.
        QTest::addRow("s'il") << "s'il" << 3 << QStringList{"s'", "si", "il", "false"};
        QTest::addRow("s'ils") << "s'ils" << 0 << QStringList{"s'", "si", "ils", "true"};
        QTest::addRow("s'appelle") << "s'appelle" << 4 << QStringList{"s'", "se", "appelle", "false"};
        // Prefix and word keep the capitals of the text, while the full form comes out in lower
        // case.
        QTest::addRow("QU'IL keeps its capitals") << "QU'IL" << 0 << QStringList{"QU'", "que", "IL", "true"};
        QTest::addRow("jusqu’à") << "jusqu’à" << 6 << QStringList{"jusqu’", "jusque", "à", "false"};
        QTest::addRow("lorsqu'on") << "lorsqu'on" << 8 << QStringList{"lorsqu'", "lorsque", "on", "false"};
        // The index counts the text as given: l is 0, the apostrophe 1, e 2 and its accent 3. The
        // word comes back composed, so its length can differ from that in the text.
        QTest::addRow("decomposed accents come out composed")
            << "l'e\u0301te\u0301" << 3 << QStringList{"l'", "le", "été", "false"};
        QTest::addRow("c'mon") << "c'mon" << 3 << QStringList{};
        QTest::addRow("aujourd'hui") << "aujourd'hui" << 2 << QStringList{};
        QTest::addRow("l'2") << "l'2" << 0 << QStringList{};
        QTest::addRow("l''homme") << "l''homme" << 4 << QStringList{};
        QTest::addRow("no apostrophe") << "homme" << 1 << QStringList{};
        QTest::addRow("on a blank") << "l'homme est" << 7 << QStringList{};
        QTest::addRow("index at the length") << "l'homme" << 7 << QStringList{};
        QTest::addRow("negative index") << "l'homme" << -1 << QStringList{};
        // The emoji takes two UTF-16 units, so index 1 is its second half. The elision that starts
        // right after it, at 2, must not be picked up from there.
        QTest::addRow("emoji half is no letter") << "😀l'a" << 1 << QStringList{};
    }
    void splitElision()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QStringList, split);
        const auto got = HoverLookup::splitElision(text, index);
        // Whether there is a split is settled first, so the cells below are read only in rows that
        // have all four.
        QCOMPARE(got.has_value(), !split.isEmpty());
        if (got) {
            QCOMPARE(got->prefix, split[0]);
            QCOMPARE(got->full, split[1]);
            QCOMPARE(got->word, split[2]);
            QCOMPARE(got->onPrefix, split[3] == u"true");
        }
    }

    void followsClitic_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("clitic");
        QTest::addRow("j'ai on ai") << "j'ai" << 2 << true;
        QTest::addRow("n'est") << "n'est" << 3 << true;
        QTest::addRow("C'est in capitals") << "C'est" << 3 << true;
        QTest::addRow("s'appelle") << "s'appelle" << 4 << true;
        QTest::addRow("on the prefix") << "j'ai" << 0 << false;
        // Only some prefixes count: je, ne, ce and se do in the rows above, while le, si and que
        // do not.
        QTest::addRow("l'homme: l is no clitic") << "l'homme" << 3 << false;
        QTest::addRow("s'il: si") << "s'il" << 2 << false;
        QTest::addRow("qu'il") << "qu'il" << 3 << false;
    }
    void followsClitic()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        const auto split = HoverLookup::splitElision(text, index);
        // Each row here has to be a valid elision, because the split is dereferenced on the next
        // line.
        QVERIFY(split);
        QTEST(HoverLookup::followsClitic(*split), "clitic");
    }
};

QTEST_GUILESS_MAIN(LatinLanguageTest)
#include "tst_latinlanguage.moc"
