#include "ai/aitestenv.h"
#include "cedict.h"
#include "fakelibretranslate.h"
#include "glossprompt.h"
#include "glosstranslation.h"
#include "recordingrows.h"
#include "translationrows.h"
#include "translator.h"

#include <QTest>

namespace {

// Sentence translations of the French sample.
QString translate(const FakeLibreTranslate::Request &r)
{
    static const QHash<QString, QString> en{{"manger", "eat"},
                                            {"Il veut manger une pomme.", "He wants to eat an apple."},
                                            {"Il veut XYZ une pomme.", "He wants XYZ an apple."}};
    static const QHash<QString, QString> zh{{"manger", "吃"},
                                            {"Il veut manger une pomme.", "他想吃一个苹果。"},
                                            {"Il veut XYZ une pomme.", "他想XYZ一个苹果。"}};
    const QHash<QString, QString> &table = r.target == QLatin1String("en") ? en : zh;
    return table.value(r.text, r.target + ':' + r.text);
}

const QString kSentence = QStringLiteral("Il veut manger une pomme.");

} // namespace

class GlossTranslationTest : public QObject
{
    Q_OBJECT

    AITestEnv env;
    FakeLibreTranslate server;
    CEDict dict;
    RecordingRows rows;

    std::function<TranslationRows *()> model()
    {
        return [this] { return &rows; };
    }
    int aiRequests() const { return env.server.requestsTo("/ds/chat/completions").size(); }
    bool settled(const QStringList &ids, int aiWanted) const
    {
        if (aiRequests() < aiWanted)
            return false;
        for (const QString &id : ids)
            if (rows.shown.value(id).size() < 2 || rows.text(id) == QStringLiteral("…"))
                return false;
        return true;
    }

private slots:
    void initTestCase()
    {
        qputenv("ORLYN_DATA_DIR", QByteArray(ORLYN_TEST_DATA "/translation/data"));
        dict.load(QStringLiteral(ORLYN_TEST_DATA "/translation/cedict-gloss.txt"), QString());
        env.install();
        server.translation = translate;
    }
    void init()
    {
        env.reset({{"aiProvider", 3}});
        env.secrets->set("deepseek", "k");
        env.server.reply("/ds/chat/completions", 200, chatReply("1) devour | 2) consume"));
        env.platform.defaults->setString(Translator::kServerKey, server.base());
        GlossPrompt::Cache::shared().clear();
        rows = RecordingRows();
    }

    // "…", then the dictionary glosses, then the merged server results,
    // then the AI's choice, for an English and a Chinese row.
    void stages()
    {
        translateWithSystem("manger", "fr", kSentence, model(), QStringList{"en", "zh-Hans"}, dict);
        QCOMPARE(rows.labels.value("en"), QStringLiteral("Anglais"));
        QTRY_VERIFY_WITH_TIMEOUT(rows.shown.value("en").size() == 4 && rows.shown.value("zh-Hans").size() == 4, 30000);
        QCOMPARE(rows.shown.value("en"), (QStringList{"…", "① to eat   ② to consume", "① to eat   ② eat",
                                                      "① devour   ② consume"}));
        QCOMPARE(rows.shown.value("zh-Hans"),
                 (QStringList{"…", "① 吃", "① 吃   ② 吃饭   ③ 大吃大喝", "① devour   ② consume"}));
        QCOMPARE(rows.phrases.value("en"), QStringLiteral("He wants to eat an apple."));
        QCOMPARE(aiRequests(), 2);
        // The Chinese row's candidates came through an English pivot.
        bool pivot = false;
        for (const auto &r : server.translations())
            pivot |= r.text == QLatin1String("manger") && r.source == QLatin1String("fr") && r.target == QLatin1String("en");
        QVERIFY(pivot);

        // The same word in the same sentence again: the AI is not asked.
        rows = RecordingRows();
        translateWithSystem("manger", "fr", kSentence, model(), QStringList{"en"}, dict);
        QTRY_VERIFY_WITH_TIMEOUT(rows.text("en") == QStringLiteral("① devour   ② consume"), 30000);
        QCOMPARE(aiRequests(), 2);
    }

    // The pointer leaves a bubble whose word the server is still working on:
    // the next bubble's rows go out at once, and nothing more of the closed
    // one is asked.
    void closedBubbleAsksNothingMore()
    {
        server.delayMs = [](const QString &t) { return t == QLatin1String("manger") ? FakeLibreTranslate::kSilent : 0; };
        const qsizetype before = server.translations().size();
        RecordingRows left;
        bool open = true;
        translateWithSystem("manger", "fr", kSentence, [&] { return open ? &left : nullptr; }, QStringList{"en"}, dict);
        const auto asked = [this, before](const QString &text) {
            const QList<FakeLibreTranslate::Request> sent = server.translations().mid(before);
            return std::any_of(sent.begin(), sent.end(), [&](const auto &r) { return r.text == text; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(asked(QStringLiteral("manger")), 20000);
        open = false;
        const QString next = QStringLiteral("Elle boit de l'eau.");
        translateWithSystem("boire", "fr", next, model(), QStringList{"en"}, dict);
        QTRY_VERIFY_WITH_TIMEOUT(asked(next), 20000);
        // Settled: the AI's choice is the last step of a row.
        QTRY_COMPARE_WITH_TIMEOUT(rows.text("en"), QStringLiteral("① devour   ② consume"), 30000);
        QCOMPARE(aiRequests(), 1);
        for (const auto &r : server.translations().mid(before))
            QVERIFY2(!r.text.contains(QStringLiteral("veut")), qPrintable(r.text));
        server.delayMs = [](const QString &) { return 0; };
    }

    void enumerationMark_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("shown");
        QTest::addRow("fr") << "fr" << "① etc.";
        QTest::addRow("zh-Hans") << "zh-Hans" << "① 等";
    }
    // 等 closing an enumeration: no server and no AI asked.
    void enumerationMark()
    {
        QFETCH(QString, target);
        QFETCH(QString, shown);
        const int sent = server.translations().size();
        translateWithSystem("等", "zh-Hans", "我买了苹果、香蕉等水果。", model(), QStringList{target}, dict);
        QTRY_COMPARE_WITH_TIMEOUT(rows.text(target), shown, 20000);
        // A later lookup asks the server and the AI; had the first asked,
        // its requests would have come before these.
        translateWithSystem("人", "zh-Hans", "我买了苹果、香蕉等水果给大人。", model(), QStringList{"en"}, dict);
        QTRY_VERIFY_WITH_TIMEOUT(aiRequests() == 1, 20000);
        // The answer is shown before the row ends: one still on its way would
        // fill the next row's cleared gloss cache and spare that row's AI.
        QTRY_COMPARE_WITH_TIMEOUT(rows.text("en"), QStringLiteral("① devour   ② consume"), 20000);
        QVERIFY(server.translations().size() > sent);
        for (const auto &r : server.translations().mid(sent))
            QVERIFY(r.text != QLatin1String("等"));
        const QString prompt = env.server.requestsTo("/ds/chat/completions")
                                   .value(0).json().value("messages").toArray()[1].toObject().value("content").toString();
        QVERIFY2(prompt.contains(QStringLiteral("【人】")), qPrintable(prompt));
    }

    // With both Chinese scripts on, the simplified task fills both rows.
    void bothScripts()
    {
        env.server.reply("/ds/chat/completions", 200, chatReply("吃饭 | 进食"));
        translateWithSystem("manger", "fr", kSentence, model(), QStringList{"zh-Hans", "zh-Hant"}, dict);
        QTRY_COMPARE_WITH_TIMEOUT(rows.text("zh-Hant"), QStringLiteral("① 吃飯   ② 進食"), 30000);
        QCOMPARE(rows.text("zh-Hans"), QStringLiteral("① 吃饭   ② 进食"));
        QCOMPARE(aiRequests(), 1);
        for (const auto &r : server.translations())
            QVERIFY(r.target != QLatin1String("zt"));
    }

    // A Chinese word and a French row with neither a French dictionary, nor
    // an English-French translation of its gloss (the fixture's list has
    // none of "person"), nor a translation server: the English glosses,
    // marked, not "—".
    void chineseWordWithoutFrench()
    {
        env.platform.defaults->remove(Translator::kServerKey);
        translateWithSystem("人", "zh-Hans", "人", model(), QStringList{"fr", "en"}, dict);
        QTRY_VERIFY_WITH_TIMEOUT(rows.shown.value("fr").size() >= 2 && rows.text("fr") != QStringLiteral("…"), 30000);
        QCOMPARE(rows.text("fr"), QStringLiteral("① person (en)"));
        // The English row itself is not marked.
        QTRY_VERIFY_WITH_TIMEOUT(rows.text("en").startsWith(QStringLiteral("① person")), 30000);
        QVERIFY(!rows.text("en").contains(QStringLiteral("(en)")));
    }

    void noTargets()
    {
        rows.setRows({{"x", "X", "kept"}});
        translateWithSystem("manger", "fr", kSentence, model(), QStringList{}, dict);
        QCOMPARE(rows.lines.size(), 1);
        QCOMPARE(rows.text("x"), QStringLiteral("kept"));
    }
};

QTEST_GUILESS_MAIN(GlossTranslationTest)
#include "tst_glosstranslation.moc"
