/*
 * Builds one test world from a fake platform, the scripted local server and a memory secret store,
 * and hands the AI code its addresses, timeouts and secrets through AIServices. install() comes
 * first; reset() then brings settings, keys and the remote configuration back to a known state.
 * reset() empties the server's record of requests but leaves its scripted replies and the time
 * zone as they were. Keys and pauses do not survive reset(), so they are set after it. The free
 * functions build reply bodies to script on the server.
 */
#pragma once

// The AI tests' world: fake platform services with the real HTTP client, the
// shared settings in a known state, a memory secret store and every AI
// address pointing at one local server.

#include "aiservices.h"
#include "fakeaiserver.h"
#include "memorysecretstore.h"
#include "qthttpclient.h"
#include "remoteconfig.h"
#include "cld2languagerecognizer.h"
#include "foundation/settingsfixture.h"
#include "testplatform.h"

#include <QJsonArray>
#include <QTest>
#include <optional>

struct AITestEnv
{
    TestPlatform platform;
    FakeAIServer server;
    std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
    QByteArray timeZone = "Europe/Paris";

    AITestEnv() { platform.install(std::make_shared<QtHttpClient>()); }

    // `productBases` empty: the local server only.
    void install(const QStringList &productBases = {}, int overloadWaitMs = 50)
    {
        AIServices s;
        s.anthropicBase = server.base();
        s.openaiBase = server.base();
        s.deepseekBase = server.base() + QStringLiteral("/ds");
        s.localModelBase = server.base() + QStringLiteral("/local");
        s.productBases = productBases.isEmpty() ? QStringList{server.base()} : productBases;
        s.chatTimeoutMs = 3000;
        s.modelListTimeoutMs = 3000;
        s.productTimeoutMs = 3000;
        s.overloadWaitMs = overloadWaitMs;
        s.localProbeTimeoutMs = 3000;
        s.localAnswerTimeoutMs = 3000;
        s.secrets = secrets;
        s.recognizer = std::make_shared<Cld2LanguageRecognizer>();
        // Read again at each call, so a test changes the zone by assigning timeZone. The lambda
        // holds `this`, so the environment must outlive its use and stay where it is.
        s.timeZoneId = [this] { return timeZone; };
        AIServices::install(std::move(s));
    }

    // A French interface, no provider, no backup, no remote switch.
    void reset(const QVariantMap &settings = {})
    {
        QVariantMap values{{"aiProvider", 0},
                           {"aiBackup", 0},
                           {"aiBackupInChina", true},
                           {"claudeModel", "claude-haiku-4-5-20251001"},
                           {"openaiModel", "gpt-4o-mini"},
                           {"deepseekModel", "deepseek-flash"}};
        // The caller's values win over the defaults above: {{"aiProvider", 2}, {"uiLang", "en"}}
        // turns the provider from 0 to 2 and adds a key the defaults lack.
        for (auto it = settings.begin(); it != settings.end(); ++it)
            values.insert(it.key(), it.value());
        applySettings(platform, values);
        RemoteConfig::shared().apply(QJsonObject{});
        for (const char *a : {"claude", "openai", "deepseek"})
            secrets->set(QString::fromLatin1(a), QString());
        secrets->setRefusing(false);
        server.clear();
        platform.toasts->clear();
        // Leave any backup period behind.
        platform.clock->advance(3600 * 1000);
    }

    void pause(const QStringList &features)
    {
        RemoteConfig::shared().apply(QJsonObject{{"disabled", QJsonArray::fromStringList(features)}});
    }
};

// The text sits at choices[0].message.content; in claudeReply() it is at content[0].text, so each
// body fits only its own service's path.
inline QByteArray chatReply(const QString &text, const QString &model = QStringLiteral("gpt-4o-mini"))
{
    return QJsonDocument(QJsonObject{
                             {"model", model},
                             {"choices", QJsonArray{QJsonObject{{"message", QJsonObject{{"content", text}}}}}},
                             {"usage", QJsonObject{{"prompt_tokens", 10}, {"completion_tokens", 5}}}})
        .toJson(QJsonDocument::Compact);
}

inline QByteArray claudeReply(const QString &text, const QString &model = QStringLiteral("claude-haiku-4-5-20251001"))
{
    return QJsonDocument(QJsonObject{{"model", model},
                                     {"content", QJsonArray{QJsonObject{{"type", "text"}, {"text", text}}}},
                                     {"usage", QJsonObject{{"input_tokens", 10}, {"output_tokens", 5}}}})
        .toJson(QJsonDocument::Compact);
}
