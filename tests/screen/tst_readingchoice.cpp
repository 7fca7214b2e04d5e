// Which of several models' readings of one text stands, as the pointer, the
// region capture and the subtitle band ask, on the dictionary the build makes:
// one score for the three.

#include "cedict.h"
#include "ocrpasses.h"
#include "readingchoice.h"

#include <QtTest>

using Readings = QList<ReadingChoice::Reading>;
// Lets a QVariant carry the list, which addColumn and QFETCH rely on to pass readings from a data
// table to its test.
Q_DECLARE_METATYPE(Readings)

namespace {

// Fixes the confidence at 80 for every reading built here, so in the rows that use it confidence
// cannot break a tie and the outcome has to come from text and language.
ReadingChoice::Reading read(const QString &text, const char *language)
{
    return ReadingChoice::Reading{text, 80, QLatin1String(language)};
}

} // namespace

// QtTest runs each test once per row of the slot with the same name plus _data, so the two must
// agree on column names and types. The dictionary is loaded once and then only read, which keeps
// the tests independent of their order.
class ReadingChoiceTest : public QObject
{
    Q_OBJECT

    CEDict m_dict;

private slots:
    // Runs before the other slots; a failed check here makes QtTest skip them, so a missing
    // dictionary is reported once and not as many wrong scores.
    void initTestCase()
    {
        m_dict.load(QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt"), QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv"));
        QVERIFY2(m_dict.loaded(), "the Chinese dictionary was not built");
    }

    void surest_data()
    {
        QTest::addColumn<Readings>("readings");
        QTest::addColumn<int>("surest"); // -1: none
        QTest::addRow("the surest reading")
            << Readings{{u"图书馆"_qs, 80, "zh-Hans"}, {u"図書館"_qs, 95, "ja-JP"}} << 1;
        // Both are at 90, so a later reading has to be strictly surer to replace an earlier one.
        QTest::addRow("the first of equally sure ones")
            << Readings{{"maison", 90, "fr-FR"}, {"mansion", 90, "en-US"}} << 0;
        // Empty text rules a reading out before confidence is compared: 99 loses to 60.
        QTest::addRow("a sure reading without text passed over")
            << Readings{{"", 99, "ja-JP"}, {u"书"_qs, 60, "zh-Hans"}} << 1;
        QTest::addRow("the surest after one that told no confidence")
            << Readings{{"chat", -1, "fr-FR"}, {"cat", 10, "en-US"}} << 1;
        // Confidence rises at each step, 40, 50, 70, so stopping at the first improvement would
        // give 1 and not 2.
        QTest::addRow("a surer one last") << Readings{{"dom", 40, "pl-PL"}, {"dam", 50, "en-US"}, {"don", 70, "fr-FR"}}
                                          << 2;
        QTest::addRow("none holds text") << Readings{{"", 90, "fr-FR"}, {"", 80, "en-US"}} << -1;
        QTest::addRow("no reading") << Readings{} << -1;
    }
    void surest()
    {
        QFETCH(Readings, readings);
        QFETCH(int, surest);
        const std::optional<qsizetype> found = ReadingChoice::surest(readings);
        QCOMPARE(found ? int(*found) : -1, surest);
    }

    void standsAsRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("stands");
        QTest::addRow("Latin text") << "Bonjour Marie" << "fr-FR" << true;
        QTest::addRow("Cyrillic text") << u"Добрый вечер"_qs << "ru-RU" << true;
        QTest::addRow("Thai text") << u"สวัสดี"_qs << "th-TH" << true;
        QTest::addRow("Han read by a Chinese model") << u"我在图书馆"_qs << "zh-Hans" << false;
        QTest::addRow("Han read by the Japanese model, no kana") << u"図書館"_qs << "ja-JP" << false;
        QTest::addRow("a Japanese sentence with kana") << u"図書館へ行きます"_qs << "ja-JP" << true;
        // Kana settles a text that holds Han only when the Japanese model read it; the same mix
        // under a Chinese tag still has to be weighed.
        QTest::addRow("Han and kana from a Chinese model") << u"图书馆へ"_qs << "zh-Hant" << false;
        // Without Han there is nothing to choose between scripts, so the text stands whatever the
        // model.
        QTest::addRow("kana alone from a Chinese model") << u"ありがとう"_qs << "zh-Hans" << true;
        QTest::addRow("Han with Latin letters from the Latin model") << u"CD 图书"_qs << "en-US" << false;
    }
    void standsAsRead()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(bool, stands);
        QCOMPARE(ReadingChoice::standsAsRead({text, 90, language}), stands);
    }

    // The script the glyphs are drawn in decides before the dictionary; a
    // drawn reading that is not there leaves it to the dictionary.
    void chinese_data()
    {
        QTest::addColumn<Readings>("readings");
        // The marker is -2 because -1 is itself tested below as an index outside the list.
        QTest::addColumn<int>("drawn"); // -2: the glyphs told nothing
        QTest::addColumn<int>("stands");
        // The same two readings in both orders: 图书馆 is a word and 囗书官 is not, so a choice made by
        // position alone fails in one of them.
        const Readings wordSecond{read(u"囗书官"_qs, "zh-Hans"), read(u"图书馆"_qs, "zh-Hans")};
        const Readings wordFirst{read(u"图书馆"_qs, "zh-Hans"), read(u"囗书官"_qs, "zh-Hans")};
        QTest::addRow("the drawn script over the dictionary's choice") << wordFirst << 1 << 1;
        QTest::addRow("the drawn script as read first") << wordSecond << 0 << 0;
        QTest::addRow("no script drawn: the reading that forms words") << wordSecond << -2 << 1;
        QTest::addRow("no script drawn, the words first already") << wordFirst << -2 << 0;
        // With two readings the valid indices are 0 and 1, so 2 is just past the end; it must be
        // ignored, and the dictionary then picks 1.
        QTest::addRow("a drawn reading past the readings") << wordSecond << 2 << 1;
        QTest::addRow("a drawn reading before the readings") << wordSecond << -1 << 1;
        // Here index 2 does exist, but its text is empty, so a range check alone would wrongly
        // keep it.
        QTest::addRow("a drawn reading that is empty") << (wordSecond + Readings{read(QString(), "zh-Hant")}) << 2 << 1;
        QTest::addRow("as many words each: the first")
            << Readings{read(u"我们看书"_qs, "zh-Hans"), read(u"我們看書"_qs, "zh-Hant")} << -2 << 0;
        QTest::addRow("the last of three forms the words")
            << Readings{read(u"囗书官"_qs, "zh-Hans"), read(u"囗書官"_qs, "zh-Hant"), read(u"图书馆"_qs, "zh-Hans")}
            << -2 << 2;
        // A lone reading is kept even when it forms no words: the result is always an index here,
        // never "none".
        QTest::addRow("one reading") << Readings{read(u"囗书官"_qs, "zh-Hans")} << -2 << 0;
    }
    void chinese()
    {
        QFETCH(Readings, readings);
        QFETCH(int, drawn);
        QFETCH(int, stands);
        const std::optional<qsizetype> script = drawn == -2 ? std::nullopt : std::optional<qsizetype>(drawn);
        QCOMPARE(int(ReadingChoice::chinese(readings, script, m_dict)), stands);
    }

    // Words in the script of the model that read them count for the
    // reading; the same words in the other script, as that model read
    // them, count against it; a character alone counts nothing.
    void scoreFollowsTheModelsScript_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("expected");
        // A word earns twice its length in the model's own script: 图书馆 gives 6 and 学生 gives 4. In
        // the other script it costs its length once, hence -3 - 2 in the next row.
        QTest::addRow("simplified words, simplified model") << "图书馆学生" << "zh-Hans" << 6 + 4;
        QTest::addRow("simplified words, traditional model") << "图书馆学生" << "zh-Hant" << -3 - 2;
        QTest::addRow("traditional words, traditional model") << "圖書館學生" << "zh-Hant" << 6 + 4;
        QTest::addRow("traditional words, simplified model") << "圖書館學生" << "zh-Hans" << -3 - 2;
        // 圖書館 is traditional and 学生 simplified, yet both earn the full amount, as the Japanese tag
        // binds a reading to neither script.
        QTest::addRow("either script, Japanese model") << "圖書館学生" << "ja-JP" << 6 + 4;
        QTest::addRow("a character alone") << "是" << "zh-Hans" << 0;
        QTest::addRow("Latin text") << "Hello" << "zh-Hans" << 0;
    }
    void scoreFollowsTheModelsScript()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(int, expected);
        QCOMPARE(ReadingChoice::chineseScore(ReadingChoice::Reading{text, 80, language}, m_dict), expected);
    }

    // The same character scores 0 against the loaded dictionary, so the -2 comes from its absence
    // there and not from its standing alone.
    void aCharacterNoDictionaryHoldsCountsAgainst()
    {
        const CEDict empty;
        QCOMPARE(ReadingChoice::chineseScore(read(QStringLiteral("是"), "zh-Hans"), empty), -2);
    }

    // The pointer ranks a line's readings by the score the region capture
    // and the band choose by: its first reading is the one they would keep.
    // The Chinese models' readings come first, in the order the pointer
    // meets them, as the pointer puts them first at a tie.
    void thePointerWeighsAsTheRegionAndTheBand_data()
    {
        QTest::addColumn<Readings>("readings");
        QTest::addColumn<QString>("kept");
        QTest::addRow("the simplified model's words over its misreading of them")
            << Readings{read("我在很行工作", "zh-Hans"), read("我在银行工作", "zh-Hans")} << "我在银行工作";
        // By the score rows above, 银行 costs 2 under the traditional tag while 銀行 earns 4, so the
        // second reading wins although both spell the same words.
        QTest::addRow("a line in the script of the model that read it")
            << Readings{read("我在银行工作", "zh-Hant"), read("我在銀行工作", "zh-Hant")} << "我在銀行工作";
        QTest::addRow("the Chinese reading over the Japanese forms")
            << Readings{read("我家的猫每天睡觉", "zh-Hans"), read("我家的猫毎天睡党", "ja-JP")} << "我家的猫每天睡觉";
        // The extra 和 stands alone and earns nothing, so the longer text gains no lead and the
        // earlier reading stays.
        QTest::addRow("a stroke read as a character is no better reading")
            << Readings{read("他喝豆浆", "zh-Hans"), read("他和喝豆浆", "zh-Hans")} << "他喝豆浆";
        QTest::addRow("the Japanese reading where only it forms words")
            << Readings{read("飞杌场很远", "zh-Hans"), read("飛行機場很远", "ja-JP")} << "飛行機場很远";
    }
    void thePointerWeighsAsTheRegionAndTheBand()
    {
        QFETCH(Readings, readings);
        QFETCH(QString, kept);
        // A QHash keeps no order between its keys, so only the order within each list survives;
        // which language leads at a tie is up to rankedReadings.
        QHash<QString, QList<OcrHitTest::Hit>> hits;
        for (const ReadingChoice::Reading &r : std::as_const(readings))
            hits[r.language.startsWith(u"zh-") ? QStringLiteral("zh") : QStringLiteral("ja")]
                << OcrHitTest::Hit{r.text, 0, r.confidence, {}, r.language};
        const QList<OcrPasses::Reading> ranked = OcrPasses::rankedReadings(hits, true, true, QString(), m_dict);
        // No reading may be dropped or merged in ranking. A mismatch also ends the test here,
        // before first() is called on a list that might be empty.
        QCOMPARE(ranked.size(), readings.size());
        const QString chosen = readings[ReadingChoice::chinese(readings, std::nullopt, m_dict)].text;
        // Checking against the table first matters: comparing only the two choosers would pass if
        // both made the same wrong choice.
        QCOMPARE(chosen, kept);
        QCOMPARE(ranked.first().hit.text, chosen);
    }
};

// Runs on a QCoreApplication, so the test needs no display. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(ReadingChoiceTest)
#include "tst_readingchoice.moc"
