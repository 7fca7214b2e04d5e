// The rules that cut a two-character word its neighbours read as a phrase,
// on small runs whose words, classes and scores the rows give.

#include "chinesesplitrules.h"

#include <QHash>
#include <QtTest>

namespace {

// A run cut in words by spaces ("我 吃 了 一块 蛋糕"): the split the rules
// get, and the text without spaces.
struct Run
{
    QString text;
    CEDict::Segmentation split;
};
Run runOf(const QString &cut)
{
    Run r;
    for (const QString &w : cut.split(u' ', Qt::SkipEmptyParts)) {
        r.split.append({int(r.text.size()), int(w.size())});
        r.text += w;
    }
    return r;
}

QString cutOf(const QString &text, const CEDict::Segmentation &split)
{
    QStringList words;
    for (const CEDict::Segment &s : split)
        words << text.mid(s.start, s.length);
    return words.join(u' ');
}

// The classes of the words the rows use, in the tagged lexicon's letters.
const QHash<QString, QString> &classes()
{
    static const QHash<QString, QString> table{
        {"一", "m"},    {"块", "-q"},   {"一块", "m"}, {"蛋糕", "n"}, {"这", "r"},    {"种", "-q"},
        {"这种", "r"},  {"水果", "n"},  {"把", "pq"},  {"门", "nq"},  {"把门", "nv"}, {"关上", "nv"},
        {"往", "p"},    {"前", "n"},    {"往前", "n"}, {"走", "v"},   {"再", "d"},    {"说", "v"},
        {"再说", "c"},  {"一遍", "m"},  {"遍", "v"},   {"一些", "m"}, {"些", "q"},    {"去", "v"},
        {"再见", "v"},  {"见", "v"},   {"请", "v"},    {"了", "u"},   {"我", "r"},   {"吃", "v"},    {"天", "q"},
        {"每", "r"},    {"每天", "r"},  {"早上", "n"},  {"他", "r"},    {"被", "pv"},  {"狗", "n"},   {"被狗", "n"},
        {"咬", "v"},    {"被子", "n"},  {"子", "n"},    {"叠", "v"},    {"我们", "r"}, {"坐", "v"},   {"吧", "y"},
    };
    return table;
}

// Log-probabilities: a word of its own (一些) far likelier than its parts
// together, a phrase (一块) about as likely.
const QHash<QString, double> &scores()
{
    static const QHash<QString, double> table{
        {"一", -4.6},  {"块", -8.8},    {"一块", -13.2}, {"种", -6.8},  {"这", -5.9}, {"这种", -17.0},
        {"些", -8.8},  {"一些", -9.8},  {"遍", -9.5},    {"一遍", -13.8}, {"天", -6.1}, {"每", -7.5},
        {"每天", -9.0},
    };
    return table;
}

ChineseSplitRules::Run rulesOver(const QString &text)
{
    ChineseSplitRules::Run run;
    run.text = [text](int start, int length) { return text.mid(start, length); };
    run.score = [text](int start, int length) -> std::optional<double> {
        return scores().value(text.mid(start, length), -12.0);
    };
    run.countedScore = [text](int start, int length) { return scores().value(text.mid(start, length), -18.0); };
    // 块, 种 and 遍 count things in the dictionary's glosses; 天 "day" does not.
    run.classifier = [text](int at) { return QStringView(u"块种遍些").contains(text.at(at)); };
    run.classes = [](QStringView word) -> std::optional<QString> {
        const auto it = classes().constFind(word.toString());
        return it == classes().cend() ? std::nullopt : std::optional(*it);
    };
    return run;
}

} // namespace

class ChineseSplitRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void apply_data()
    {
        QTest::addColumn<QString>("split");
        QTest::addColumn<QString>("read");
        const auto add = [](const char *name, const char *split, const char *read) {
            QTest::addRow("%s", name) << QString::fromUtf8(split) << QString::fromUtf8(read);
        };
        add("numeral and classifier before a noun", "我 吃 了 一块 蛋糕", "我 吃 了 一 块 蛋糕");
        add("demonstrative and classifier before a noun", "这种 水果", "这 种 水果");
        add("a verb's count at the clause's end", "请 再说 一遍", "请 再 说 一 遍");
        add("coverb and its object before the verb", "请 把门 关上", "请 把 门 关上");
        add("passive coverb after its subject, the doer, the verb", "他 被狗 咬 了", "他 被 狗 咬 了");
        add("a noun of the passive coverb's character after 把", "我 把 被子 叠 了", "我 把 被子 叠 了");
        add("a noun of the passive coverb's character at the start", "被子 叠 了", "被子 叠 了");
        add("a numeral's word after a verb before more of the clause", "我们 坐 一块 吧", "我们 坐 一块 吧");
        add("towards a direction before the verb", "往前 走", "往 前 走");
        add("a word of its own before a noun", "一些 水果", "一些 水果");
        add("a time word is no classifier", "每天 早上", "每天 早上");
        add("the phrase's word before no noun", "我 一块 去", "我 一块 去");
        add("the coverb's word before no verb", "把门", "把门");
        add("an adverb and a verb that are a verb", "再见 了", "再见 了");
        add("an adverb and a verb at the end", "以后 再说", "以后 再说");
    }
    void apply()
    {
        QFETCH(QString, split);
        const Run run = runOf(split);
        QTEST(cutOf(run.text, ChineseSplitRules::apply(run.split, rulesOver(run.text))), "read");
    }

    // Without the words' classes the rules change nothing.
    void withoutClasses()
    {
        const Run run = runOf(QStringLiteral("我 吃 了 一块 蛋糕"));
        ChineseSplitRules::Run rules = rulesOver(run.text);
        rules.classes = nullptr;
        QCOMPARE(ChineseSplitRules::apply(run.split, rules), run.split);
    }
};

QTEST_GUILESS_MAIN(ChineseSplitRulesTest)
#include "tst_chinesesplitrules.moc"
