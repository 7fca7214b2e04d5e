// Everyday Chinese words in their sentences, as the bubble of a rest on the
// word shows them (tests/bubblepath.h), on the data that
// scripts/build-data.sh builds (data/generated): the class the lookup's
// WordNature port gives the word read at the point, and the reading the
// bubble's dictionary row then shows first.

#include "bubblepath.h"
#include "builtdata.h"
#include "chineseclasstable.h"
#include "englishfallback.h"
#include "extras/extrastestenv.h"
#include "glosslinetranslator.h"
#include "sensematching.h"
#include "shownentry.h"
#include "translationmodel.h"
#include "wordrowlogic.h"

#include <QFile>
#include <QtTest>

namespace {

const QString kData = QStringLiteral(ORLYN_BUILT_DATA);

// The numbered pinyin of the reading the bubble's dictionary row shows first
// for what a rest showed.
QString firstReading(const BubbleShown &shown)
{
    if (!shown.result || !shown.result->isChinese())
        return {};
    const auto model = TranslationModel::create();
    model->context = shown.result->context;
    model->headword = shown.result->text;
    model->natureReading = shown.reading;
    const QList<CleanEntry> readings = WordRowLogic::readings(shown.result->entries, false);
    QList<QStringList> lists;
    for (const CleanEntry &r : readings)
        lists.append(r.defs);
    const QList<int> order = WordRowLogic::readingOrder(readings, lists, model.get(), std::nullopt);
    return order.isEmpty() ? QString() : readings.at(order.first()).pinyin;
}

// A rest on `word` in `sentence`: what the bubble shows, the reading its
// row shows first, and both on one line for failure messages.
struct Rest
{
    BubbleShown shown;
    QString first;
    QString seen;
};
Rest restOn(const QString &sentence, const QString &word)
{
    Rest r;
    r.shown = BubblePath::rest(sentence, word);
    r.first = firstReading(r.shown);
    r.seen = r.shown.describe() + QStringLiteral(" [") + r.first + u']';
    return r;
}

// The model of a rest's bubble as the presenter has it when it asks for
// the translation lines.
std::shared_ptr<TranslationModel> presentedModel(const BubbleShown &shown)
{
    const auto model = TranslationModel::create();
    model->context = shown.result->context;
    model->headword = shown.result->text;
    model->natureReading = shown.reading;
    return model;
}

// The French ("Ici") and English lines of `model` for the reading `asked`,
// with neither a translation server nor an AI, once settled.
QList<TranslationModel::Item> settledLines(const std::shared_ptr<TranslationModel> &model, const QString &word,
                                           const QString &sentence, const std::optional<QString> &asked)
{
    GlossLineTranslator().translate(model, word, QStringLiteral("zh-Hans"), sentence,
                                    QStringList{QStringLiteral("fr"), QStringLiteral("en")}, asked);
    const auto settled = [&model] {
        for (const TranslationModel::Item &item : model->items())
            if (item.text == QStringLiteral("…"))
                return false;
        return model->items().size() == 2;
    };
    if (!QTest::qWaitFor(settled, 20000))
        return {};
    return model->items();
}

// The columns of a table of words, the class shown, its detail and the
// reading shown first.
void classColumns()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("nature");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("reading");
}

void row(const char *word, const char *sentence, const char *nature, const char *detail = "",
         const char *reading = "")
{
    QTest::addRow("%s in «%s»", word, sentence)
        << QString::fromUtf8(word) << QString::fromUtf8(sentence) << QString::fromUtf8(nature)
        << QString::fromUtf8(detail) << QString::fromUtf8(reading);
}

// The columns of a table of words and the reading the row shows first.
void readingColumns()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("reading");
}

void readingRow(const char *word, const char *sentence, const char *reading)
{
    QTest::addRow("%s in «%s»", word, sentence)
        << QString::fromUtf8(word) << QString::fromUtf8(sentence) << QString::fromUtf8(reading);
}

// Sentences a learner meets in a first month, cut in the words a reader
// sees there: a numeral (or a demonstrative) and its classifier are two
// words, as are a coverb and its object, an adverb and its verb; a word of
// its own stays one (一些, 一下, 这个, 一起).
const char *const kWordsSeen[] = {
    "请 再 说 一 遍 。",
    "我 吃 了 一 块 蛋糕 。",
    "请 把 门 关上 。",
    "往 前 走 。",
    "他 在 这 一 行 工作 了 十 年 。",
    "这 种 水果 很 好吃 。",
    "我 是 学生 。",
    "你 叫 什么 名字 ？",
    "我 有 一 个 哥哥 。",
    "明天 我们 去 北京 。",
    "我 喜欢 喝 茶 。",
    "今天 天气 很 好 。",
    "昨天 我 买 了 三 本 书 。",
    "他 被 老师 批评 了 。",
    "我 把 书 放 在 桌子 上 。",
    "请 把 窗户 打开 。",
    "你 会 说 中文 吗 ？",
    "我 不 知道 。",
    "我们 一起 去 吃饭 吧 。",
    "这个 多少 钱 ？",
    "我 想 买 一 杯 咖啡 。",
    "他 每天 早上 七 点 起床 。",
    "我 家 有 四 口 人 。",
    "你 去 过 中国 吗 ？",
    "我 在 学校 学习 汉语 。",
    "她 是 我 的 朋友 。",
    "请 等 一下 。",
    "我 能 看看 你 的 书 吗 ？",
    "外面 下雨 了 。",
    "我 饿 了 ， 我们 吃饭 吧 。",
    "这 是 谁 的 手机 ？",
    "我 住 在 上海 。",
    "他 比 我 高 。",
    "我 没 去 。",
    "你 说 得 对 。",
    "我 家 离 学校 很 近 。",
    "明天 我 还 你 钱 。",
    "这 本 书 很 有意思 。",
    "请 坐 。",
    "我 今年 二十 岁 。",
    "我们 明天 见 。",
    "这些 苹果 很 便宜 。",
    "我 要 一 张 票 。",
    "他 正在 看 电视 。",
    "那 件 衣服 太 贵 了 。",
    "我 去 商店 买 东西 。",
    // 一块 "together" after a verb, the clause going on: no count of it.
    "我们 坐 一块 吧 。",
    "他们 坐 一块 聊天 。",
    // 被 beginning a noun, not the passive's coverb.
    "我 把 被子 叠 好 了 。",
    "妈妈 的 被子 洗 了 。",
    "被子 晒干 了 。",
    // Names the dictionary lists, which the word counts leave out.
    "他 在 北京大学 学习 。",
    "我们 今天 去 北京大学 。",
    "我 姐姐 在 清华大学 工作 。",
    "我们 下午 去 中山公园 。",
};

// The words of a line of kWordsSeen that a rest can read (its Han words),
// each with where it begins in the line written without spaces.
QList<std::pair<QString, qsizetype>> seenWords(const QString &line)
{
    QList<std::pair<QString, qsizetype>> out;
    qsizetype at = 0;
    for (const QString &w : line.split(u' ', Qt::SkipEmptyParts)) {
        if (CEDict::isHan(w))
            out.append({w, at});
        at += w.size();
    }
    return out;
}

// The word a rest shows on each character of `word`, where it differs
// from the word; empty where every rest shows the word.
QStringList missedRests(const QString &sentence, const QString &word, qsizetype at)
{
    QStringList missed;
    for (qsizetype i = at; i < at + word.size(); ++i) {
        const BubbleShown shown = BubblePath::restAt(sentence, i);
        if (shown.lang() != u"zh" || shown.headword() != word)
            missed << QStringLiteral("%1 on %2").arg(shown.describe(), sentence.at(i));
    }
    return missed;
}


// A table of everyday sentences written for this file and never tuned on:
// the word rested on, the word the bubble shows (empty: the same; a set
// phrase of the dictionary where a reader reads one, 看一看), the class
// ("": not checked), its detail ("-": none, "": not checked, else its
// beginning) and the reading the row shows first.
struct Everyday
{
    const char *word, *sentence, *shows, *nature, *detail, *reading;
};
const Everyday kEveryday[] = {
    {"想法", "我喜欢你的想法。", "", "nom", "", "xiang3 fa3"},
    {"决定", "这是他自己的决定。", "", "nom", "", "jue2 ding4"},
    {"回答", "我不明白你的回答。", "", "nom", "", "hui2 da2"},
    {"帮助", "谢谢大家的帮助。", "", "nom", "", "bang1 zhu4"},
    {"安排", "这是老师的安排。", "", "nom", "", "an1 pai2"},
    {"建议", "谢谢你的建议。", "", "nom", "", "jian4 yi4"},
    {"支持", "我们需要你的支持。", "", "nom", "", "zhi1 chi2"},
    {"需要", "我们需要你的支持。", "", "verbe", "-", "xu1 yao4"},
    {"新", "这是我的新手机。", "", "adjectif", "-", "xin1"},
    {"对", "你说的对。", "", "adjectif", "-", "dui4"},
    {"计划", "他的计划成功了。", "", "nom", "", "ji4 hua4"},
    {"树", "院子里有一棵树。", "", "nom", "cl. 棵", "shu4"},
    {"棵", "院子里有一棵树。", "", "classificateur", "", "ke1"},
    {"纸", "给我一张纸。", "", "nom", "cl. 张", "zhi3"},
    {"裤子", "我买了一条裤子。", "", "nom", "cl. 条", "ku4 zi5"},
    {"鞋", "我买了一双鞋。", "", "nom", "", "xie2"},
    {"双", "我买了一双鞋。", "", "classificateur", "", "shuang1"},
    {"孩子", "他有两个孩子。", "", "nom", "", "hai2 zi5"},
    {"漂亮", "她有一件漂亮的衣服。", "", "adjectif", "-", "piao4 liang5"},
    {"看", "你看一看。", "看一看", "verbe", "-", "kan4 yi1 kan4"},
    {"想", "你再想一想。", "", "verbe", "-", "xiang3"},
    {"试", "让我试一试。", "试一试", "verbe", "-", "shi4 yi1 shi4"},
    {"问", "我去问一问。", "", "verbe", "-", "wen4"},
    {"把", "我买了一把椅子。", "", "classificateur", "", "ba3"},
    {"椅子", "我买了一把椅子。", "", "nom", "", "yi3 zi5"},
    {"间", "我租了一间房子。", "", "classificateur", "", "jian1"},
    {"把", "请把书给我。", "", "préposition", "-", "ba3"},
    {"教", "老师教我们汉语。", "", "verbe", "-", "jiao1"},
    {"教", "他教我游泳。", "", "verbe", "-", "jiao1"},
    {"教室", "我们在教室上课。", "", "nom", "", "jiao4 shi4"},
    {"少", "今天的人很少。", "", "adjectif", "-", "shao3"},
    {"数", "我数了三遍。", "", "verbe", "-", "shu3"},
    {"午觉", "我每天睡午觉。", "睡午觉", "verbe", "", "shui4 wu3 jiao4"},
    {"觉得", "我觉得不错。", "", "verbe", "-", "jue2 de5"},
    {"往", "一直往北走。", "", "préposition", "-", "wang3"},
    {"往", "往東走。", "", "préposition", "-", "wang3"},
    {"向", "向左拐。", "向左拐", "verbe", "-", "xiang4 zuo3 guai3"},
    {"朝", "他朝我走来。", "", "préposition", "-", "chao2"},
    {"长", "我的头发很长。", "", "adjectif", "-", "chang2"},
    {"头发", "我的头发很长。", "", "nom", "", "tou2 fa5"},
    {"长", "他长得很高。", "长得", "verbe", "-", "zhang3 de5"},
    {"还", "你还要什么？", "", "adverbe", "-", "hai2"},
    {"重", "这个包很重。", "", "adjectif", "-", "zhong4"},
    {"种", "这种花很好看。", "", "classificateur", "", "zhong3"},
    {"种", "我在院子里种花。", "种花", "verbe", "-", "zhong4 hua1"},
    {"只", "我只有一本书。", "", "adverbe", "-", "zhi3"},
    {"都", "大家都来了。", "", "adverbe", "-", "dou1"},
    {"地", "他慢慢地走。", "", "particule", "", "de5"},
    {"了", "我吃饱了。", "", "particule", "", "le5"},
    {"干", "你在干什么？", "干什么", "verbe", "-", "gan4 shen2 me5"},
    {"干净", "房间很干净。", "", "adjectif", "-", "gan1 jing4"},
    {"差", "他的成绩很差。", "", "adjectif", "-", "cha4"},
    {"方便", "这里很方便。", "", "adjectif", "-", "fang1 bian4"},
    {"快乐", "祝你生日快乐！", "", "adjectif", "-", "kuai4 le4"},
    {"音乐", "我喜欢听音乐。", "", "nom", "", "yin1 yue4"},
    {"快", "他跑得很快。", "", "adjectif", "-", "kuai4"},
    {"太", "太好了！", "太好了", "", "", "tai4 hao3 le5"},
    {"最", "我最喜欢夏天。", "", "adverbe", "-", "zui4"},
    {"要", "我要一杯咖啡。", "", "verbe", "-", "yao4"},
    {"别", "别担心。", "", "adverbe", "-", "bie2"},
    {"空", "你明天有空吗？", "有空", "verbe", "-", "you3 kong4"},
    {"时间", "我没有时间。", "", "nom", "", "shi2 jian1"},
    {"银行", "附近有银行吗？", "", "nom", "", "yin2 hang2"},
    {"东西", "我去买东西。", "", "nom", "", "dong1 xi5"},
    {"电脑", "我的电脑坏了。", "", "nom", "", "dian4 nao3"},
    {"女儿", "她的女儿很可爱。", "", "nom", "", "nu:3 er2"},
    {"会", "我会说汉语。", "", "verbe", "-", "hui4"},
    {"便宜", "这件衣服很便宜。", "", "adjectif", "-", "pian2 yi5"},
    {"睡着", "孩子睡着了。", "", "verbe", "-", "shui4 zhao2"},
    {"几", "你几岁了？", "几岁", "", "", "ji3 sui4"},
    {"个", "我有三个朋友。", "", "classificateur", "", "ge4"},
    {"这", "这是我的房间。", "", "pronom", "-", "zhe4"},
    {"那", "那本书很好。", "", "pronom", "-", "na4"},
    {"吧", "我们走吧。", "", "particule", "", "ba5"},
    {"呢", "你在做什么呢？", "", "particule", "", "ne5"},
};
} // namespace

class EverydayChineseTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ExtrasTestEnv> env;

private slots:
    void initTestCase()
    {
        REQUIRE_BUILT_DATA(QStringLiteral("zh-class.tsv"));
        env = std::make_unique<ExtrasTestEnv>();
        const QString missing = BubblePath::install(kData);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        ChineseClassTable::shared().ensureLoaded();
        QVERIFY(ChineseClassTable::shared().size() > 50000);
    }

    // The class in the French interface; detail "-": none, "": not checked,
    // else the detail's beginning; reading "": not checked, else the
    // numbered pinyin the row shows first.
    void classes_data()
    {
        classColumns();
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
        row("比", "他跑得比我快。", "préposition", "-");
        row("给", "他给我打电话。", "préposition", "-");
        row("什么", "你叫什么名字？", "pronom", "-");
        row("谁", "他是谁？", "pronom", "-");
        row("这", "这是我的书。", "pronom", "-");
        row("三", "我有三本书。", "nombre", "-");
        row("猫", "我有一只猫。", "nom", "");
        row("今天", "今天很冷。", "nom", "");
        row("如果", "如果你来，我很高兴。", "conjonction", "-");
        row("高兴", "我很高兴。", "adjectif", "-");
        row("可以", "我可以去吗？", "verbe", "-");
        row("别", "别说话。", "adverbe", "-");
        row("一起", "我们一起去。", "adverbe", "-");
        row("热", "今天很热。", "adjectif", "-");
        row("忙", "我很忙。", "adjectif", "-");
        row("本", "三本书。", "classificateur", "books, periodicals, files");
        row("杯", "一杯水。", "classificateur", "");
        row("位", "这位老师。", "classificateur", "people");
        row("然后", "然后我们走。", "conjonction", "-");
        row("把", "把书给我。", "préposition", "-");
        row("被", "书被他拿走了。", "préposition", "-");
        row("比", "他比我高。", "préposition", "-");
        row("知道", "我知道。", "verbe", "-");
        row("得", "他跑得很快。", "particule", "", "de5");
        row("过", "我去过北京。", "particule", "", "guo5");
        row("着", "他笑着说。", "particule", "", "zhe5");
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
        const auto [shown, first, seen] = restOn(sentence, word);
        QVERIFY2(shown.lang() == u"zh" && shown.headword() == word, qPrintable(seen));
        QVERIFY2(shown.nature == std::optional(nature), qPrintable(seen));
        if (detail == u"-")
            QVERIFY2(!shown.detail, qPrintable(seen));
        else if (!detail.isEmpty())
            QVERIFY2(shown.detail && shown.detail->startsWith(detail), qPrintable(seen));
        if (!reading.isEmpty())
            QVERIFY2(first == reading, qPrintable(seen));
    }

    // The table of everyday sentences (kEveryday).
    void everyday_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("nature");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("reading");
        for (const Everyday &e : kEveryday)
            QTest::addRow("%s in «%s»", e.word, e.sentence)
                << QString::fromUtf8(e.word) << QString::fromUtf8(e.sentence)
                << QString::fromUtf8(*e.shows ? e.shows : e.word) << QString::fromUtf8(e.nature)
                << QString::fromUtf8(e.detail) << QString::fromUtf8(e.reading);
    }
    void everyday()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, shows);
        QFETCH(QString, nature);
        QFETCH(QString, detail);
        QFETCH(QString, reading);
        const auto [shown, first, seen] = restOn(sentence, word);
        // 花 the lexicon has first as the verb "to spend": 这种 before it
        // stays the dictionary's word "this kind of".
        QEXPECT_FAIL("种 in «这种花很好看。»",
                     "a demonstrative and a classifier before a noun the lexicon has as a verb first", Abort);
        QVERIFY2(shown.lang() == u"zh" && shown.headword() == shows, qPrintable(seen));
        if (!nature.isEmpty())
            QVERIFY2(shown.nature == std::optional(nature), qPrintable(seen));
        if (detail == u"-")
            QVERIFY2(!shown.detail, qPrintable(seen));
        else if (!detail.isEmpty())
            QVERIFY2(shown.detail && shown.detail->startsWith(detail), qPrintable(seen));
        QVERIFY2(first == reading, qPrintable(seen));
    }

    // Words of several uses whose neighbours decide: the class shown and
    // the reading the row then shows first (columns as in classes()).
    void neighbours_data()
    {
        classColumns();
        row("对", "你说得对。", "adjectif", "-", "dui4");
        row("对", "你说得很对。", "adjectif", "-", "dui4");
        row("对", "他对我很好。", "préposition", "-");
        row("离", "我家离学校很近。", "préposition", "-", "li2");
        row("离", "这儿离车站不远。", "préposition", "-", "li2");
        row("没", "我没去。", "adverbe", "-", "mei2");
        row("没", "他昨天没来。", "adverbe", "-", "mei2");
        row("没", "我没钱。", "verbe", "-");
        row("往", "一直往东走。", "préposition", "-", "wang3");
        row("往", "一直往東走。", "préposition", "-", "wang3");
        row("往", "往後走。", "préposition", "-", "wang3");
        row("还", "明天我还你钱。", "verbe", "-", "huan2");
        row("还", "他还很小。", "adverbe", "-", "hai2");
        row("还", "我还没吃。", "adverbe", "-", "hai2");
        // What the verb takes and the adverb never does: 给 and the person
        // handed to, 了, the object 把 put before it.
        row("还", "我明天把钱还给你。", "verbe", "-", "huan2");
        row("还", "看完请把杂志还给她。", "verbe", "-", "huan2");
        row("还", "我已经把书还了。", "verbe", "-", "huan2");
        row("还", "他把伞还回去了。", "verbe", "-", "huan2");
        row("还", "你借的钱还了吗？", "verbe", "-", "huan2");
        // 给 with a verb after its person is the adverb's: "also bought me".
        row("还", "他还给我买了一本书。", "adverbe", "-", "hai2");
        row("还", "他还没回来。", "adverbe", "-", "hai2");
        row("还", "我把作业还放在桌子上。", "adverbe", "-", "hai2");
        row("得", "我得走了。", "verbe", "-", "dei3");
        row("得", "我明天得上班。", "verbe", "-", "dei3");
        row("得", "他得了第一名。", "verbe", "-", "de2");
        row("得", "你说得对。", "particule", "", "de5");
        row("得", "他跑得很快。", "particule", "", "de5");
        // After 的, where the noun phrase ends (the sentence's end, a final
        // particle, its predicate): the phrase's head, a noun.
        row("帮助", "谢谢你的帮助。", "nom", "", "bang1 zhu4");
        row("想法", "这只是我的想法。", "nom", "", "xiang3 fa3");
        row("决定", "他的决定是对的。", "nom", "", "jue2 ding4");
        row("回答", "你的回答很好。", "nom", "", "hui2 da2");
        row("计划", "这是他的计划。", "nom", "", "ji4 hua4");
        row("对", "你说的对。", "adjectif", "-", "dui4");
        // … but not a word that modifies the head, nor a verb with no
        // sense of a noun.
        row("新", "这是我的新手机。", "adjectif", "-", "xin1");
        row("是", "他的是借的。", "verbe", "-", "shi4");
        row("有", "我要的有了。", "verbe", "-", "you3");
        // Counted by a numeral or a demonstrative and a classifier: a noun,
        // the classifier shown.
        row("树", "院子里有一棵树。", "nom", "cl. 棵", "shu4");
        row("树", "这棵树很高。", "nom", "cl. 棵", "shu4");
        row("纸", "给我一张纸。", "nom", "cl. 张", "zhi3");
        // … but not what takes an aspect, an object, or describes.
        row("回答", "他一次回答了三个问题。", "verbe", "-", "hui2 da2");
        row("看", "走一步看一步。", "verbe", "-", "kan4");
        row("大", "我想要一个大苹果。", "adjectif", "-", "da4");
        // A verb said again after 一.
        row("问", "我去问一问。", "verbe", "-", "wen4");
        row("想", "让我想一想。", "verbe", "-", "xiang3");
        row("问", "我问他。", "verbe", "-", "wen4");
        // A classifier's reading where a numeral counts.
        row("把", "我买了一把椅子。", "classificateur", "", "ba3");
        row("间", "他家有一间房。", "classificateur", "", "jian1");
        row("间", "这间房很大。", "classificateur", "", "jian1");
    }
    void neighbours()
    {
        classes();
    }

    // A noun counted in its sentence with one of the classifiers its entry
    // lists shows that one, not the dictionary's first; counted with none,
    // the dictionary's (columns as in classes()).
    void classifierOfTheSentence_data()
    {
        classColumns();
        row("狗", "这条狗很聪明。", "nom", "cl. 条");
        row("狗", "我家有一只狗。", "nom", "cl. 只");
        row("房子", "他们买了一套房子。", "nom", "cl. 套");
        row("房子", "这间房子太小了。", "nom", "cl. 间");
        row("房子", "路边有一幢很旧的房子。", "nom", "cl. 幢");
        row("衣服", "她买了三套新衣服。", "nom", "cl. 套");
        row("照片", "墙上挂着一幅照片。", "nom", "cl. 幅");
        row("船", "河上有两艘大船。", "nom", "cl. 艘");
        row("船", "湖上有一只船。", "nom", "cl. 只");
        row("笔", "我借了他一枝笔。", "nom", "cl. 枝");
        row("纸", "桌上放着一沓纸。", "nom", "cl. 沓");
        row("河", "村子前面有一道河。", "nom", "cl. 道");
        row("歌", "她唱了一支歌。", "nom", "cl. 支");
        row("鞋", "我只找到一只鞋。", "nom", "cl. 只");
        row("画", "墙上有一张画。", "nom", "cl. 张");
        row("牛", "农民养了五头牛。", "nom", "cl. 头");
        row("狗", "那條狗很兇。", "nom", "cl. 條");
        row("鱼", "他钓到了一尾鱼。", "nom", "cl. 尾");
        row("书", "我借了一册书。", "nom", "cl. 册");
        // No classifier in the sentence: the dictionary's.
        row("狗", "我喜欢狗。", "nom", "cl. 只");
        row("船", "他的船很大。", "nom", "cl. 条");
        // A classifier the noun's entry does not list is not shown as its.
        row("鞋", "他买了一个鞋柜和一双鞋。", "nom", "cl. 双");
    }
    void classifierOfTheSentence()
    {
        classes();
    }

    // Patterns of the sentence that give a word another class than the one
    // the lexicon lists first (columns as in classes()).
    void sentencePatterns_data()
    {
        classColumns();
        // A verb said again after 一.
        row("等", "请等一等。", "verbe", "-", "deng3");
        row("扇", "天太热了，你扇一扇。", "verbe", "-", "shan1");
        row("点", "你点一点人数。", "verbe", "-");
        row("冰", "把西瓜冰一冰。", "verbe", "-");
        row("夹", "你夹一夹菜。", "verbe", "-");
        row("量", "我量一量你的身高。", "verbe", "-");
        // Between 是 and the 的 that ends the clause: what describes.
        row("直", "这条路是直的。", "adjectif", "-");
        row("空", "这个瓶子是空的。", "adjectif", "-", "kong1");
        row("生", "这块肉是生的。", "adjectif", "-", "sheng1");
        row("破", "这把伞是破的。", "adjectif", "-");
        row("假", "这张钱是假的。", "adjectif", "-", "jia3");
        row("亮", "灯是亮的。", "adjectif", "-");
        row("松", "鞋带是松的。", "adjectif", "-");
        // … but not a verb or a pronoun there, nor a 的 the clause goes on
        // after.
        row("借", "这本书是借的。", "verbe", "-");
        row("我", "这本书是我的。", "pronom", "-");
        // Right after a subject pronoun, before what it takes or an aspect:
        // the verb.
        row("信", "我信你。", "verbe", "-", "xin4");
        row("病", "他病了。", "verbe", "-");
        row("光", "他光着脚。", "verbe", "-");
        row("种", "他们种了很多树。", "verbe", "-", "zhong4");
        row("套", "她套了一件外套。", "verbe", "-");
        row("圈", "我们圈了一块地。", "verbe", "-", "quan1");
        // … but a noun there stays one: what it owns, a place in it.
        row("家", "我们家很大。", "nom");
        row("班", "我们班有三十个人。", "nom");
        row("病", "他的病好了。", "nom");
    }
    void sentencePatterns()
    {
        classes();
    }

    // A rest on any character of a word of an everyday sentence shows that
    // word, as a reader cuts the sentence.
    void wordsSeen_data()
    {
        QTest::addColumn<QString>("line");
        for (const char *line : kWordsSeen)
            QTest::addRow("%s", line) << QString::fromUtf8(line);
    }
    void wordsSeen()
    {
        QFETCH(QString, line);
        const QString sentence = QString(line).remove(u' ');
        // The greeting 明天见 "see you tomorrow" is one word of the
        // dictionary and of the counts alike, which nothing in the sentence
        // contradicts but its subject.
        QEXPECT_FAIL("我们 明天 见 。", "the set greeting stays one word after a subject", Continue);
        QStringList missed;
        for (const auto &[word, at] : seenWords(line))
            missed += missedRests(sentence, word, at);
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral("; "))));
    }

    // How many words of the whole table the rests read as a reader does.
    void wordsSeenAgreement()
    {
        int right = 0, all = 0;
        for (const char *l : kWordsSeen) {
            const QString line = QString::fromUtf8(l);
            const QString sentence = QString(line).remove(u' ');
            for (const auto &[word, at] : seenWords(line)) {
                ++all;
                right += missedRests(sentence, word, at).isEmpty() ? 1 : 0;
            }
        }
        qInfo("%d of %d words read as a reader cuts them (%.1f %%)", right, all, 100.0 * right / all);
        QVERIFY2(right * 100 >= all * 97, qPrintable(QStringLiteral("%1 of %2").arg(right).arg(all)));
    }

    // The words of a phrase that the dictionary also lists as one word
    // (一块, 把门, 再说, 往前, 这种): each shows its own class.
    void phrases_data()
    {
        classColumns();
        row("块", "我吃了一块蛋糕。", "classificateur", "", "kuai4");
        row("蛋糕", "我吃了一块蛋糕。", "nom", "");
        row("一", "我吃了一块蛋糕。", "nombre", "-");
        row("再", "请再说一遍。", "adverbe", "-");
        row("说", "请再说一遍。", "verbe", "-");
        row("把", "请把门关上。", "préposition", "-");
        row("门", "请把门关上。", "nom", "");
        row("往", "往前走。", "préposition", "-");
        row("种", "这种水果很好吃。", "classificateur", "");
        row("这", "这种水果很好吃。", "pronom", "-");
        row("本", "这本书很有意思。", "classificateur", "books, periodicals, files");
        row("张", "我要一张票。", "classificateur", "");
        row("杯", "我想买一杯咖啡。", "classificateur", "");
        row("被", "他被老师批评了。", "préposition", "-");
        row("把", "请把窗户打开。", "préposition", "-");
        row("件", "那件衣服太贵了。", "classificateur", "events, things, clothes");
        row("买", "我去商店买东西。", "verbe", "-");
        // Words of their own stay whole.
        row("一些", "我买了一些水果。", "nombre", "-");
        row("一下", "请等一下。", "nombre", "-");
        row("这个", "这个多少钱？", "pronom", "-");
        row("一起", "我们一起去吃饭吧。", "adverbe", "-");
    }
    void phrases()
    {
        classes();
    }

    // A compact row in a French interface, the French-Chinese dictionary
    // holding nothing for the word: each reading shows senses of its own,
    // not the character's one gloss repeated.
    void compactReadings_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        const char *rows[][2] = {
            {"行", "他在这一行工作了十年。"}, {"长", "这条路很长。"}, {"还", "我还没吃。"},
            {"得", "我得走了。"},            {"只", "他只喝水。"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[0], r[1]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
    }
    void compactReadings()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.headword() == word, qPrintable(shown.describe()));
        const QList<CleanEntry> readings = WordRowLogic::readings(shown.result->entries, true);
        QVERIFY2(readings.size() > 1, qPrintable(shown.describe()));
        const QList<QStringList> lists = WordRowLogic::senseLists(word, readings, true, nullptr, QStringLiteral("fr"),
                                                                  WordRowLogic::FrenchSource::shared());
        for (qsizetype i = 0; i < lists.size(); ++i)
            for (qsizetype j = i + 1; j < lists.size(); ++j)
                QVERIFY2(lists.at(i) != lists.at(j), qPrintable(QStringLiteral("%1 %2 and %3 %4: %5")
                                                                    .arg(readings.at(i).pinyin, lists.at(i).join(u','),
                                                                         readings.at(j).pinyin, lists.at(j).join(u','),
                                                                         word)));
    }

    // The reading the row shows first where neither a chosen translation
    // nor the sentence decides: the commonest, unless the word's class or
    // the word it stands in says otherwise.
    void readings_data()
    {
        readingColumns();
        const auto add = readingRow;
        // The dictionary lists a rare reading of these first.
        add("说", "他说中文。", "shuo1");
        add("听", "我听音乐。", "ting1");
        add("要", "我要喝水。", "yao4");
        add("离", "离这儿很远。", "li2");
        add("还", "我还没吃。", "hai2");
        add("都", "我们都去。", "dou1");
        add("得", "他跑得快。", "de5");
        add("了", "我吃了。", "le5");
        add("着", "门开着。", "zhe5");
        add("长", "这条路很长。", "chang2");
        add("长大", "孩子长大了。", "zhang3 da4");
        add("好", "你好吗？", "hao3");
        add("行", "这样行吗？", "xing2");
        add("银行", "我去银行。", "yin2 hang2");
        add("便宜", "这个很便宜。", "pian2 yi5");
        add("觉得", "我觉得很好。", "jue2 de5");
        add("睡觉", "我要睡觉。", "shui4 jiao4");
        add("重", "这个箱子很重。", "zhong4");
        add("为什么", "你为什么不去？", "wei4 shen2 me5");
        add("和", "我和你去。", "he2");
        // A classifier after a numeral: the reading that counts.
        add("行", "他在这一行工作了十年。", "hang2");
        add("行", "黑板上写了两行字。", "hang2");
        // Counted with no classifier: the reading of the thing counted.
        add("觉", "我睡了一觉。", "jiao4");
        add("觉", "下午我想睡一觉。", "jiao4");
        // The class still decides.
        add("吗", "你去吗？", "ma5");
        add("只", "我有一只猫。", "zhi1");
        add("只", "他只喝水。", "zhi3");
        // The reading the sentence asks for: a verb with its object, an
        // adjective a degree grades.
        add("教", "谁教你的？", "jiao1");
        add("教", "老师教我们汉语。", "jiao1");
        add("少", "钱太少了。", "shao3");
        add("少", "今天的人很少。", "shao3");
        add("数", "我数了三遍。", "shu3");
        add("教室", "我们在教室上课。", "jiao4 shi4");
        add("少年", "他是一个少年。", "shao4 nian2");
    }
    void readings()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, reading);
        const auto [shown, first, seen] = restOn(sentence, word);
        QVERIFY2(shown.lang() == u"zh" && shown.headword() == word, qPrintable(seen));
        QCOMPARE(first, reading);
    }

    // The bubble's translation lines, the French one ("Ici") and the
    // English one, with neither a translation server nor an AI: the glosses
    // of the reading the row shows first, never another reading's, since
    // the line is what keeping the word stores as its translation.
    void linesOfTheReadingShown_data()
    {
        readingColumns();
        const auto add = readingRow;
        add("长", "我的头发很长。", "chang2");
        add("长", "这条河很长。", "chang2");
        add("行", "这里有一行字。", "hang2");
        add("行", "请写三行。", "hang2");
        add("还", "明天我要还书。", "huan2");
        add("还", "你什么时候还我钱？", "huan2");
        add("得", "我得走了。", "dei3");
        add("重", "这个箱子很重。", "zhong4");
        add("少", "今天的人很少。", "shao3");
        // The commonest reading, where nothing chooses another.
        add("还", "我还没吃。", "hai2");
        add("还", "天还很冷。", "hai2");
        add("还", "我还有一个问题。", "hai2");
        add("还是", "他还是个孩子。", "hai2 shi5");
        add("行", "这样行吗？", "xing2");
        // The verb the structure gives: its translations, not "still".
        add("还", "我明天把钱还给你。", "huan2");
        add("还", "我已经把书还了。", "huan2");
    }
    void linesOfTheReadingShown()
    {
        // The row shows the reading named first.
        readings();
        if (QTest::currentTestFailed())
            return;
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        const auto [shown, first, seen] = restOn(sentence, word);
        const EntryList &entries = shown.result->entries;
        const auto model = presentedModel(shown);
        const std::optional<QString> asked = WordRowLogic::firstReading(word, entries, model.get());
        QVERIFY2(asked == std::optional(first), qPrintable(seen));
        const std::optional<ShownEntry::Shown> senses = ShownEntry::of(word, entries, asked);
        QVERIFY(senses);
        const QList<TranslationModel::Item> lines = settledLines(model, word, sentence, asked);
        QCOMPARE(lines.size(), 2);
        const QString glosses = senses->glosses.join(QStringLiteral(" ; "));
        for (const TranslationModel::Item &item : lines) {
            TranslationModel::Item plain = item;
            plain.candidates = {};
            for (const QString &c : item.candidates)
                plain.candidates << EnglishFallback::unmarked(c);
            const std::optional<QString> key = SenseMatching::glossKey(plain);
            QVERIFY2(key && SenseMatching::matches(glosses, *key),
                     qPrintable(item.id + QStringLiteral(": ") + item.text + QStringLiteral(" ∉ ") + *asked
                                + QStringLiteral(" ") + glosses));
        }
    }

    // Counted after a numeral or a demonstrative, a word's classifier sense
    // comes first wherever the bubble gives its meaning: the first chip of
    // the French ("Ici") and English lines, the row's first sense and the
    // definition keeping the word stores; elsewhere the same character
    // keeps its own first sense.
    void classifierSenseWhereTheWordCounts_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("first"); // the line's first chip
        const auto add = [](const char *word, const char *sentence, const char *first) {
            QTest::addRow("%s in «%s»", word, sentence)
                << QString::fromUtf8(word) << QString::fromUtf8(sentence) << QString::fromUtf8(first);
        };
        add("匹", "一匹马在跑。", "classifier for horses");
        add("头", "农场里有一头牛。", "classifier for pigs or livestock");
        add("张", "请给我一张纸。", "classifier for flat objects");
        add("条", "这条路很长。", "classifier for long thin things");
        add("口", "我家有三口人。", "classifier for things with mouths");
        add("本", "我买了两本书。", "classifier for books");
        add("座", "那座山很高。", "classifier for large immovable objects such as buildings");
        add("封", "我写了一封信。", "classifier for sealed objects");
        add("棵", "院子里有五棵树。", "classifier for trees");
        add("行", "这里有一行字。", "classifier for rows or lines");
        add("行", "请写三行。", "classifier for rows or lines");
        add("张", "我买了2张票。", "classifier for flat objects");
        add("张", "每张桌子都很新。", "classifier for flat objects");
        add("口", "你家有几口人？", "classifier for things with mouths");
        // Not counting: the character's own first sense.
        add("头", "我的头很疼。", "head");
        add("把", "请把门关上。", "to hold");
        add("口", "他的口很大。", "mouth");
        add("本", "这是日本的。", "");
    }
    void classifierSenseWhereTheWordCounts()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, first);
        const auto [shown, reading, seen] = restOn(sentence, word);
        if (first.isEmpty()) { // the rest reads a longer word
            QVERIFY2(shown.headword() != word, qPrintable(seen));
            return;
        }
        QVERIFY2(shown.lang() == u"zh" && shown.headword() == word, qPrintable(seen));
        const EntryList &entries = shown.result->entries;
        const auto model = presentedModel(shown);
        const std::optional<QString> asked = WordRowLogic::firstReading(word, entries, model.get());
        // What keeping the word stores, as the presenter takes it.
        const std::optional<ShownEntry::Shown> kept = ShownEntry::inSentence(word, entries, asked, model->context);
        QVERIFY(kept);
        QVERIFY2(ShownEntry::keptDefinition(*kept).startsWith(first), qPrintable(kept->glosses.join(u'|')));
        // The row's first sense of the reading it shows first.
        const WordRowLogic::Shown row = WordRowLogic::shown(word, entries, false, model.get());
        QVERIFY(!row.order.isEmpty());
        QVERIFY2(row.senseLists.at(row.order.first()).value(0).startsWith(first),
                 qPrintable(row.senseLists.at(row.order.first()).join(u'|')));
        const QList<TranslationModel::Item> lines = settledLines(model, word, sentence, asked);
        QCOMPARE(lines.size(), 2);
        for (const TranslationModel::Item &item : lines)
            QVERIFY2(EnglishFallback::unmarked(item.candidates.value(0)) == first,
                     qPrintable(item.id + QStringLiteral(": ") + item.text + QStringLiteral(" · ") + seen));
    }
};

QTEST_GUILESS_MAIN(EverydayChineseTest)
#include "tst_everydaychinese.moc"
