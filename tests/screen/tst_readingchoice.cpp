#include "cedict.h"
#include "ocrpasses.h"
#include "readingchoice.h"

#include <QtTest>

using Readings = QList<ReadingChoice::Reading>;
Q_DECLARE_METATYPE(Readings)

namespace {

ReadingChoice::Reading read(const QString &text, const char *language)
{
    return ReadingChoice::Reading{text, 80, QLatin1String(language)};
}

} // namespace

// How a Chinese line's readings are weighed, on the dictionary the build
// makes: one score for the pointer, the region capture and the subtitle band.
class ReadingChoiceTest : public QObject
{
    Q_OBJECT

    CEDict dict;

private slots:
    void initTestCase()
    {
        dict.load(QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt"), QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv"));
        QVERIFY(dict.loaded());
    }

    // Words in the script of the model that read them count for the
    // reading; the same words in the other script, as that model read
    // them, count against it; a character alone counts nothing.
    void scoreFollowsTheModelsScript_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("expected");
        QTest::addRow("simplified words, simplified model") << "图书馆学生" << "zh-Hans" << 6 + 4;
        QTest::addRow("simplified words, traditional model") << "图书馆学生" << "zh-Hant" << -3 - 2;
        QTest::addRow("traditional words, traditional model") << "圖書館學生" << "zh-Hant" << 6 + 4;
        QTest::addRow("traditional words, simplified model") << "圖書館學生" << "zh-Hans" << -3 - 2;
        QTest::addRow("either script, Japanese model") << "圖書館学生" << "ja-JP" << 6 + 4;
        QTest::addRow("a character alone") << "是" << "zh-Hans" << 0;
        QTest::addRow("Latin text") << "Hello" << "zh-Hans" << 0;
    }
    void scoreFollowsTheModelsScript()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(int, expected);
        QCOMPARE(ReadingChoice::chineseScore(ReadingChoice::Reading{text, 80, language}, dict), expected);
    }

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
        QTest::addRow("a line in the script of the model that read it")
            << Readings{read("我在银行工作", "zh-Hant"), read("我在銀行工作", "zh-Hant")} << "我在銀行工作";
        QTest::addRow("the Chinese reading over the Japanese forms")
            << Readings{read("我家的猫每天睡觉", "zh-Hans"), read("我家的猫毎天睡党", "ja-JP")} << "我家的猫每天睡觉";
        QTest::addRow("a stroke read as a character is no better reading")
            << Readings{read("他喝豆浆", "zh-Hans"), read("他和喝豆浆", "zh-Hans")} << "他喝豆浆";
        QTest::addRow("the Japanese reading where only it forms words")
            << Readings{read("飞杌场很远", "zh-Hans"), read("飛行機場很远", "ja-JP")} << "飛行機場很远";
    }
    void thePointerWeighsAsTheRegionAndTheBand()
    {
        QFETCH(Readings, readings);
        QFETCH(QString, kept);
        QHash<QString, QList<OcrHitTest::Hit>> hits;
        for (const ReadingChoice::Reading &r : std::as_const(readings))
            hits[r.language.startsWith(u"zh-") ? QStringLiteral("zh") : QStringLiteral("ja")]
                << OcrHitTest::Hit{r.text, 0, r.confidence, {}, r.language};
        const QList<OcrPasses::Reading> ranked = OcrPasses::rankedReadings(hits, true, true, QString(), dict);
        QCOMPARE(ranked.size(), readings.size());
        const QString chosen = readings[ReadingChoice::chinese(readings, std::nullopt, dict)].text;
        QCOMPARE(chosen, kept);
        QCOMPARE(ranked.first().hit.text, chosen);
    }
};

QTEST_GUILESS_MAIN(ReadingChoiceTest)
#include "tst_readingchoice.moc"
