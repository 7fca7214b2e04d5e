#include "reviewfixture.h"
#include "sentencecut.h"

#include <QtTest>

// Tokens of a kept sentence, when it is long, where a cut is advised, and
// that a cut lands between two user-perceived characters.
class SentenceCutTest : public QObject
{
    Q_OBJECT

    // A dictionary that knows a few Chinese words.
    static QString longest(const QString &text)
    {
        // No word here is the start of another, so the order of the list doesn't matter. An empty
        // result means that no known word begins at this place.
        for (const QString &w : {QStringLiteral("但是"), QStringLiteral("我们"), QStringLiteral("喜欢")})
            if (text.startsWith(w))
                return w;
        return {};
    }

private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("tokens");
        // Spaces and punctuation stay with the word before them, which lets the tokens be joined
        // back into the sentence.
        QTest::addRow("French") << "Il pleut, mais je sors" << "fr"
                                << QStringList{"Il ", "pleut, ", "mais ", "je ", "sors"};
        QTest::addRow("trailing space") << "un chat " << "fr" << QStringList{"un ", "chat "};
        QTest::addRow("one word") << "chat" << "fr" << QStringList{"chat"};
        // The first space goes with "a" and the second becomes a token of its own, so that neither
        // is lost.
        QTest::addRow("double space") << "a  b" << "en" << QStringList{"a ", " ", "b"};
        // 猫 isn't in the dictionary, so it falls back to a token of one character.
        QTest::addRow("Chinese words stay whole") << "我们喜欢猫" << "zh" << QStringList{"我们", "喜欢", "猫"};
        QTest::addRow("Latin letters alone") << "我们ok" << "zh" << QStringList{"我们", "o", "k"};
        // The family is three emoji joined by two zero-width joiners, 8 UTF-16 units in all, yet
        // one character to the reader. Splitting by code unit or code point would break it apart.
        QTest::addRow("family emoji is one token") << "a 👩‍👩‍👧 b" << "fr" << QStringList{"a ", "👩‍👩‍👧 ", "b"};
        // Here é is the letter e followed by a combining accent. Going character by character must
        // not separate the two.
        QTest::addRow("decomposed é in Chinese mode") << QStringLiteral("e\u0301我们") << "zh"
                                                    << QStringList{QStringLiteral("e\u0301"), "我们"};
    }
    void tokens()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, lang);
        QFETCH(QStringList, tokens);
        const QStringList got = SentenceCut::tokens(sentence, lang, &longest);
        QCOMPARE(got, tokens);
        // Holds for every row: nothing is dropped or added, so a position counted over tokens also
        // fits the sentence.
        QCOMPARE(got.join(QString()), sentence);
    }

    void isLong_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("isLong");
        // Ten words is the last length that isn't long; the eleventh tips it over.
        QTest::addRow("10 French words") << "un deux trois quatre cinq six sept huit neuf dix" << "fr" << false;
        QTest::addRow("11 French words") << "un deux trois quatre cinq six sept huit neuf dix onze" << "fr" << true;
        // Still ten words. Counting the empty pieces between the doubled spaces would give twelve,
        // and a wrong "long".
        QTest::addRow("double spaces add no word") << "un  deux  trois quatre cinq six sept huit neuf dix" << "fr"
                                                   << false;
        // 5 + 5 + 3 = 13 characters, one more than the longest sentence not called long.
        QTest::addRow("13 Han characters") << "我们喜欢猫我们喜欢猫我们喜" << "zh" << true;
        // 5 + 5 + 2 = 12 Han characters. The comma and the full stop would make 14, but they don't
        // count.
        QTest::addRow("12 Han characters and punctuation") << "我们喜欢猫，我们喜欢猫我们。" << "zh" << false;
        QTest::addRow("kana count") << "ひらがなひらがなひらがなひ" << "ja" << true;
    }
    void isLong()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, lang);
        QFETCH(bool, isLong);
        QCOMPARE(SentenceCut::isLong(sentence, lang), isLong);
    }

    void advised_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("advised");
        const QStringList rain{"Il ", "pleut, ", "mais ", "je ", "sors"};
        // "at" is the number of tokens before the cut: 2 cuts between "pleut, " and "mais ".
        QTest::addRow("after the comma") << rain << 2 << true;
        QTest::addRow("inside") << rain << 3 << false;
        // 0 and 5 would leave one half empty, so the two ends are never advised.
        QTest::addRow("before the first") << rain << 0 << false;
        QTest::addRow("after the last") << rain << 5 << false;
        // With no comma before it, the connector that opens the right half is reason enough.
        QTest::addRow("connector alone") << QStringList{"Il ", "pleut ", "mais ", "je ", "sors"} << 2 << true;
        QTest::addRow("capital connector") << QStringList{"Yes ", "So ", "what"} << 1 << true;
        QTest::addRow("Chinese connector") << QStringList{"我们", "但是", "猫"} << 1 << true;
        // The reverse case: no connector follows, and the punctuation that ends the left half is
        // enough.
        QTest::addRow("full-width comma") << QStringList{"我们", "，", "猫"} << 2 << true;
    }
    void advised()
    {
        QFETCH(QStringList, tokens);
        QFETCH(int, at);
        QFETCH(bool, advised);
        QCOMPARE(SentenceCut::isAdvisedCut(tokens, at), advised);
    }

    void cutPositionsCountCharacters_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addRow("plain") << "Il pleut, mais je sors" << 2 << "Il pleut" << "mais je sors";
        QTest::addRow("after a family emoji") << "Voici 👩‍👩‍👧 et nous" << 2 << "Voici 👩‍👩‍👧" << "et nous";
        QTest::addRow("after a decomposed é") << QStringLiteral("Cafe\u0301 noir bien chaud") << 1
                                              << QStringLiteral("Cafe\u0301") << "noir bien chaud";
    }
    void cutPositionsCountCharacters()
    {
        QFETCH(QString, sentence);
        QFETCH(int, cut);
        QFETCH(QString, left);
        QFETCH(QString, right);
        ReviewSetup s;
        SavedWord w = ReviewFixture::word(sentence);
        w.kind = QStringLiteral("phrase");
        // The sentence is both the word and its context, as for a whole phrase that was kept; the
        // halves are read back from the context below.
        w.context = sentence;
        WordStore &store = s.with({w});
        const QStringList tokens = SentenceCut::tokens(sentence, QStringLiteral("fr"));
        const std::optional<WordStore::Cut> done
            = store.splitSentence(w.id, 0, sentence, SentenceCut::cutPosition(tokens, cut));
        QVERIFY(done);
        // The first half stays in the old entry's place and the second comes right after it. The
        // comma and space at the cut belong to neither half.
        QCOMPARE(store.words().at(0).context, left);
        QCOMPARE(store.words().at(1).context, right);
    }
};

QTEST_GUILESS_MAIN(SentenceCutTest)
#include "tst_sentencecut.moc"
