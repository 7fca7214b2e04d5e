// Everyday Chinese words in their sentences, as the bubble of a rest on the
// word shows them, on the data that scripts/build-data.sh builds
// (data/generated): the read the program makes at the point
// (HoverLookup::result), the class the lookup's WordNature port gives it and
// the reading the bubble's dictionary row then shows first.

#include "cedict.h"
#include "chineseclasstable.h"
#include "englishclasstagger.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "hunspelltagger.h"
#include "languagewordtagger.h"
#include "lookupwordnature.h"
#include "naturesources.h"
#include "settings.h"
#include "testplatform.h"
#include "translationmodel.h"
#include "wordrowlogic.h"

#include <QFile>
#include <QtTest>

namespace {

const QString kData = QStringLiteral(ORLYN_BUILT_DATA);

struct Shown
{
    std::optional<HoverResult> result;
    WordNature::Answer answer;
    QString firstReading; // the numbered pinyin the dictionary row shows first

    QString describe() const
    {
        if (!result)
            return QStringLiteral("no bubble");
        return QStringLiteral("%1 %2 · %3 [%4]")
            .arg(result->text, answer.nature.value_or(QStringLiteral("∅")), answer.detail.value_or(QStringLiteral("∅")),
                 firstReading);
    }
};

// The bubble of a rest on the first character of `word` in `sentence`.
Shown rest(const QString &sentence, const QString &word)
{
    Shown shown;
    const qsizetype index = sentence.indexOf(word);
    if (index < 0)
        return shown;
    Snapshot snapshot = Settings::shared().snapshot(false);
    snapshot.zh = true;
    shown.result = HoverLookup::result(sentence, index, CEDict::shared(), snapshot);
    if (!shown.result || !shown.result->isChinese())
        return shown;
    static const LookupWordNature nature(NatureSourcesInstalled::make());
    shown.answer = nature.detect(*shown.result);
    // The row's readings in the order the bubble shows them.
    const auto model = TranslationModel::create();
    model->context = shown.result->context;
    model->headword = shown.result->text;
    model->natureReading = shown.answer.reading;
    const QList<CleanEntry> readings = WordRowLogic::readings(shown.result->entries, false);
    QList<QStringList> lists;
    for (const CleanEntry &r : readings)
        lists.append(r.defs);
    const QList<int> order = WordRowLogic::readingOrder(readings, lists, model.get(), std::nullopt);
    if (!order.isEmpty())
        shown.firstReading = readings.at(order.first()).pinyin;
    return shown;
}

void row(const char *word, const char *sentence, const char *nature, const char *detail = "",
         const char *reading = "")
{
    QTest::addRow("%s in «%s»", word, sentence)
        << QString::fromUtf8(word) << QString::fromUtf8(sentence) << QString::fromUtf8(nature)
        << QString::fromUtf8(detail) << QString::fromUtf8(reading);
}

} // namespace

class EverydayChineseTest : public QObject
{
    Q_OBJECT
    TestPlatform platform;

private slots:
    void initTestCase()
    {
        // CI builds the data before the tests: missing data is a fault here.
        for (const char *name : {"cedict.txt", "unihan.tsv", "wordfreq.tsv", "zh-class.tsv"}) {
            const QString path = kData + u'/' + QString::fromLatin1(name);
            if (!QFile::exists(path))
                QFAIL(qPrintable(QStringLiteral("the built data is missing (%1): run ./scripts/build-data.sh before "
                                                "the tests")
                                     .arg(path)));
        }
        platform.install();
        platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        qputenv("ORLYN_DATA_DIR", kData.toUtf8());
        // The English word classes the program installs: the glosses of a
        // word the table does not know are read with them.
        auto hunspell = std::make_shared<HunspellTagger>();
        auto tagger = std::make_shared<LanguageWordTagger>();
        tagger->set({QStringLiteral("en")}, std::make_shared<EnglishClassTagger>(hunspell));
        HoverServices services;
        services.tagger = tagger;
        HoverServices::install(std::move(services));
        CEDict::shared().load(kData + QStringLiteral("/cedict.txt"), kData + QStringLiteral("/unihan.tsv"),
                              kData + QStringLiteral("/wordfreq.tsv"));
        QVERIFY(CEDict::shared().loaded());
        ChineseClassTable::shared().ensureLoaded();
        QVERIFY(ChineseClassTable::shared().size() > 50000);
    }

    // The class in the French interface; detail "-": none, "": not checked,
    // else the detail's beginning; reading "": not checked, else the
    // numbered pinyin the row shows first.
    void classes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("nature");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("reading");
        // Words the glosses gave wrong classes.
        row("个", "他是一个好人。", "classificateur", "", "ge4");
        row("这个", "这个很好。", "pronom", "-");
        row("个", "我想买个东西。", "classificateur", "", "ge4");
        row("水", "我想喝水。", "nom", "-", "shui3");
        row("从", "我从北京来。", "préposition", "-");
        row("跟", "我跟你去。", "préposition", "-");
        row("所以", "所以我不去。", "conjonction", "-");
        row("不", "我不去。", "adverbe", "-");
        row("只", "我有一只猫。", "classificateur", "birds and certain animals", "zhi1");
        row("只", "他只喝水。", "adverbe", "-", "zhi3");
        // The particle's reading, not the dictionary's first.
        row("吗", "你好吗？", "particule", "question oui / non", "ma5");
        row("了", "我吃了。", "particule", "", "le5");
        row("呢", "你呢？", "particule", "", "ne5");
        row("吧", "我们走吧。", "particule", "", "ba5");
        // Everyday words of a first month.
        row("是", "我是学生。", "verbe", "-");
        row("在", "我在家。", "préposition", "-");
        row("和", "我和你", "conjonction", "-");
        row("很", "我很好", "adverbe", "-");
        row("的", "我的书", "particule", "");
        row("我", "我是学生", "pronom", "-");
        row("他", "他是老师。", "pronom", "-");
        row("你", "你好吗？", "pronom", "-");
        row("我们", "我们是朋友。", "pronom", "-");
        row("吃", "我吃苹果。", "verbe", "-");
        row("喝", "他喝茶。", "verbe", "-");
        row("大", "这个房子很大。", "adjectif", "-");
        row("好", "今天天气很好。", "adjectif", "-");
        row("学生", "我是学生。", "nom", "");
        row("老师", "他是老师。", "nom", "");
        row("朋友", "他是我的朋友。", "nom", "");
        row("因为", "因为下雨，我不去。", "conjonction", "-");
        row("但是", "但是我不去", "conjonction", "-");
        row("一", "我有一个问题。", "nombre", "-");
        row("本", "我买了一本书。", "classificateur", "books, periodicals, files");
        row("书", "我买了一本书。", "nom", "cl. 本");
        row("条", "我有一条鱼。", "classificateur", "long thin things");
        row("鱼", "我有一条鱼。", "nom", "");
        row("张", "给我一张纸。", "classificateur", "");
        row("件", "我买了一件衣服。", "classificateur", "events, things, clothes");
        row("家", "他在家。", "nom", "");
        row("回家", "我回家。", "verbe", "-");
        row("问", "我问他。", "verbe", "-");
        row("结果", "结果很好。", "nom", "");
        row("家", "这是一家公司。", "classificateur", "families or businesses");
        row("工作", "我的工作很忙。", "nom", "");
        row("工作", "我在北京工作。", "verbe", "-");
        row("去", "我们去公园吧。", "verbe", "-");
        row("来", "他明天来。", "verbe", "-");
        row("看", "你看！", "verbe", "-");
        row("喜欢", "我喜欢看书。", "verbe", "-");
        row("想", "我想喝水。", "verbe", "-");
        row("有", "我有一只猫。", "verbe", "-");
        row("没有", "我没有钱。", "verbe", "-");
        row("也", "我也是学生。", "adverbe", "-");
        row("都", "我们都是学生。", "adverbe", "-");
        row("已经", "他已经走了。", "adverbe", "-");
        row("对", "他对我很好。", "préposition", "-");
        row("给", "他给我打电话。", "préposition", "-");
        row("什么", "你叫什么名字？", "pronom", "-");
        row("谁", "他是谁？", "pronom", "-");
        row("这", "这是我的书。", "pronom", "-");
        row("三", "我有三本书。", "nombre", "-");
        row("猫", "我有一只猫。", "nom", "");
        row("今天", "今天很冷。", "nom", "");
        row("如果", "如果你来，我很高兴。", "conjonction", "-");
        row("高兴", "我很高兴。", "adjectif", "-");
        row("中国", "我爱中国", "nom propre", "-");
        row("北京", "我住在北京", "nom propre", "-");
    }
    void classes()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, nature);
        QFETCH(QString, detail);
        QFETCH(QString, reading);
        const Shown shown = rest(sentence, word);
        QVERIFY2(shown.result && shown.result->isChinese() && shown.result->text == word,
                 qPrintable(shown.describe()));
        QVERIFY2(shown.answer.nature == std::optional(nature), qPrintable(shown.describe()));
        if (detail == u"-")
            QVERIFY2(!shown.answer.detail, qPrintable(shown.describe()));
        else if (!detail.isEmpty())
            QVERIFY2(shown.answer.detail && shown.answer.detail->startsWith(detail), qPrintable(shown.describe()));
        if (!reading.isEmpty())
            QVERIFY2(shown.firstReading == reading, qPrintable(shown.describe()));
    }
};

QTEST_GUILESS_MAIN(EverydayChineseTest)
#include "tst_everydaychinese.moc"
