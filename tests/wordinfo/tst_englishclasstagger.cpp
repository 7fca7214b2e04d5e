/*
 * Runs an English class tagger over tables of words and checks which lexical class it gives, or
 * that it gives none. The first table hands over each word as its own sentence, with a fake tagger
 * wrapped inside to answer what the English data does not. The next two work without a wrapped
 * tagger and put the word in a real sentence, so that its neighbours, or its place when it stands
 * twice, settle the class. The last two tests cover lemmas taken from the wrapped tagger and a
 * class table that does not exist. Each test builds its own tagger, so no state passes from one
 * row to another.
 */
#include "englishclasstagger.h"
#include "textfakes.h"

#include <QtTest>

using C = WordTagger::LexicalClass;
// Lets a test column hold an optional class. It has to stand at namespace scope, ahead of the
// first addColumn or QTEST that uses the type.
Q_DECLARE_METATYPE(std::optional<C>)

class EnglishClassTaggerTest : public QObject
{
    Q_OBJECT

private slots:
    void classes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<std::optional<C>>("expected");
        QTest::addRow("determiner") << "the" << "en" << std::optional(C::Determiner);
        QTest::addRow("pronoun, capitalised") << "They" << "en" << std::optional(C::Pronoun);
        QTest::addRow("preposition") << "of" << "en" << std::optional(C::Preposition);
        QTest::addRow("conjunction") << "because" << "en" << std::optional(C::Conjunction);
        QTest::addRow("a noun and a verb: the most used") << "dog" << "en" << std::optional(C::Noun);
        QTest::addRow("an adverb first") << "fast" << "en" << std::optional(C::Adverb);
        QTest::addRow("plural through the rules") << "cats" << "en" << std::optional(C::Noun);
        QTest::addRow("-es plural") << "boxes" << "en" << std::optional(C::Noun);
        QTest::addRow("past through the rules") << "walked" << "en" << std::optional(C::Verb);
        QTest::addRow("-ing through the rules") << "finding" << "en" << std::optional(C::Verb);
        QTest::addRow("irregular form from the exception lists") << "went" << "en" << std::optional(C::Verb);
        QTest::addRow("comparative from the exception lists") << "bigger" << "en" << std::optional(C::Adjective);
        // Other is an answer in its own right, here the one the fake holds for this word. The next
        // row expects an empty optional instead, which means that nobody knew the word.
        QTest::addRow("unknown: the wrapped tagger's") << "blorp" << "en" << std::optional(C::Other);
        QTest::addRow("unknown to both") << "zzz" << "en" << std::optional<C>();
        QTest::addRow("another language: the wrapped tagger's") << "chat" << "fr" << std::optional(C::Noun);
        // The same word is a determiner in the first row. Under "fr" the English data must stay
        // out of it, and the fake holds no French "the", so the result is empty.
        QTest::addRow("another language, English word") << "the" << "fr" << std::optional<C>();
    }
    void classes()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        // The fake knows just these two pairs of word and language. Whatever class another row
        // expects therefore has to come from the English tagger's own data and rules.
        auto base = std::make_shared<FakeWordTagger>();
        base->setClass(QStringLiteral("blorp"), QStringLiteral("en"), C::Other);
        base->setClass(QStringLiteral("chat"), QStringLiteral("fr"), C::Noun);
        const EnglishClassTagger tagger(base, QStringLiteral(ORLYN_TEST_DATA "/wordinfo/en-class.tsv"),
                                        QStringLiteral(ORLYN_TEST_DATA "/wordinfo/wordnet"));
        // The word is passed as the sentence too, so no neighbour can sway the class. QTEST
        // fetches the "expected" column itself, which is why it has no QFETCH above.
        QTEST(tagger.lexicalClass(word, word, lang), "expected");
    }

    // The closed classes' own table, the exception lists before WordNet's
    // noun senses, and the word before choosing between classes.
    void classesInSentence_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<std::optional<C>>("expected");
        QTest::addRow("is: an auxiliary, not a noun") << "is" << "She is here." << std::optional(C::Verb);
        QTest::addRow("will: a modal") << "will" << "I will go." << std::optional(C::Verb);
        QTest::addRow("the will: a noun") << "will" << "He wrote the will." << std::optional(C::Noun);
        QTest::addRow("very: an adverb") << "very" << "It is very big." << std::optional(C::Adverb);
        QTest::addRow("left after a subject") << "left" << "He left early." << std::optional(C::Verb);
        QTest::addRow("the left: a noun") << "left" << "Turn to the left." << std::optional(C::Noun);
        // With nothing before the word there is no neighbour to choose by, yet the verb is
        // expected, as after "He" and unlike after "the".
        QTest::addRow("an irregular form alone") << "left" << "left" << std::optional(C::Verb);
        QTest::addRow("goes: a verb before the plural of go") << "goes" << "It goes." << std::optional(C::Verb);
        QTest::addRow("goes after its subject noun") << "goes" << "The bus goes." << std::optional(C::Verb);
        QTest::addRow("an -ing form of a verb") << "walking" << "I am walking." << std::optional(C::Verb);
        QTest::addRow("an -ing form after a determiner")
            << "walking" << "A walking stick." << std::optional(C::Adjective);
        QTest::addRow("an -ed form after a subject") << "played" << "We played." << std::optional(C::Verb);
        QTest::addRow("an -ed form after has") << "played" << "She has played." << std::optional(C::Verb);
        QTest::addRow("an -ed adjective after be") << "tired" << "I am tired." << std::optional(C::Adjective);
        QTest::addRow("an -ed form after its subject noun")
            << "stopped" << "The bus stopped." << std::optional(C::Verb);
        QTest::addRow("made after a subject") << "made" << "She made it." << std::optional(C::Verb);
        QTest::addRow("a plural from the exception list") << "children" << "The children." << std::optional(C::Noun);
        // The linking verb is not the direct neighbour: "quite" stands between "felt" and
        // "content", as "not" does after "is" in the next row.
        QTest::addRow("a noun and adjective after a linking verb and a grading adverb")
            << "content" << "He felt quite content." << std::optional(C::Adjective);
        QTest::addRow("after a linking verb and not") << "content" << "She is not content." << std::optional(C::Adjective);
        QTest::addRow("the same word after a determiner") << "content" << "The content is old." << std::optional(C::Noun);
        // "and" says nothing by itself; the word it joins to decides. "small" makes "compact" an
        // adjective here, "box" makes it a noun in the next row.
        QTest::addRow("joined to an adjective") << "compact" << "A small and compact car." << std::optional(C::Adjective);
        QTest::addRow("joined to a noun") << "compact" << "The box and compact." << std::optional(C::Noun);
    }
    void classesInSentence()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        // Without a wrapped tagger nothing else can supply a class, so a row passes on the
        // tagger's own answer alone.
        const EnglishClassTagger tagger(nullptr, QStringLiteral(ORLYN_TEST_DATA "/wordinfo/en-class.tsv"),
                                        QStringLiteral(ORLYN_TEST_DATA "/wordinfo/wordnet"));
        QTEST(tagger.lexicalClass(word, sentence, QStringLiteral("en")), "expected");
    }

    // A word that stands twice is judged where it stands, with all the
    // sentence before it, another class at each place.
    void aWordAtItsPlace_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<std::optional<C>>("expected");
        // Occurrences count from 0. In this sentence 0 leads to position 2 and 1 to position 16,
        // after "the".
        QTest::addRow("will: the modal") << "will" << "I will read the will." << 0 << std::optional(C::Verb);
        QTest::addRow("will: the noun") << "will" << "I will read the will." << 1 << std::optional(C::Noun);
        QTest::addRow("left: the verb") << "left" << "He left the left." << 0 << std::optional(C::Verb);
        QTest::addRow("left: the noun") << "left" << "He left the left." << 1 << std::optional(C::Noun);
    }
    void aWordAtItsPlace()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(int, occurrence);
        qsizetype at = sentence.indexOf(word);
        // Each step searches from one past the last hit; otherwise indexOf would find the same
        // place again. The search matches letters, not whole words, so a row's word must not also
        // stand inside a longer word before the place meant.
        for (int i = 0; i < occurrence; ++i)
            at = sentence.indexOf(word, at + 1);
        // indexOf gives -1 for a word it does not find; the row stops here rather than pass that
        // on as a place.
        QVERIFY(at >= 0);
        const EnglishClassTagger tagger(nullptr, QStringLiteral(ORLYN_TEST_DATA "/wordinfo/en-class.tsv"),
                                        QStringLiteral(ORLYN_TEST_DATA "/wordinfo/wordnet"));
        // The position travels with the word and sentence, which by themselves are the same for
        // both rows of a pair.
        QTEST(tagger.lexicalClass(WordInSentence::placed(word, sentence, at), QStringLiteral("en")), "expected");
    }

    void lemmasAreTheWrappedTaggers()
    {
        auto base = std::make_shared<FakeWordTagger>();
        base->setLemma(QStringLiteral("cats"), QStringLiteral("en"), QStringLiteral("cat"));
        const EnglishClassTagger tagger(base, QStringLiteral(ORLYN_TEST_DATA "/wordinfo/en-class.tsv"));
        QCOMPARE(tagger.lemma(QStringLiteral("cats"), QStringLiteral("cats"), QStringLiteral("en")),
                 std::optional(QStringLiteral("cat")));
    }

    void aMissingFileIsReadOnceAndTheClosedClassesStillAnswer()
    {
        const EnglishClassTagger tagger(nullptr, QStringLiteral("/nonexistent/en-class.tsv"));
        QCOMPARE(tagger.classOf(QStringLiteral("dog")), std::optional<C>());
        QCOMPARE(tagger.classOf(QStringLiteral("dogs")), std::optional<C>());
        QCOMPARE(tagger.classOf(QStringLiteral("with")), std::optional(C::Preposition));
        // Checked after the three lookups, since a tagger that tried the missing file again for
        // each word would by now count more than one load.
        QCOMPARE(tagger.loads(), 1);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(EnglishClassTaggerTest)
#include "tst_englishclasstagger.moc"
