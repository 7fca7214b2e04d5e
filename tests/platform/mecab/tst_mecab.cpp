/*
 * Runs the MeCab model, transcriber and tagger on short Japanese texts and compares the results
 * with fixed expectations, so the outcome depends on the installed dictionary as well as the code.
 * Qt Test calls a test once for each row of the `_data` function with the same name. Results
 * arrive as optionals, which are checked for a value or given an empty fallback before they are
 * compared.
 */
#include "mecabmodel.h"
#include "mecabtagger.h"
#include "mecabtranscriber.h"

#include <QTest>

// The MeCab backend with Debian's IPA dictionary: words, Latin readings,
// word classes and dictionary forms of Japanese text.
class MecabTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this first and skips all the other tests if it fails, so a missing dictionary
    // gives one clear failure.
    void initTestCase()
    {
        if (!MecabModel::available())
            QFAIL("MeCab or its dictionary is not installed (scripts/install-deps.sh installs them)");
    }

    void latinWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("joined");
        QTest::addRow("verb with ending") << "食べました" << "tabemashita";
        QTest::addRow("kanji noun") << "猫" << "neko";
        QTest::addRow("kana only") << "すし" << "sushi";
        QTest::addRow("Latin letters kept") << "ABC" << "ABC";
    }
    void latinWords()
    {
        QFETCH(QString, text);
        const auto words = MecabTranscriber().latinWords(text);
        QVERIFY(words);
        QVERIFY(!words->isEmpty());
        // Joined without a separator, so a row fixes the reading but not where it is split into
        // words.
        QTEST(words->join(QString()), "joined");
    }

    // The words as written, in order, the blanks left out.
    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addRow("verb with ending") << "食べました" << QStringList{"食べ", "まし", "た"};
        QTest::addRow("spaced") << "猫 は 食べる" << QStringList{"猫", "は", "食べる"};
        QTest::addRow("sentence") << "日本へ行きたい。" << QStringList{"日本", "へ", "行き", "たい", "。"};
    }
    void words()
    {
        QFETCH(QString, text);
        // No result becomes an empty list, which fails the comparison because every row expects
        // words.
        QTEST(MecabTranscriber().words(text).value_or(QStringList{}), "words");
    }

    // Offsets count characters of the original text, blanks included: 猫 is at 0, は at 2, 食べる at 4.
    // Offsets in UTF-8 bytes would put は at 4.
    void tokensKeepOffsets()
    {
        const auto tokens = MecabModel::parse(QStringLiteral("猫 は 食べる"));
        QVERIFY(tokens);
        QCOMPARE(tokens->size(), 3);
        QCOMPARE(tokens->at(1).surface, QStringLiteral("は"));
        QCOMPARE(tokens->at(1).start, 2);
        QCOMPARE(tokens->at(2).start, 4);
    }

    void classesAndLemmas_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lexicalClass");
        QTest::addColumn<QString>("lemma");
        // The word is given as it is cut from the sentence: 食べ from 食べました, with the dictionary
        // form 食べる.
        QTest::addRow("verb") << "食べ" << "猫が魚を食べました" << int(WordTagger::LexicalClass::Verb) << "食べる";
        QTest::addRow("noun") << "猫" << "猫が魚を食べました" << int(WordTagger::LexicalClass::Noun) << "猫";
        QTest::addRow("particle") << "が" << "猫が魚を食べました" << int(WordTagger::LexicalClass::Particle) << "が";
        QTest::addRow("adjective") << "高く" << "山は高くない" << int(WordTagger::LexicalClass::Adjective) << "高い";
    }
    void classesAndLemmas()
    {
        QFETCH(QString, word);
        QFETCH(QString, text);
        QFETCH(int, lexicalClass);
        const MecabTagger tagger;
        const auto c = tagger.lexicalClass(word, text, QStringLiteral("ja"));
        QVERIFY(c);
        QCOMPARE(int(*c), lexicalClass);
        QTEST(tagger.lemma(word, text, QStringLiteral("ja")).value_or(QString()), "lemma");
    }

    void otherLanguagesGetNothing()
    {
        const MecabTagger tagger;
        QVERIFY(!tagger.lexicalClass(QStringLiteral("mange"), QStringLiteral("il mange"), QStringLiteral("fr")));
        QVERIFY(!tagger.lemma(QStringLiteral("mange"), QStringLiteral("il mange"), QStringLiteral("fr")));
        // Japanese too gets no lemma when the word, here 犬, does not occur in the text.
        QVERIFY(!tagger.lemma(QStringLiteral("犬"), QStringLiteral("猫が好き"), QStringLiteral("ja")));
    }
};

QTEST_GUILESS_MAIN(MecabTest)
#include "tst_mecab.moc"
