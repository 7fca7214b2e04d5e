#include "englishclasstagger.h"
#include "textfakes.h"

#include <QtTest>

using C = WordTagger::LexicalClass;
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
        QTest::addRow("unknown: the wrapped tagger's") << "blorp" << "en" << std::optional(C::Other);
        QTest::addRow("unknown to both") << "zzz" << "en" << std::optional<C>();
        QTest::addRow("another language: the wrapped tagger's") << "chat" << "fr" << std::optional(C::Noun);
        QTest::addRow("another language, English word") << "the" << "fr" << std::optional<C>();
    }
    void classes()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        auto base = std::make_shared<FakeWordTagger>();
        base->setClass(QStringLiteral("blorp"), QStringLiteral("en"), C::Other);
        base->setClass(QStringLiteral("chat"), QStringLiteral("fr"), C::Noun);
        const EnglishClassTagger tagger(base, QStringLiteral(ORLYN_TEST_DATA "/wordinfo/en-class.tsv"));
        QTEST(tagger.lexicalClass(word, word, lang), "expected");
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
        QCOMPARE(tagger.loads(), 1);
    }
};

QTEST_GUILESS_MAIN(EnglishClassTaggerTest)
#include "tst_englishclasstagger.moc"
