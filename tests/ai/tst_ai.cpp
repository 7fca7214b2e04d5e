/*
 * Runs the AI code against the local scripted server and judges it by the text handed back and by
 * the requests that arrived. Before each test, and each row of a data table, init() restores the
 * settings and lets the four services answer with their own names; a test then changes settings,
 * keys, pause or clock and scripts the paths it needs. Within a test reset() comes first, because
 * it blanks the keys and lifts a pause. ask() turns the callback of the AI code into a plain
 * return value.
 */
#include "ai.h"
#include "aitestenv.h"
#include "answerlanguage.h"
#include "aiprompts.h"

namespace {

// Each service answers with its own name, so the answer tells who answered.
void answerByName(FakeAIServer &s)
{
    // Claude and ChatGPT share one base address here, so the path alone tells their requests
    // apart.
    s.reply("/v1/messages", 200, claudeReply("claude"));
    s.reply("/v1/chat/completions", 200, chatReply("openai"));
    s.reply("/ds/chat/completions", 200, chatReply("deepseek"));
    s.reply("/v1/ai", 200, R"({"ok":true,"text":"orlyn"})");
}

QByteArray errorBody(const QString &message)
{
    return QJsonDocument(QJsonObject{{"error", QJsonObject{{"message", message}}}}).toJson(QJsonDocument::Compact);
}

} // namespace

class AITest : public QObject
{
    Q_OBJECT

    AITestEnv env;

    // "openai,deepseek" stores "key-openai" and "key-deepseek"; an empty string stores none. Keys
    // already present stay, so a test resets first.
    void setKeys(const QString &keys)
    {
        for (const QString &k : keys.split(u',', Qt::SkipEmptyParts))
            env.secrets->set(k, QStringLiteral("key-") + k);
    }

    QString ask(AIProvider p, const QString &user = QStringLiteral("Q"), const QString &system = QStringLiteral("S"))
    {
        std::optional<QString> out;
        AI::ask(p, user, system, 300, std::nullopt, [&out](const QString &a) { out = a; });
        // The wait runs the event loop, on which the server answers too. Its 20 s leave room for
        // several requests at the 3 s timeouts of install().
        if (!QTest::qWaitFor([&out] { return out.has_value(); }, 20000))
            return QStringLiteral("(no answer)");
        return *out;
    }

private slots:
    void initTestCase()
    {
        env.install();
    }
    void init()
    {
        env.reset();
        // reset() touches neither the zone nor the scripted replies, so both are put back here.
        env.timeZone = "Europe/Paris";
        answerByName(env.server);
    }

    // Who answers a request, by settings, keys, backup and time zone.
    void dispatch_data()
    {
        // Providers by number: 0 the local model, 1 Claude, 2 ChatGPT, 3 DeepSeek, 4 the product
        // service; as a backup, 0 is none.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("backup");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<bool>("backupInChina");
        QTest::addColumn<QString>("answer");
        QTest::addRow("ChatGPT in Shanghai goes to the backup") << 2 << "openai,deepseek" << 3 << QByteArray("Asia/Shanghai") << true << "deepseek";
        QTest::addRow("China rule switched off") << 2 << "openai,deepseek" << 3 << QByteArray("Asia/Shanghai") << false << "openai";
        QTest::addRow("Claude in Urumqi") << 1 << "claude,openai" << 2 << QByteArray("Asia/Urumqi") << true << "openai";
        QTest::addRow("DeepSeek is not held by the China rule") << 3 << "deepseek,claude" << 1 << QByteArray("Asia/Shanghai") << true << "deepseek";
        QTest::addRow("no Claude key, OpenAI backup") << 1 << "openai" << 2 << QByteArray("Europe/Paris") << true << "openai";
        QTest::addRow("no key, no backup") << 1 << "" << 0 << QByteArray("Europe/Paris") << true
                                           << "⚠️ Ajoute ta clé Claude dans Réglages → IA.";
        // Here, and with an unknown or keyless backup, the message names the chosen service's
        // missing key.
        QTest::addRow("backup equal to the choice") << 2 << "" << 2 << QByteArray("Europe/Paris") << true
                                                    << "⚠️ Ajoute ta clé ChatGPT (OpenAI) dans Réglages → IA.";
        QTest::addRow("backup 7 is none") << 3 << "" << 7 << QByteArray("Europe/Paris") << true
                                          << "⚠️ Ajoute ta clé DeepSeek dans Réglages → IA.";
        QTest::addRow("backup without key") << 1 << "" << 3 << QByteArray("Europe/Paris") << true
                                            << "⚠️ Ajoute ta clé Claude dans Réglages → IA.";
        QTest::addRow("product service") << 4 << "" << 0 << QByteArray("Europe/Paris") << true << "orlyn";
        QTest::addRow("local model asked here") << 0 << "" << 0 << QByteArray("Europe/Paris") << true << "…";
    }
    void dispatch()
    {
        QFETCH(int, chosen);
        QFETCH(QString, keys);
        QFETCH(int, backup);
        QFETCH(QByteArray, zone);
        QFETCH(bool, backupInChina);
        QFETCH(QString, answer);
        env.reset({{"aiProvider", chosen}, {"aiBackup", backup}, {"aiBackupInChina", backupInChina}});
        setKeys(keys);
        env.timeZone = zone;
        QCOMPARE(ask(AIProvider(chosen)), answer);
    }

    void effectiveProvider_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("backup");
        QTest::addColumn<bool>("orlynOff");
        QTest::addColumn<int>("expected");
        QTest::addRow("key present") << 2 << "openai" << 0 << false << 2;
        // The choice stands without a key while the backup has one; dispatch() shows that backup
        // answering.
        QTest::addRow("no key, backup with key") << 1 << "openai" << 2 << false << 1;
        // With neither key nor backup the product service takes the place of the choice.
        // dispatch() gets the missing-key message in the same state, because it asks for Claude
        // directly.
        QTest::addRow("no key, no backup") << 1 << "" << 0 << false << 4;
        QTest::addRow("no key, no backup, product withdrawn") << 1 << "" << 0 << true << 1;
        QTest::addRow("no key, backup 4") << 3 << "" << 4 << false << 4;
        QTest::addRow("local model missing") << 0 << "" << 0 << false << 4;
        QTest::addRow("local model missing, product withdrawn") << 0 << "" << 0 << true << 0;
        // A withdrawn product service gives 0, the local model, even though no local model is
        // present here.
        QTest::addRow("product chosen, withdrawn") << 4 << "" << 0 << true << 0;
        QTest::addRow("raw value 9") << 9 << "" << 0 << false << 4;
    }
    void effectiveProvider()
    {
        QFETCH(int, chosen);
        QFETCH(QString, keys);
        QFETCH(int, backup);
        QFETCH(bool, orlynOff);
        QFETCH(int, expected);
        env.reset({{"aiProvider", chosen}, {"aiBackup", backup}});
        setKeys(keys);
        if (orlynOff)
            env.pause({QStringLiteral("orlyn")});
        QCOMPARE(int(AI::effectiveProvider()), expected);
    }

    // The remote pause answers at once and sends nothing.
    void paused()
    {
        env.reset({{"aiProvider", 1}});
        // With a key in place and a reply scripted, only the pause can explain the missing
        // request.
        setKeys("claude");
        env.pause({QStringLiteral("ai")});
        QCOMPARE(ask(AIProvider::claude), QStringLiteral("⏸ L'IA est en pause pour le moment. Réessaie plus tard."));
        // The answer came before any request could start.
        QVERIFY(env.server.requestsTo("/v1/messages").isEmpty());
    }

    // A failure of the chosen service sends its requests to the backup for
    // half an hour.
    void backupPeriod()
    {
        env.reset({{"aiProvider", 1}, {"aiBackup", 2}});
        setKeys("claude,openai");
        // The overloaded service is asked twice before the backup takes over; a 500, in
        // backupIsNeverTheFailingService(), is asked once.
        env.server.reply("/v1/messages", 529, errorBody("Overloaded"));
        QCOMPARE(ask(AIProvider::claude), QStringLiteral("openai"));
        QCOMPARE(env.server.requestsTo("/v1/messages").size(), 2);
        // Exact to the clock's reading, so nothing may advance it between the failure and this
        // check.
        QCOMPARE(AI::backupUntil(), env.platform.clock->now().addSecs(1800));

        env.server.clear();
        // Claude would answer again by now, so the reply from OpenAI comes from the period and not
        // from a new failure.
        env.server.reply("/v1/messages", 200, claudeReply("claude"));
        // 1799 s is one second short of the half hour; the 2 s further down make 1801 and end it.
        env.platform.clock->advance(1799 * 1000);
        QCOMPARE(ask(AIProvider::claude), QStringLiteral("openai"));
        QVERIFY(env.server.requestsTo("/v1/messages").isEmpty());

        // The local model is not asked here, except while the backup is preferred.
        QCOMPARE(ask(AIProvider::apple), QStringLiteral("openai"));

        env.platform.clock->advance(2 * 1000);
        QCOMPARE(ask(AIProvider::claude), QStringLiteral("claude"));
        QCOMPARE(ask(AIProvider::apple), QStringLiteral("…"));
    }

    // Without a backup the product service stands in, unless it fails too.
    void productFallback_data()
    {
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<QString>("answer");
        QTest::addRow("product answers") << QByteArray(R"({"ok":true,"text":"orlyn"})") << "orlyn";
        // The user sees "down" from the chosen service, not the "x" of the product service.
        QTest::addRow("product fails: the chosen service's error")
            << QByteArray(R"({"ok":false,"error":"x"})") << "⚠️ Le service a refusé la demande : down";
    }
    void productFallback()
    {
        QFETCH(QByteArray, product);
        QFETCH(QString, answer);
        env.reset({{"aiProvider", 3}});
        setKeys("deepseek");
        env.server.reply("/ds/chat/completions", 500, errorBody("down"));
        env.server.reply("/v1/ai", 200, product);
        QCOMPARE(ask(AIProvider::deepseek), answer);
        QCOMPARE(env.server.requestsTo("/v1/ai").size(), 1);
    }

    // A backup is another service: the failing service, named as its own
    // backup while it has a key, is not asked again.
    void backupIsNeverTheFailingService()
    {
        env.reset({{"aiProvider", 3}, {"aiBackup", 3}});
        setKeys("deepseek");
        env.server.reply("/ds/chat/completions", 500, errorBody("down"));
        env.server.reply("/v1/ai", 200, QByteArray(R"({"ok":true,"text":"orlyn"})"));
        QCOMPARE(ask(AIProvider::deepseek), QStringLiteral("orlyn"));
        // A second request would mean the service had been tried again as its own backup.
        QCOMPARE(env.server.requestsTo("/ds/chat/completions").size(), 1);
    }

    // A system prompt holding the marker: tag and note around the user text,
    // and one rewrite of a wrong-language answer.
    void languageControl_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("rewrite");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("requests");
        const QString french = QStringLiteral("Le mot est un verbe qui signifie marcher ; dans cette phrase il est employé avec le sujet elle, au sens de partir.");
        QTest::addRow("French answer rewritten") << "Réponds en anglais." << "The word is a verb that means to walk; here it means to leave." << "The word is a verb that means to walk; here it means to leave." << 2;
        // Both French texts are equal, so the count of 2 is what shows that a rewrite was asked
        // for.
        QTest::addRow("rewrite still French: first answer stays") << "Réponds en anglais." << french << french << 2;
        QTest::addRow("no marker: never examined") << "Sans marque." << "unused" << french << 1;
    }
    void languageControl()
    {
        QFETCH(QString, system);
        QFETCH(QString, rewrite);
        QFETCH(QString, answer);
        QFETCH(int, requests);
        env.reset({{"aiProvider", 2}, {"uiLang", "en"}});
        setKeys("openai");
        // Has to match the text in languageControl_data() word for word, as two rows expect it
        // back.
        const QString french = QStringLiteral("Le mot est un verbe qui signifie marcher ; dans cette phrase il est employé avec le sujet elle, au sens de partir.");
        // The first request gets the French answer and the second the row's rewrite; the row
        // without a marker leaves the second unused.
        env.server.script("/v1/chat/completions", {{200, chatReply(french)}, {200, chatReply(rewrite)}});
        QCOMPARE(ask(AIProvider::openai, QStringLiteral("Explain"), system), answer);
        const auto sent = env.server.requestsTo("/v1/chat/completions");
        QCOMPARE(sent.size(), requests);
        const QJsonArray first = sent[0].json().value("messages").toArray();
        const bool marked = system.contains(QStringLiteral("Réponds en anglais"));
        // Index 0 holds the system prompt and index 1 the user's text, which is wrapped only when
        // the marker is present.
        QCOMPARE(first[1].toObject().value("content").toString(),
                 marked ? AI::answerLanguageTag() + "Explain" + AI::answerLanguageNote() : QStringLiteral("Explain"));
        if (requests == 2) {
            const QJsonObject second = sent[1].json();
            QCOMPARE(second.value("max_tokens").toInt(), 600);
            // The rewrite goes out with its own system prompt in place of the caller's, and its
            // user text is built from the first answer.
            QCOMPARE(second.value("messages").toArray()[0].toObject().value("content").toString(), AI::translatePrompt());
            QCOMPARE(second.value("messages").toArray()[1].toObject().value("content").toString(), AI::rewritePrompt(french));
        }
    }

    void unusable_data()
    {
        QTest::addColumn<QString>("answer");
        // A null QString in the table cannot stand for std::nullopt, so this column marks the
        // missing answer.
        QTest::addColumn<bool>("absent");
        QTest::addColumn<bool>("unusable");
        QTest::addRow("absent") << QString() << true << true;
        QTest::addRow("blanks and line breaks") << " \n\t " << false << true;
        QTest::addRow("warning") << "⚠️ x" << false << true;
        QTest::addRow("pause") << "⏸ x" << false << true;
        // Blanks around the dash do not save it; the last row shows that text after it does.
        QTest::addRow("em dash alone") << " — " << false << true;
        // "…" is what dispatch() gets for the local model, and it counts as usable.
        QTest::addRow("ellipsis alone") << "…" << false << false;
        QTest::addRow("em dash then text") << "— oui" << false << false;
    }
    void unusable()
    {
        QFETCH(QString, answer);
        QFETCH(bool, absent);
        QFETCH(bool, unusable);
        QCOMPARE(AI::isUnusableAnswer(absent ? std::nullopt : std::optional<QString>(answer)), unusable);
    }

    void strongModel()
    {
        // The capitals check that the model's family is recognised whatever the case; the opus
        // model further down has no stronger one and gives nothing.
        env.reset({{"claudeModel", "claude-HAIKU-9"}});
        QCOMPARE(AI::strongClaudeModel().value_or(QString()), QStringLiteral("claude-sonnet-5-5"));
        env.reset({{"claudeModel", "claude-opus-5"}});
        QVERIFY(!AI::strongClaudeModel());
    }
};

// No window system is needed: this main function creates a QCoreApplication, whose event loop
// carries server, client and timers.
QTEST_GUILESS_MAIN(AITest)
#include "tst_ai.moc"
