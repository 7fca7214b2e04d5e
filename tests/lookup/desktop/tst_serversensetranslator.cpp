#include "ai/aitestenv.h"
#include "aiavailability.h"
#include "aisensetranslator.h"
#include "onlineservices.h"
#include "serversensetranslator.h"
#include "translation/fakelibretranslate.h"
#include "translator.h"

#include <QTest>

// The senses of a bubble translated by the local translation server, one
// request a sense, with the AI (a local chat server here) for the senses the
// server leaves: all of them come back together, or none.
class ServerSenseTranslatorTest : public QObject
{
    Q_OBJECT

    AITestEnv env;
    FakeLibreTranslate server;
    const QStringList kSenses{QStringLiteral("take in liquids"), QStringLiteral("a single serving of a beverage"),
                              QStringLiteral("any liquid suitable for drinking")};

    struct Outcome
    {
        int calls = 0;
        std::optional<QStringList> texts;
        qsizetype serverRequestsAtEnd = -1;
    };

    // Translates `senses` from English to French; the outcome, filled once
    // the translator has answered.
    std::shared_ptr<Outcome> translate(const QStringList &senses, std::function<bool()> wanted = {})
    {
        auto out = std::make_shared<Outcome>();
        ServerSenseTranslator translator(std::make_shared<AiSenseTranslator>());
        translator.translate(
            senses, QStringLiteral("en"), QStringLiteral("fr"),
            [this, out](std::optional<QStringList> texts) {
                ++out->calls;
                out->texts = std::move(texts);
                out->serverRequestsAtEnd = server.translations().size();
            },
            std::move(wanted));
        return out;
    }
    QList<FakeAIServer::Request> aiRequests() const { return env.server.requestsTo("/ds/chat/completions"); }
    // An AI provider with its key, answering on the local chat server.
    void withAI()
    {
        env.reset({{"aiProvider", 3}});
        env.secrets->set("deepseek", "k");
        env.platform.defaults->setString(Translator::kServerKey, server.base());
    }

private slots:
    void initTestCase() { env.install(); }

    // No AI: no provider's key, no local model, the product's service off.
    void init()
    {
        env.reset({});
        env.pause({QStringLiteral("orlyn")});
        env.platform.defaults->setString(Translator::kServerKey, server.base());
        server.languages = {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("zh")};
        server.status = [](const FakeLibreTranslate::Request &) { return 200; };
        server.delayMs = [](const QString &) { return 0; };
        Translator::shared().forgetLanguages();
        Translator::shared().setWatchdogMs(20000);
    }

    void sensesComeBackTogether_data()
    {
        QTest::addColumn<bool>("ai");
        QTest::addColumn<bool>("pairServed");
        QTest::addColumn<QStringList>("failing"); // senses the server answers with an error
        QTest::addColumn<QString>("aiAnswer");    // empty: the chat server fails
        QTest::addColumn<QStringList>("expected"); // empty: nothing comes back
        QTest::addColumn<QStringList>("askedOfAi"); // the senses the AI's one request holds
        const QStringList served{QStringLiteral("fr:take in liquids"),
                                 QStringLiteral("fr:a single serving of a beverage"),
                                 QStringLiteral("fr:any liquid suitable for drinking")};
        QTest::addRow("server up, AI off") << false << true << QStringList() << QString() << served << QStringList();
        QTest::addRow("server and AI up: the server's") << true << true << QStringList() << QString() << served
                                                          << QStringList();
        QTest::addRow("server fails on one sense, AI up: the AI's for it")
            << true << true << QStringList{"a single serving of a beverage"} << QStringLiteral("une portion de boisson")
            << QStringList{"fr:take in liquids", "une portion de boisson", "fr:any liquid suitable for drinking"}
            << QStringList{"a single serving of a beverage"};
        QTest::addRow("server fails on one sense, AI off: nothing")
            << false << true << QStringList{"a single serving of a beverage"} << QString() << QStringList()
            << QStringList();
        QTest::addRow("server fails on two senses, the AI answers one line: nothing")
            << true << true << QStringList{"take in liquids", "any liquid suitable for drinking"}
            << QStringLiteral("boire") << QStringList() << QStringList{"take in liquids", "any liquid suitable for drinking"};
        QTest::addRow("server fails on one sense, the AI fails too: nothing")
            << true << true << QStringList{"take in liquids"} << QString() << QStringList()
            << QStringList{"take in liquids"};
        QTest::addRow("pair not served, AI up: all senses in one AI request")
            << true << false << QStringList() << QStringLiteral("boire\nune boisson\ntout liquide à boire")
            << QStringList{"boire", "une boisson", "tout liquide à boire"} << kSenses;
    }
    void sensesComeBackTogether()
    {
        QFETCH(bool, ai);
        QFETCH(bool, pairServed);
        QFETCH(QStringList, failing);
        QFETCH(QString, aiAnswer);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, askedOfAi);
        if (ai)
            withAI();
        if (aiAnswer.isEmpty())
            env.server.reply("/ds/chat/completions", 500, "{}");
        else
            env.server.reply("/ds/chat/completions", 200, chatReply(aiAnswer));
        QCOMPARE(Grammar::canUseAI(), ai);
        if (!pairServed)
            server.languages = {QStringLiteral("en"), QStringLiteral("zh")};
        server.status = [failing](const FakeLibreTranslate::Request &r) { return failing.contains(r.text) ? 500 : 200; };
        // The first sense's answer is the slowest: the others wait for it.
        server.delayMs = [first = kSenses.first()](const QString &text) { return text == first ? 200 : 0; };
        const qsizetype before = server.translations().size();

        const auto out = translate(kSenses);
        QTRY_COMPARE_WITH_TIMEOUT(out->calls, 1, 30000);
        if (expected.isEmpty())
            QVERIFY2(!out->texts, qPrintable(out->texts.value_or(QStringList()).join(u'|')));
        else
            QCOMPARE(out->texts.value_or(QStringList()), expected);

        // Each sense went to the server on its own, when it serves the pair,
        // and every answer was in before anything came back.
        const QList<FakeLibreTranslate::Request> sent = server.translations().mid(before);
        QStringList texts;
        for (const FakeLibreTranslate::Request &r : sent) {
            texts << r.text;
            QCOMPARE(r.source, QStringLiteral("en"));
            QCOMPARE(r.target, QStringLiteral("fr"));
        }
        QCOMPARE(texts, pairServed ? kSenses : QStringList());
        QCOMPARE(out->serverRequestsAtEnd - before, texts.size());

        // The AI was asked once for the senses the server left, and only those.
        const QList<FakeAIServer::Request> asked = aiRequests();
        QCOMPARE(asked.size(), askedOfAi.isEmpty() ? 0 : 1);
        for (const QString &sense : kSenses)
            QCOMPARE(!asked.isEmpty() && asked.first().body.contains(sense.toUtf8()), askedOfAi.contains(sense));
    }

    // Senses nobody waits for any more (their bubble gone) are not sent.
    void nothingIsSentOnceNobodyWaits()
    {
        withAI();
        env.server.reply("/ds/chat/completions", 200, chatReply(QStringLiteral("a\nb\nc")));
        const qsizetype before = server.translations().size();
        const auto out = translate(kSenses, [] { return false; });
        QTRY_COMPARE_WITH_TIMEOUT(out->calls, 1, 30000);
        QVERIFY(!out->texts);
        QCOMPARE(server.translations().size(), before);
        QVERIFY(aiRequests().isEmpty());
    }

    void configured_data()
    {
        QTest::addColumn<bool>("serverOn");
        QTest::addColumn<bool>("ai");
        QTest::addColumn<bool>("configured");
        QTest::addRow("server switched on") << true << false << true;
        QTest::addRow("server switched off, AI up") << false << true << true;
        QTest::addRow("server switched off, no AI") << false << false << false;
    }
    void configured()
    {
        QFETCH(bool, serverOn);
        QFETCH(bool, ai);
        if (ai)
            withAI();
        QCOMPARE(Grammar::canUseAI(), ai);
        OnlineServices::setOn(OnlineService::Translation, serverOn);
        QTEST(ServerSenseTranslator(std::make_shared<AiSenseTranslator>()).configured(), "configured");
        OnlineServices::setOn(OnlineService::Translation, true);
    }
};

QTEST_GUILESS_MAIN(ServerSenseTranslatorTest)
#include "tst_serversensetranslator.moc"
