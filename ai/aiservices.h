#pragma once

#include "promptcontext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class HttpClient;
class LanguageRecognizer;
class SecretStore;

// Where the AI requests go and what they lean on, installed once at start
// (tests install local servers, a memory secret store and short time-outs).
struct AIServices
{
    // Base addresses, no trailing "/".
    QString anthropicBase = QStringLiteral("https://api.anthropic.com");
    QString openaiBase = QStringLiteral("https://api.openai.com");
    QString deepseekBase = QStringLiteral("https://api.deepseek.com");
    // The local model server standing in for an on-device model: the default
    // address of the common local runners, speaking the OpenAI chat interface.
    QString localModelBase = QStringLiteral("http://127.0.0.1:11434");
    // The preference that names another local model address ("http://…" or
    // "https://…"); the default above when it is empty or not such an address.
    static QString localModelBaseFrom(const QString &preference);
    static inline const QString kLocalModelKey = QStringLiteral("localModelServer");
    // The product server's base addresses, tried in turn. None is built in:
    // empty, they come from the preference "productServer"
    // (ServerClient::productBases), and with none set the product service is
    // not available.
    QStringList productBases;

    int chatTimeoutMs = 20000;
    int modelListTimeoutMs = 15000;
    int productTimeoutMs = 40000;
    int overloadWaitMs = 2000;
    int localProbeTimeoutMs = 1500;
    int localAnswerTimeoutMs = 120000;

    std::shared_ptr<SecretStore> secrets;
    // Null: the platform's client.
    std::shared_ptr<HttpClient> http;
    // Null: no language recognition (the French/English tests then fall back
    // on function words alone).
    std::shared_ptr<const LanguageRecognizer> recognizer;
    std::shared_ptr<const PromptContext> context = std::make_shared<PromptContext>();
    // The IANA identifier of the current time zone.
    std::function<QByteArray()> timeZoneId;

    // Safe from any thread; the earlier installation stays alive for callers
    // still holding it.
    static void install(AIServices services);
    static std::shared_ptr<const AIServices> get();
    HttpClient &client() const;
};
