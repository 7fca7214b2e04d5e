// The quiz's Chinese questions on the data scripts/build-data.sh builds
// (data/generated), through the very builders a series calls: a word is
// asked with the reading it was kept for, and the options beside it are
// everyday words glossed as the bubble glosses them.

#include "builtdata.h"
#include "cedict.h"
#include "cedictclean.h"
#include "hanzidata.h"
#include "pinyin.h"
#include "quizengine.h"
#include "quizgloss.h"
#include "quiztables.h"
#include "refdate.h"
#include "savedword.h"
#include "shownentry.h"
#include "testplatform.h"

#include <QtTest>

namespace {

SavedWord kept(const QString &word, const QString &pinyin, const QString &definition, const QString &context)
{
    SavedWord w = SavedWord::make(word, QStringLiteral("zh"), definition, context, pinyin);
    w.date = RefDate::now() - 3 * 86400.0;
    return w;
}

const QuizOption *answer(const QuizQuestion &q)
{
    return q.correct >= 0 && q.correct < q.options.size() ? &q.options.at(q.correct) : nullptr;
}

QString seen(const QuizQuestion &q)
{
    QStringList options;
    for (const QuizOption &o : q.options)
        options << o.text + u' ' + o.pinyin + QStringLiteral(" · ") + o.meaning;
    return options.join(QStringLiteral(" | "));
}

} // namespace

class EverydayQuizTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;
    CEDict dict;
    std::shared_ptr<const QuizTables> tables;

    QuizSources sources(const QList<SavedWord> &words, QuizRandom &random) const
    {
        QuizSources s;
        s.words = words;
        s.dict = &dict;
        s.random = &random;
        s.now = RefDate::now();
        s.isLearned = [](const QString &code) { return code == u"zh"; };
        s.lookAlikes = [](const QString &c, int limit) { return HanziData::shared().lookAlikes(c, limit); };
        return s;
    }

private slots:
    void initTestCase()
    {
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"), QStringLiteral("unihan.tsv"), QStringLiteral("wordfreq.tsv"),
                           QStringLiteral("hanzi.tsv"));
        platform.install();
        qputenv("ORLYN_DATA_DIR", BuiltData::folder().toUtf8());
        dict.load(BuiltData::path(QStringLiteral("cedict.txt")), BuiltData::path(QStringLiteral("unihan.tsv")),
                  BuiltData::path(QStringLiteral("wordfreq.tsv")));
        QVERIFY(dict.loaded());
        tables = QuizTables::of(dict);
        QVERIFY(tables);
    }

    // A word of several readings kept for one that is not its commonest:
    // the sound question asks that reading, glossed by its own senses.
    void keptReadingIsAsked_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("gloss"); // the beginning of the answer's gloss
        QTest::addRow("大夫 the official") << "大夫" << "dà fū" << "他是古代的大夫。" << "senior official";
        QTest::addRow("大夫 the doctor") << "大夫" << "dài fu" << "我去看大夫。" << "doctor";
        QTest::addRow("便宜 convenient") << "便宜" << "biàn yí" << "这样很便宜行事。" << "convenient";
        QTest::addRow("地道 tunnel") << "地道" << "dì dào" << "他们挖了一条地道。" << "tunnel";
        QTest::addRow("地道 authentic") << "地道" << "dì dao" << "这是地道的北京菜。" << "authentic";
    }
    void keptReadingIsAsked()
    {
        QFETCH(QString, word);
        QFETCH(QString, pinyin);
        QFETCH(QString, context);
        QFETCH(QString, gloss);
        const SavedWord w = kept(word, pinyin, QString(), context);
        QuizRandom random(7);
        QSet<QString> used;
        const std::optional<QuizQuestion> q =
            QuizEngine::wordSoundQuestion(w, *tables, used, false, sources({w}, random));
        QVERIFY(q);
        const QuizOption *right = answer(*q);
        QVERIFY2(right, qPrintable(seen(*q)));
        QCOMPARE(right->text, word);
        QCOMPARE(right->pinyin, pinyin);
        QVERIFY2(right->meaning.startsWith(gloss), qPrintable(seen(*q)));
    }

    // A character kept for one of its readings: its sound question hears
    // that reading, not the commonest.
    void keptCharacterReadingIsHeard_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("context");
        QTest::addRow("还 huán") << "还" << "huán" << "明天我要还书。";
        QTest::addRow("长 zhǎng") << "长" << "zhǎng" << "孩子长得很快。";
        QTest::addRow("重 chóng") << "重" << "chóng" << "请重写一遍。";
        QTest::addRow("好 hào") << "好" << "hào" << "他很好学。";
    }
    void keptCharacterReadingIsHeard()
    {
        QFETCH(QString, word);
        QFETCH(QString, pinyin);
        QFETCH(QString, context);
        const SavedWord w = kept(word, pinyin, QString(), context);
        QuizRandom random(3);
        QSet<QString> avoid;
        const std::optional<QuizQuestion> q = QuizEngine::soundQuestion(w, *tables, avoid, sources({w}, random));
        QVERIFY(q);
        const QuizOption *right = answer(*q);
        QVERIFY2(right, qPrintable(seen(*q)));
        QCOMPARE(right->text, word);
        QCOMPARE(right->pinyin, pinyin);
    }

    // A kept character's sound question, over many draws: every character
    // offered beside it is one that the Chinese fonts draw (in the unified
    // block) and that words of the built dictionary are made of,
    // never a rare one of the extension blocks; and the word shown with
    // each option reads its character as the option does (还 asked as hái:
    // no 生还 beside it).
    void characterSoundOptionsAreEverydayAndTheirWordsReadThem_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("context");
        QTest::addRow("听 tīng") << "听" << "tīng" << "我喜欢听音乐。";
        QTest::addRow("还 hái") << "还" << "hái" << "他还没来。";
        QTest::addRow("还 huán") << "还" << "huán" << "明天我要还书。";
        QTest::addRow("觉 jiào") << "觉" << "jiào" << "我想睡觉。";
        QTest::addRow("觉 jué") << "觉" << "jué" << "我觉得很冷。";
        QTest::addRow("长 cháng") << "长" << "cháng" << "这条河很长。";
        QTest::addRow("行 háng") << "行" << "háng" << "他在银行工作。";
        QTest::addRow("看 kàn") << "看" << "kàn" << "我在看书。";
        QTest::addRow("睡 shuì") << "睡" << "shuì" << "猫在睡觉。";
        QTest::addRow("书 shū") << "书" << "shū" << "这本书很好。";
        QTest::addRow("吃 chī") << "吃" << "chī" << "我们去吃饭。";
        QTest::addRow("水 shuǐ") << "水" << "shuǐ" << "我想喝水。";
    }
    void characterSoundOptionsAreEverydayAndTheirWordsReadThem()
    {
        QFETCH(QString, word);
        QFETCH(QString, pinyin);
        QFETCH(QString, context);
        const SavedWord w = kept(word, pinyin, QString(), context);
        int asked = 0;
        QStringList wrong;
        for (int seed = 1; seed <= 12; ++seed) {
            QuizRandom random(seed);
            QSet<QString> avoid;
            const std::optional<QuizQuestion> q = QuizEngine::soundQuestion(w, *tables, avoid, sources({w}, random));
            if (!q)
                continue;
            ++asked;
            for (const QuizOption &o : q->options) {
                const QList<uint> points = o.text.toUcs4();
                const bool drawn = points.size() == 1 && points.first() >= 0x4E00 && points.first() <= 0x9FFF;
                if (o.text != word && (!drawn || tables->count(o.text) == 0))
                    wrong << QStringLiteral("rare: ") + o.text;
                if (o.hint.isEmpty())
                    continue;
                // The reading the hint word's bubble shows, at the option's
                // character.
                const qsizetype at = o.hint.indexOf(o.text);
                const std::optional<ShownEntry::Shown> shown = ShownEntry::of(o.hint, dict.lookup(o.hint));
                const QStringList syllables =
                    shown ? shown->entry.pinyin.split(u' ', Qt::SkipEmptyParts) : QStringList();
                const bool reads = at >= 0 && at < syllables.size() && Pinyin::marked(syllables.at(at)) == o.pinyin;
                if (!reads)
                    wrong << o.text + u' ' + o.pinyin + QStringLiteral(" beside ") + o.hint + u' '
                                 + syllables.join(u' ');
            }
        }
        QVERIFY2(asked > 0, qPrintable(word));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The words heard beside a kept one, over many kept words: everyday
    // words whose gloss is a meaning of their own, cleaned as the bubble's.
    void soundOptionsAreEverydayWords()
    {
        const QStringList words{"学校", "老师", "朋友", "电话", "时间", "商店", "医生", "水果", "天气", "问题",
                                "工作", "衣服", "晚上", "东西", "意思", "手机", "火车", "飞机", "图书馆", "生日"};
        int asked = 0;
        QStringList wrong;
        for (const QString &word : words) {
            const EntryList entries = dict.lookup(word);
            QVERIFY2(!entries.isEmpty(), qPrintable(word));
            const SavedWord w = kept(word, Pinyin::marked(entries.first().pinyin), QString(), QString());
            QuizRandom random(11);
            QSet<QString> used;
            const std::optional<QuizQuestion> q =
                QuizEngine::wordSoundQuestion(w, *tables, used, false, sources({w}, random));
            if (!q)
                continue;
            ++asked;
            for (const QuizOption &o : q->options) {
                if (o.text == word)
                    continue;
                // A domain's note ("(geology) igneous") is a meaning; a
                // region's, an old use's or a pointer is none to learn.
                static const QStringList unusual{"(Cant.)", "(HK)", "(Tw)", "(dialect)", "(archaic)", "(old)",
                                                 "(literary)", "abbr. for", "see ", "variant of"};
                const bool raw = o.meaning.isEmpty() || CEDictClean::isPointer(o.meaning)
                                 || o.meaning.contains(u'[') || o.meaning.contains(u'|')
                                 || std::any_of(unusual.cbegin(), unusual.cend(),
                                                [&o](const QString &u) { return o.meaning.startsWith(u); });
                if (raw || o.meaning != QuizGloss::everydayGloss(o.text, dict))
                    wrong << word + QStringLiteral(": ") + o.text + QStringLiteral(" · ") + o.meaning;
            }
        }
        QVERIFY2(asked >= 10, qPrintable(QString::number(asked)));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // A kept character's meaning question: the characters offered beside it
    // are ones that words are made of, even where characters no word holds
    // look most like it.
    void meaningOptionsAreEverydayCharacters()
    {
        const QStringList characters{"水", "火", "木", "土", "日", "月", "手", "口", "心", "马",
                                     "鱼", "鸟", "米", "石", "田", "目", "耳", "虫", "羊", "牛"};
        QList<SavedWord> words;
        for (const QString &c : characters) {
            const EntryList entries = dict.lookup(c);
            QVERIFY2(!entries.isEmpty(), qPrintable(c));
            words << kept(c, Pinyin::marked(entries.first().pinyin), entries.first().defs.value(0), QString());
        }
        int asked = 0;
        QStringList rare;
        for (const SavedWord &w : words) {
            QuizRandom random(5);
            QSet<QString> used;
            const std::optional<QuizQuestion> q = QuizEngine::meaningQuestion(w, *tables, used, sources(words, random));
            if (!q)
                continue;
            ++asked;
            for (const QuizOption &o : q->options)
                if (tables->count(o.text) == 0)
                    rare << w.word + QStringLiteral(": ") + o.text + u' ' + QString::number(tables->count(o.text));
        }
        QVERIFY2(asked >= 10, qPrintable(QString::number(asked)));
        QVERIFY2(rare.isEmpty(), qPrintable(rare.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(EverydayQuizTest)
#include "tst_everydayquiz.moc"
