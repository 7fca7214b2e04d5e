/*
 * Tests how a Japanese word is found from a position in unspaced text. Deinflection proposes
 * dictionary forms without knowing which of them exist, and japaneseWordAt settles on one that the
 * word list holds, or finds the list's spelling through the reading. The tests take these steps
 * one by one and then together. They share the word list and the fake transcriber set up at the
 * start, and the order of the candidate lists is part of what they check.
 */
#include "hoverlookup.h"
#include "hoverservices.h"
#include "textfakes.h"

#include <QTest>

// Japanese word finding in unspaced text, deinflection, and the word list's
// own spelling of a word found by its reading. The word list is a small
// fixture in the word-list file format.
class JapaneseTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WikiDict> m_dict;
    // The test keeps the concrete type so that it can add readings later; the services hold the
    // same object and see them.
    std::shared_ptr<FakeJapaneseTranscriber> m_transcriber = std::make_shared<FakeJapaneseTranscriber>();

private slots:
    void initTestCase()
    {
        m_dict = std::make_unique<WikiDict>(QStringLiteral("ja-dict"),
                                            QStringLiteral(ORLYN_TEST_DATA "/screen/ja-dict.tsv"));
        // An empty list would let the rows that expect no word pass without testing anything.
        QVERIFY(m_dict->lineCount() > 0);
        HoverServices s;
        s.transcriber = m_transcriber;
        HoverServices::install(std::move(s));
    }

    // The candidates are guesses in order of preference, and some are no words: "食べました" also gives
    // 食べまする. Wrong ones do no harm as long as the right one comes before any other that the word
    // list holds.
    void deinflect_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("candidates");
        QTest::addRow("polite past") << "食べました" << QStringList{"食べる", "食べます", "食べまする", "食べましる"};
        // 行った is far more often 行く than 行う: 行く comes first.
        QTest::addRow("行った: 行く first")
            << "行った" << QStringList{"行く", "行う", "行つ", "行る", "行っる"};
        QTest::addRow("行って: 行く first") << "行って" << QStringList{"行く", "行う", "行つ", "行る", "行っる"};
        // The ending んで does not tell which verb it came from, so 読む, 読ぶ and 読ぬ are all offered
        // and the word list has to choose.
        QTest::addRow("continuous with で") << "読んでいる" << QStringList{"読む", "読ぶ", "読ぬ"};
        QTest::addRow("i-adjective negative") << "高くない" << QStringList{"高くる", "高い"};
        QTest::addRow("しない") << "しない" << QStringList{"しる", "する"};
        QTest::addRow("来ない") << "来ない" << QStringList{"来る"};
        QTest::addRow("godan ta and ichidan guess") << "書いた" << QStringList{"書く", "書いる"};
        // The bare noun 勉強 comes last, for a list that holds the noun without its する verb.
        QTest::addRow("suru noun, polite")
            << "勉強します" << QStringList{"勉強しる", "勉強す", "勉強する", "勉強"};
        QTest::addRow("desire") << "見たい" << QStringList{"見る"};
        // An ending needs a stem before it, so "ます" alone gives nothing. A form already in the
        // dictionary gives nothing either: the list does not contain the input itself, which has
        // to be looked up separately.
        QTest::addRow("ending alone is no form") << "ます" << QStringList{};
        QTest::addRow("dictionary form itself") << "食べる" << QStringList{};
    }
    void deinflect()
    {
        QFETCH(QString, form);
        QTEST(HoverLookup::japaneseDeinflect(form), "candidates");
    }

    // Two endings lie on top of each other here, ています and the て form below it. Just the first
    // candidate is checked, as the one to be tried first.
    void continuousTeGoesThroughTe()
    {
        QCOMPARE(HoverLookup::japaneseDeinflect(QStringLiteral("食べています")).first(), QStringLiteral("食べる"));
    }

    // A stem may belong to several verb classes: 書き gives 書きる as an ichidan guess and 書く from its
    // i-row ending, while 食べ fits ichidan alone. し and き add the irregular する and 来る. The same
    // form may appear twice, as for 来, so callers cannot count on distinct entries.
    void verbCandidates_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QStringList>("candidates");
        QTest::addRow("話し") << "話し" << QStringList{"話しる", "話す", "話する", "話"};
        QTest::addRow("き") << "き" << QStringList{"きる", "く", "来る"};
        QTest::addRow("来 twice") << "来" << QStringList{"来る", "来る"};
        QTest::addRow("i-row") << "書き" << QStringList{"書きる", "書く"};
        QTest::addRow("ichidan") << "食べ" << QStringList{"食べる"};
        QTest::addRow("empty") << "" << QStringList{};
    }
    void verbCandidates()
    {
        QFETCH(QString, stem);
        // The function appends to the list it is given; the entry put in beforehand must still be
        // there, and first.
        QStringList got{QStringLiteral("before")};
        HoverLookup::japaneseVerbCandidates(stem, got);
        QFETCH(QStringList, candidates);
        QCOMPARE(got, QStringList{QStringLiteral("before")} + candidates);
    }

    // The surface is the text as it stands, the key the form looked up, and the headword the
    // list's spelling. For "たべました" they are たべました, たべる and 食べる.
    void wordAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("hit"); // surface, key, headword; empty: none
        QTest::addRow("食べました on ま") << "食べました" << 3 << QStringList{"食べました", "食べる", "食べる"};
        QTest::addRow("食べました on 食") << "食べました" << 0 << QStringList{"食べました", "食べる", "食べる"};
        QTest::addRow("読んでいる") << "読んでいる" << 1 << QStringList{"読んでいる", "読む", "読む"};
        QTest::addRow("高くない") << "高くない" << 2 << QStringList{"高くない", "高い", "高い"};
        QTest::addRow("行った") << "行った" << 0 << QStringList{"行った", "行く", "行く"};
        QTest::addRow("しない") << "しない" << 0 << QStringList{"しない", "する", "する"};
        QTest::addRow("来ない") << "来ない" << 1 << QStringList{"来ない", "来る", "来る"};
        // The key has the repetition mark written out, 人々 as 人人, whichever of the two spellings
        // the list holds; the surface keeps the mark.
        QTest::addRow("list holds 人々") << "人々が" << 1 << QStringList{"人々", "人人", "人人"};
        QTest::addRow("list holds 時時") << "時々" << 0 << QStringList{"時々", "時時", "時時"};
        QTest::addRow("particle between words") << "猫は食べる" << 1 << QStringList{"は", "は", "は"};
        QTest::addRow("word before the particle") << "猫は食べる" << 0 << QStringList{"猫", "猫", "猫"};
        // Index 4 is the last character, た. The search must go back to a start at 0, whose word
        // covers 0 to 4.
        QTest::addRow("longer word from an earlier start covers")
            << "食べました" << 4 << QStringList{"食べました", "食べる", "食べる"};
        // Eight Latin letters stand before は at index 8, so the word can start nowhere but at the
        // index itself.
        QTest::addRow("no starting character before the index")
            << "abcdefghは" << 8 << QStringList{"は", "は", "は"};
        // The surface ends before the particle を, and the headword comes from the entry found by
        // its reading.
        QTest::addRow("kana word written in kanji by the list")
            << "おちゃを" << 0 << QStringList{"おちゃ", "おちゃ", "お茶"};
        QTest::addRow("inflected kana word found by reading")
            << "たべました" << 0 << QStringList{"たべました", "たべる", "食べる"};
        QTest::addRow("index at the length") << "食べる" << 3 << QStringList{};
        QTest::addRow("negative index") << "食べる" << -1 << QStringList{};
        QTest::addRow("nothing known") << "ぬぬぬ" << 1 << QStringList{};
        QTest::addRow("Latin text") << "hello" << 1 << QStringList{};
    }
    void wordAt()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QStringList, hit);
        const auto got = HoverLookup::japaneseWordAt(text, index, m_dict.get());
        // Checked first, so that a result implies a filled hit list and the three accesses below
        // stay in range.
        QCOMPARE(got.has_value(), !hit.isEmpty());
        if (got) {
            QCOMPARE(got->surface, hit[0]);
            QCOMPARE(got->key, hit[1]);
            QCOMPARE(got->headword, hit[2]);
        }
    }

    // A null word list is accepted and means that no word is found.
    void wordAtWithoutList()
    {
        QVERIFY(!HoverLookup::japaneseWordAt(QStringLiteral("食べる"), 0, nullptr));
    }

    // The list is searched for another spelling with the same reading. A spelling without kana,
    // such as 御茶, needs admitWithoutKana; お茶 has the kana お and is found either way. The text
    // itself is not an answer: "お茶" gives 御茶 if that is admitted, otherwise nothing.
    void headwordByReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("admitWithoutKana");
        QTest::addColumn<QString>("headword"); // empty: none
        QTest::addRow("longest glosses win, proper noun never") << "おちゃ" << true << "お茶";
        QTest::addRow("without kana not admitted") << "おちゃ" << false << "お茶";
        QTest::addRow("never the text itself") << "お茶" << true << "御茶";
        QTest::addRow("text itself out, kanji-only not admitted") << "お茶" << false << "";
        QTest::addRow("Han characters must occur") << "お水" << true << "";
        QTest::addRow("nothing romanized") << "" << true << "";
    }
    void headwordByReading()
    {
        QFETCH(QString, text);
        QFETCH(bool, admitWithoutKana);
        QFETCH(QString, headword);
        // Both texts get the same reading, so お水 would match お茶 by sound alone. The result must be
        // empty because 水 does not occur in that spelling.
        m_transcriber->set(QStringLiteral("お茶"), {"o", "cha"});
        m_transcriber->set(QStringLiteral("お水"), {"o", "cha"}); // a wrong reading, on purpose
        const auto got = HoverLookup::headwordByReading(text, *m_dict, admitWithoutKana);
        QCOMPARE(got ? got->first : QString(), headword);
    }

    // One fitting sense is enough: noun and verb together give true. "adjectival noun" counts as
    // an adjective although it contains the word noun, and an entry without senses gives false.
    void isVerbOrAdjective_data()
    {
        QTest::addColumn<QStringList>("pos");
        QTest::addColumn<bool>("verbOrAdjective");
        QTest::addRow("verb") << QStringList{"noun", "verb"} << true;
        QTest::addRow("adjective") << QStringList{"adj"} << true;
        QTest::addRow("adjectival noun") << QStringList{"adjectival noun"} << true;
        QTest::addRow("noun") << QStringList{"noun"} << false;
        QTest::addRow("no senses") << QStringList{} << false;
    }
    void isVerbOrAdjective()
    {
        QFETCH(QStringList, pos);
        WikiDict::Entry e;
        // The gloss is a filler; the rows differ in the part of speech alone.
        for (const QString &p : pos)
            e.senses.append({p, QStringLiteral("x")});
        QTEST(HoverLookup::isVerbOrAdjective(e), "verbOrAdjective");
    }
};

QTEST_GUILESS_MAIN(JapaneseTest)
#include "tst_japanese.moc"
