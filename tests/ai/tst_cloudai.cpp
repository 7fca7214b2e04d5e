/*
 * Sends requests through CloudAI::makeRequest to a fake HTTP server and checks what goes out,
 * which text and failure flag come back, and what is counted, stored, shown or logged. The run()
 * helper turns the callback into a return value, and the `_data` slots fill the rows that the
 * slots of the same name fetch. The tests share one AITestEnv, which init() resets and refills
 * with a key per service before each row. A test that swaps the installed services calls
 * env.install() again before its checks, because a failed QCOMPARE leaves the slot at once.
 */
#include "aitestenv.h"
#include "cloudai.h"
#include "debuglog.h"
#include "heldport.h"
#include "loc.h"

#include <QJsonArray>

namespace {

// The three paths differ, so replies can be set and requests counted per service on the one fake
// server.
const QByteArray kClaudePath = "/v1/messages";
const QByteArray kOpenAIPath = "/v1/chat/completions";
const QByteArray kDeepSeekPath = "/ds/chat/completions";

// Rows carry the provider as a raw number: 1 is Claude, 2 OpenAI and 3 DeepSeek. Any other value
// would fall through to the DeepSeek path.
QByteArray pathOf(AIProvider p)
{
    switch (p) {
    case AIProvider::claude: return kClaudePath;
    case AIProvider::openai: return kOpenAIPath;
    default: return kDeepSeekPath;
    }
}

// Holds what the callback delivered, so that it can be checked once the event loop has stopped
// turning.
struct Outcome
{
    QString text;
    bool failed = false;
};

// Builds the services' error shape: errorBody("bad") gives {"error":{"message":"bad"}}. The `type`
// field is left out unless one is passed, so rows can tell an error recognised by its type from
// one recognised by its message.
QByteArray errorBody(const QString &message, const QString &type = {})
{
    QJsonObject error{{"message", message}};
    if (!type.isEmpty())
        error.insert("type", type);
    return QJsonDocument(QJsonObject{{"error", error}}).toJson(QJsonDocument::Compact);
}

} // namespace

// Test columns are stored and fetched by metatype, so the reply list is declared as one for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<FakeAIServer::Reply>)

class CloudAITest : public QObject
{
    Q_OBJECT

    AITestEnv env;

    // Asks a fixed question and turns the event loop until the callback has run. An empty result
    // means that 20 seconds passed without an answer, which is why callers check it with QVERIFY
    // before reading the text. The 300 passed here is the max_tokens value expected in the bodies
    // of requestShape.
    std::optional<Outcome> run(AIProvider p, const std::optional<QString> &model = std::nullopt)
    {
        std::optional<Outcome> out;
        CloudAI::makeRequest(p, QStringLiteral("Question ?"), QStringLiteral("Système"), 300, model, false,
                             [&out](const QString &text, bool failed) { out = Outcome{text, failed}; });
        if (!QTest::qWaitFor([&out] { return out.has_value(); }, 20000))
            return std::nullopt;
        QCoreApplication::processEvents(); // the usage count lands on the next turn
        return out;
    }

private slots:
    void initTestCase()
    {
        env.install();
    }
    void init()
    {
        env.reset();
        // The keys read sk-claude-secret, sk-openai-secret and sk-deepseek-secret. The signature
        // column of requestShape and the log check in refusalNotLogged depend on this form.
        for (const char *a : {"claude", "openai", "deepseek"})
            env.secrets->set(QString::fromLatin1(a), QStringLiteral("sk-") + QString::fromLatin1(a) + "-secret");
    }

    // What each service receives: its path, its signature, its body.
    void requestShape_data()
    {
        QTest::addColumn<int>("provider");
        // An empty override stands for passing no model at all.
        QTest::addColumn<QString>("override");
        // The expected bodies list their keys alphabetically, because QJsonObject keeps its keys
        // sorted and the test compares compact text.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("signatureHeader");
        QTest::addColumn<QByteArray>("signature");
        QTest::addRow("claude, configured model")
            << 1 << QString()
            << QByteArray(R"({"max_tokens":300,"messages":[{"content":"Question ?","role":"user"}],"model":"claude-haiku-4-5-20251001","system":"Système"})")
            << QByteArray("x-api-key") << QByteArray("sk-claude-secret");
        // For Claude the caller's model wins over the configured one, and nothing else in the body
        // changes.
        QTest::addRow("claude, override")
            << 1 << QStringLiteral("claude-sonnet-5-5")
            << QByteArray(R"({"max_tokens":300,"messages":[{"content":"Question ?","role":"user"}],"model":"claude-sonnet-5-5","system":"Système"})")
            << QByteArray("x-api-key") << QByteArray("sk-claude-secret");
        // The override goes in, yet the body still names gpt-4o-mini. The system prompt is here
        // the first message of the conversation, where Claude takes it as a top-level field.
        QTest::addRow("openai ignores the override")
            << 2 << QStringLiteral("claude-sonnet-5-5")
            << QByteArray(R"({"max_tokens":300,"messages":[{"content":"Système","role":"system"},{"content":"Question ?","role":"user"}],"model":"gpt-4o-mini"})")
            << QByteArray("authorization") << QByteArray("Bearer sk-openai-secret");
        QTest::addRow("deepseek")
            << 3 << QString()
            << QByteArray(R"({"max_tokens":300,"messages":[{"content":"Système","role":"system"},{"content":"Question ?","role":"user"}],"model":"deepseek-flash","stream":false,"thinking":{"type":"disabled"}})")
            << QByteArray("authorization") << QByteArray("Bearer sk-deepseek-secret");
    }
    void requestShape()
    {
        QFETCH(int, provider);
        QFETCH(QString, override);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, signatureHeader);
        QFETCH(QByteArray, signature);
        const AIProvider p = AIProvider(provider);
        // The reply has to match the provider's own format, or its parser would find no text and
        // "ok" would not come back.
        env.server.reply(pathOf(p), 200, p == AIProvider::claude ? claudeReply("ok") : chatReply("ok"));
        const auto out = run(p, override.isEmpty() ? std::nullopt : std::optional<QString>(override));
        QVERIFY(out);
        QCOMPARE(out->text, QStringLiteral("ok"));
        const auto requests = env.server.requestsTo(pathOf(p));
        QCOMPARE(requests.size(), 1);
        const auto &r = requests.first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.headers.value("content-type"), QByteArray("application/json"));
        QCOMPARE(r.headers.value(signatureHeader), signature);
        // The version header belongs to Claude alone; for the others the lookup must give an empty
        // value.
        QCOMPARE(r.headers.value("anthropic-version"), p == AIProvider::claude ? QByteArray("2023-06-01") : QByteArray());
        // The received body is parsed and written out again, so spacing and key order on the wire
        // do not matter, only the content.
        QCOMPARE(QJsonDocument(r.json()).toJson(QJsonDocument::Compact), body);
    }

    // Status and body of a reply to the text, the failure flag and the usage count.
    void reply_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<QList<FakeAIServer::Reply>>("replies");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("usage");
        QTest::addColumn<int>("requests");
        // Refusal texts start with this prefix, followed by the service's message or, without one,
        // by "erreur" and the status.
        const QString refused = QStringLiteral("⚠️ Le service a refusé la demande : ");
        const QString empty = QStringLiteral("⚠️ Réponse vide.");
        using R = FakeAIServer::Reply;
        QTest::addRow("claude text, trimmed") << 1 << QList<R>{{200, claudeReply(" \n Bonjour \n")}}
                                              << QStringLiteral("Bonjour") << false << true << 1;
        // Only the first block is looked at: the second one holds "x", yet the result is the
        // empty-reply text. The usage is counted all the same, since the reply carries token
        // figures.
        QTest::addRow("claude first block without text")
            << 1
            << QList<R>{{200, R"({"model":"claude-haiku-4-5","content":[{"type":"tool_use"},{"type":"text","text":"x"}],"usage":{"input_tokens":3,"output_tokens":2}})"}}
            << empty << false << true << 1;
        QTest::addRow("choices empty") << 2
                                       << QList<R>{{200, R"({"choices":[],"usage":{"prompt_tokens":3,"completion_tokens":1}})"}}
                                       << empty << false << true << 1;
        QTest::addRow("200 not JSON") << 2 << QList<R>{{200, "<html>hi</html>"}} << empty << false << false << 1;
        QTest::addRow("401 with a message") << 2 << QList<R>{{401, errorBody("Incorrect API key provided")}}
                                            << refused + "Incorrect API key provided" << false << false << 1;
        // With no message in the body the status number takes its place. Like the 401 above, this
        // refusal does not raise the failure flag, whereas the 403 and 502 below do.
        QTest::addRow("404 without error object") << 3 << QList<R>{{404, "{}"}} << refused + "erreur 404" << false
                                                  << false << 1;
        QTest::addRow("403 fails") << 2 << QList<R>{{403, errorBody("forbidden")}} << refused + "forbidden" << true
                                   << false << 1;
        // Sent once only: a 502 whose message speaks of neither a busy nor an overloaded service
        // is not retried.
        QTest::addRow("502 neither busy nor overload") << 3 << QList<R>{{502, errorBody("bad gateway")}}
                                                       << refused + "bad gateway" << true << false << 1;
        // Two requests are expected but one reply is scripted, so the row relies on the server
        // giving its last reply again. The second 529 ends the attempts with the overload text.
        QTest::addRow("529 twice")
            << 1 << QList<R>{{529, errorBody("Overloaded")}}
            << QStringLiteral("⚠️ Claude est surchargé en ce moment. Réessaie dans une minute, ou choisis une autre IA dans Réglages → IA.")
            << true << false << 2;
        // This 500 is retried because of its message, in contrast to the 502 above; the capitals
        // in "BUSY" must not prevent it.
        QTest::addRow("500 busy, then an answer") << 3 << QList<R>{{500, errorBody("Server BUSY")}, {200, chatReply("Enfin")}}
                                                  << QStringLiteral("Enfin") << false << true << 2;
        // The retry's own outcome is what counts: the text comes from the 400, not from the 429,
        // and there is no third request.
        QTest::addRow("429 then a refusal") << 2 << QList<R>{{429, errorBody("slow down")}, {400, errorBody("bad")}}
                                            << refused + "bad" << false << false << 2;
        // The redirect leads to a path where reply() has placed a valid answer. Following it would
        // therefore show twice, as the text "stolen" and as a request to that path.
        R redirect{302, "{}"};
        redirect.location = "/stolen";
        QTest::addRow("redirect not followed") << 2 << QList<R>{redirect} << empty << false << false << 1;
    }
    void reply()
    {
        QFETCH(int, provider);
        QFETCH(QList<FakeAIServer::Reply>, replies);
        QFETCH(QString, text);
        QFETCH(bool, failed);
        QFETCH(bool, usage);
        QFETCH(int, requests);
        const AIProvider p = AIProvider(provider);
        env.server.script(pathOf(p), replies);
        env.server.reply("/stolen", 200, chatReply("stolen"));
        const auto out = run(p);
        QVERIFY(out);
        QCOMPARE(out->text, text);
        QCOMPARE(out->failed, failed);
        QCOMPARE(env.server.requestsTo(pathOf(p)).size(), requests);
        QVERIFY(env.server.requestsTo("/stolen").isEmpty());
        // A usage count appears as a preference key containing "aiu.d.", so finding such a key for
        // whatever day means that something was counted.
        const bool counted = env.platform.defaults->contains(QStringLiteral("aiu.d.2026-01-31"))
                             || !env.platform.defaults->keys().filter(QStringLiteral("aiu.d.")).isEmpty();
        QCOMPARE(counted, usage);
        // Removes this row's counts, so that a later row expecting none cannot trip over them.
        for (const QString &k : env.platform.defaults->keys())
            if (k.startsWith(QStringLiteral("aiu.")))
                env.platform.defaults->remove(k);
    }

    // The second try after an overload waits the overload pause.
    void overloadWaits()
    {
        // The 2000 is the overload pause in milliseconds that the gap below is measured against.
        env.install({}, 2000);
        env.server.script(kOpenAIPath, {{529, errorBody("Overloaded")}, {200, chatReply("ok")}});
        const auto out = run(AIProvider::openai);
        // Put back before the checks, so that a failure cannot leave the long pause in place for
        // later tests.
        env.install();
        QVERIFY(out);
        QCOMPARE(out->text, QStringLiteral("ok"));
        const auto requests = env.server.requestsTo(kOpenAIPath);
        QCOMPARE(requests.size(), 2);
        // The bound leaves 100 ms of slack, 5% of the pause, and a failure prints the measured
        // gap.
        QVERIFY2(requests[1].atMs - requests[0].atMs >= 1900, qPrintable(QString::number(requests[1].atMs - requests[0].atMs)));
    }

    void missingKeyAndNetwork_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<bool>("withKey");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("failed");
        // A missing key is reported without the failure flag, while an unreachable service sets
        // it. The unreachable text also depends on the provider: Claude's points to DeepSeek,
        // DeepSeek's does not.
        QTest::addRow("no Claude key") << 1 << false << QStringLiteral("⚠️ Ajoute ta clé Claude dans Réglages → IA.") << false;
        QTest::addRow("no OpenAI key") << 2 << false << QStringLiteral("⚠️ Ajoute ta clé ChatGPT (OpenAI) dans Réglages → IA.") << false;
        QTest::addRow("no DeepSeek key") << 3 << false << QStringLiteral("⚠️ Ajoute ta clé DeepSeek dans Réglages → IA.") << false;
        QTest::addRow("Claude unreachable")
            << 1 << true
            << QStringLiteral("⚠️ Service injoignable. En Chine, Claude et ChatGPT sont bloqués : choisis DeepSeek dans Réglages → IA.")
            << true;
        QTest::addRow("DeepSeek unreachable") << 3 << true
                                              << QStringLiteral("⚠️ Pas de connexion internet ou service injoignable.") << true;
    }
    void missingKeyAndNetwork()
    {
        QFETCH(int, provider);
        QFETCH(bool, withKey);
        QFETCH(QString, text);
        QFETCH(bool, failed);
        const AIProvider p = AIProvider(provider);
        // init() has stored a key for each service, so the rows without one have to blank it.
        if (!withKey)
            env.secrets->set(AIProviders::keychainAccount(p), QString());
        // A port held without listening: every connection is refused.
        const HeldPort refusing;
        const QString closed = refusing.base();
        AIServices s = *AIServices::get();
        // All three services point at the held port, so the request fails to connect whichever
        // provider the row names. The port stays held until the slot ends.
        s.anthropicBase = s.openaiBase = s.deepseekBase = closed;
        AIServices::install(s);
        const auto out = run(p);
        env.install();
        QVERIFY(out);
        QCOMPARE(out->text, text);
        QCOMPARE(out->failed, failed);
        QVERIFY(env.server.requests().isEmpty());
    }

    // A withdrawn model: the list is fetched, the setting replaced, the
    // request repeated once and the user told.
    void modelGone_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("chatRequests");
        QTest::addColumn<int>("listRequests");
        // The expected replacement is claude-haiku-5-0, although claude-sonnet-5-5 has a later
        // date: the successor is taken from the same family, not simply the newest entry.
        const QByteArray newer = R"({"data":[{"id":"claude-haiku-5-0","created_at":"2026-06-01T00:00:00Z"},{"id":"claude-sonnet-5-5","created_at":"2026-07-01T00:00:00Z"},{"id":"claude-haiku-4-5-20251001","created_at":"2025-10-01T00:00:00Z"}]})";
        const QString gone = QStringLiteral("⚠️ Le service a refusé la demande : model: claude-haiku-4-5-20251001\n"
                                            "Ce modèle n'existe plus chez le fournisseur : choisis-en un autre dans Réglages → IA → Modèles.");
        QTest::addRow("replacement found") << newer << QString() << QStringLiteral("Réponse") << QStringLiteral("claude-haiku-5-0") << 2 << 1;
        // The list offers only the withdrawn model itself. The setting stays, the chat request is
        // not repeated, and the refusal is shown with advice to choose another model.
        QTest::addRow("no replacement") << QByteArray(R"({"data":[{"id":"claude-haiku-4-5-20251001"}]})") << QString() << gone
                                        << QStringLiteral("claude-haiku-4-5-20251001") << 1 << 1;
        // The model that failed was the caller's, not the configured one, so the second try falls
        // back to the setting and the list is not needed.
        QTest::addRow("override: configured model tried, no list")
            << newer << QStringLiteral("claude-gone-1") << QStringLiteral("Réponse") << QStringLiteral("claude-haiku-4-5-20251001") << 2 << 0;
    }
    void modelGone()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, override);
        QFETCH(QString, text);
        QFETCH(QString, setting);
        QFETCH(int, chatRequests);
        QFETCH(int, listRequests);
        env.server.script(kClaudePath, {{404, errorBody("model: claude-haiku-4-5-20251001", "not_found_error")},
                                        {200, claudeReply("Réponse")}});
        env.server.reply("/v1/models?limit=100", 200, list);
        const auto out = run(AIProvider::claude, override.isEmpty() ? std::nullopt : std::optional<QString>(override));
        QVERIFY(out);
        QCOMPARE(out->text, text);
        // The setting in memory and the stored preference must agree, or the old model would
        // return when the preferences are next read.
        QCOMPARE(Settings::shared().claudeModel.get(), setting);
        QCOMPARE(env.platform.defaults->string("claudeModel"), setting);
        const auto chats = env.server.requestsTo(kClaudePath);
        QCOMPARE(chats.size(), chatRequests);
        QCOMPARE(env.server.requestsTo("/v1/models?limit=100").size(), listRequests);
        // The repeat has to carry the model now in the settings: the replacement in the first row,
        // the untouched configured model in the override row.
        if (chatRequests == 2)
            QCOMPARE(chats[1].json().value("model").toString(), Settings::shared().claudeModel.get());
        const bool replaced = setting != QStringLiteral("claude-haiku-4-5-20251001");
        // The toast goes with a changed setting only; otherwise the answer itself carries the news
        // or nothing has changed.
        QCOMPARE(env.platform.toasts->shown().size(), replaced ? 1 : 0);
        if (replaced)
            QCOMPARE(env.platform.toasts->shown().first().text, QStringLiteral("✨ Modèle IA mis à jour : claude-haiku-5-0"));
    }

    // A model-gone answer on a service that ignores the override repeats the
    // same body once.
    void modelGoneWithOverrideOnOpenAI()
    {
        // This error has no type, so its message alone has to be enough to cause the repeat.
        env.server.script(kOpenAIPath, {{404, errorBody("The model gpt-x does not exist")}, {200, chatReply("Bien")}});
        const auto out = run(AIProvider::openai, QStringLiteral("claude-sonnet-5-5"));
        QVERIFY(out);
        QCOMPARE(out->text, QStringLiteral("Bien"));
        const auto chats = env.server.requestsTo(kOpenAIPath);
        QCOMPARE(chats.size(), 2);
        QCOMPARE(chats[0].body, chats[1].body);
    }

    // The service's refusal is shown, but neither it nor the key is logged.
    void refusalNotLogged()
    {
        DebugLog::clearForTesting();
        env.server.reply(kOpenAIPath, 401, errorBody("Incorrect API key provided: sk-opena***cret"));
        const auto out = run(AIProvider::openai);
        QVERIFY(out);
        QVERIFY(out->text.contains(QStringLiteral("sk-opena***cret")));
        const QString log = DebugLog::recent(3600);
        // "sk-opena" begins both the stored key sk-openai-secret and the masked echo in the
        // refusal, so one check covers the two. The next one looks for the end of the key, which
        // the echo does not spell out.
        QVERIFY2(!log.contains(QStringLiteral("sk-opena")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("secret")));
    }

    void parsers_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("chat");
        QTest::addRow("both forms") << QByteArray(R"({"content":[{"text":"A"}],"choices":[{"message":{"content":"B"}}]})")
                                    << "A" << "B";
        // A content block that is a bare string and a message whose content is a number both give
        // no text, rather than being converted.
        QTest::addRow("content not objects") << QByteArray(R"({"content":["A"],"choices":[{"message":{"content":1}}]})")
                                             << QString() << QString();
        QTest::addRow("missing") << QByteArray("{}") << QString() << QString();
    }
    void parsers()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, messages);
        QFETCH(QString, chat);
        const QJsonObject o = QJsonDocument::fromJson(reply).object();
        QCOMPARE(CloudAI::parseMessages(o).value_or(QString()), messages);
        QCOMPARE(CloudAI::parseChatCompletion(o).value_or(QString()), chat);
        // value_or() makes a missing text and an empty one look alike, so presence is checked
        // separately. A null QString in the row means that no value is expected.
        QCOMPARE(CloudAI::parseMessages(o).has_value(), !messages.isNull());
    }

    void localModelGivesEllipsis()
    {
        // With this provider the answer is a lone ellipsis and nothing reaches the server, even
        // though a key is stored for each service.
        const auto out = run(AIProvider::apple);
        QVERIFY(out);
        QCOMPARE(out->text, QStringLiteral("…"));
        QVERIFY(env.server.requests().isEmpty());
    }
};

// Runs under a QCoreApplication, which gives the event loop that run() needs without a display.
QTEST_GUILESS_MAIN(CloudAITest)
#include "tst_cloudai.moc"
