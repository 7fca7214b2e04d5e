#include "ai/aitestenv.h"
#include "builtdata.h"
#include "cedict.h"
#include "glosstranslation.h"
#include "heldport.h"
#include "recordingrows.h"
#include "translator.h"

#include <QFile>
#include <QSet>
#include <QTest>

// An English word's Chinese row in the bubble, on the data the build makes,
// through the call the bubble makes, with no translation server and no AI:
// the dictionaries' answer alone.
class GlossTranslationBuiltDataTest : public QObject
{
    Q_OBJECT

    AITestEnv env;
    CEDict dict;
    QSet<QChar> used; // the characters of the words the counts know

    // The row's chips once the lookup has ended: "…", the list's glosses,
    // then the last stage's.
    CandidateModel::Line chipsOf(const QString &word, const QString &target)
    {
        RecordingRows rows;
        translateWithSystem(word, QStringLiteral("en"), word, [&rows] { return &rows; }, QStringList{target}, dict);
        if (!QTest::qWaitFor([&] { return rows.shown.value(target).size() >= 3; }, 20000))
            qWarning() << "the row showed only" << rows.shown.value(target);
        return rows.line(target).value_or(CandidateModel::Line{});
    }

    bool rare(const QString &text) const
    {
        for (const uint code : text.toUcs4()) {
            const bool extension = (code >= 0x3400 && code <= 0x4DBF) || (code >= 0xF900 && code <= 0xFAFF)
                                   || code >= 0x20000;
            if (extension || (code >= 0x4E00 && code <= 0x9FFF && !used.contains(QChar(char16_t(code)))))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        REQUIRE_BUILT_DATA("cedict.txt", "unihan.tsv", "wordfreq.tsv", "en-zh.tsv");
        qputenv("ORLYN_DATA_DIR", QByteArray(ORLYN_BUILT_DATA));
        dict.load(BuiltData::path("cedict.txt"), BuiltData::path("unihan.tsv"), BuiltData::path("wordfreq.tsv"));
        QVERIFY(dict.loaded());
        QFile counts(BuiltData::path("wordfreq.tsv"));
        QVERIFY(counts.open(QIODevice::ReadOnly));
        while (!counts.atEnd()) {
            const QList<QByteArray> cells = counts.readLine().trimmed().split('\t');
            if (cells.size() == 2 && cells[1].toLongLong() > 0)
                for (const QChar c : QString::fromUtf8(cells[0]))
                    used.insert(c);
        }
        env.install();
        env.reset();
        // Nothing listens there: every server request fails at once.
        env.platform.defaults->setString(Translator::kServerKey, HeldPort::refusing().base());
    }

    void everydayWordFirst_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("first");
        const QList<std::pair<const char *, const char *>> table{
            {"school", "学校"},  {"city", "城市"},     {"teacher", "老师"}, {"music", "音乐"},  {"eat", "吃"},
            {"dog", "狗"},       {"rain", "雨"},       {"water", "水"},     {"apple", "苹果"},  {"tea", "茶"},
            {"cat", "猫"},       {"hospital", "医院"}, {"airport", "机场"}, {"bread", "面包"},  {"breakfast", "早餐"},
            {"today", "今天"},   {"tomorrow", "明天"}, {"student", "学生"}, {"doctor", "医生"}, {"child", "孩子"},
            {"run", "跑"},       {"drink", "喝"},      {"buy", "买"},       {"sell", "卖"},     {"write", "写"},
            {"kitchen", "厨房"}, {"evening", "晚上"},  {"shirt", "衬衫"},   {"price", "价格"},  {"computer", "电脑"},
            {"morning", "上午"}, {"friend", "朋友"},   {"walk", "走"},
        };
        for (const auto &[word, first] : table)
            QTest::newRow(word) << QString::fromUtf8(word) << QString::fromUtf8(first);
    }
    void everydayWordFirst()
    {
        QFETCH(QString, word);
        QFETCH(QString, first);
        const CandidateModel::Line chips = chipsOf(word, QStringLiteral("zh-Hans"));
        QVERIFY2(!chips.candidates.isEmpty(), qPrintable(word));
        QCOMPARE(chips.candidates.first(), first);
        for (const QString &chip : chips.candidates + chips.more)
            QVERIFY2(!rare(chip), qPrintable(word + QStringLiteral(": ") + chip));
    }

    // Nouns the dictionary glosses only under a fuller word of the same
    // sense (电话 "telephone", 数学 "mathematics"): their everyday word
    // first, never a verb's (phone: 致电 "to call").
    void nounsOfAFullerWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("first");
        const QList<std::pair<const char *, const char *>> table{
            {"phone", "电话"}, {"math", "数学"}, {"lab", "实验室"}, {"rhino", "犀牛"}, {"champ", "冠军"},
            {"passerby", "路人"},
        };
        for (const auto &[word, first] : table)
            QTest::newRow(word) << QString::fromUtf8(word) << QString::fromUtf8(first);
    }
    void nounsOfAFullerWord() { everydayWordFirst(); }

    // A reader of traditional characters gets the same words in them.
    void traditionalRow()
    {
        const CandidateModel::Line chips = chipsOf(QStringLiteral("school"), QStringLiteral("zh-Hant"));
        QVERIFY(!chips.candidates.isEmpty());
        QCOMPARE(chips.candidates.first(), QStringLiteral("學校"));
        for (const QString &chip : chips.candidates)
            QCOMPARE(dict.convertScript(chip, CEDict::Script::Traditional), chip);
    }
};

QTEST_GUILESS_MAIN(GlossTranslationBuiltDataTest)
#include "tst_glosstranslationbuiltdata.moc"
