/*
 * Puts one question to a chat service and hands the caller a text to show, errors included, with a
 * failure flag. makeRequest() fetches the key, builds the request and passes it to send(), which
 * waits and tries once more when the service is overloaded. handleReply() turns a response into a
 * result and records its token usage. When the model no longer exists, makeRequest() runs at most
 * once more, on the configured model. The steps are chained through callbacks that hold copies of
 * what they need.
 */
#include "cloudai.h"

#include "aiservices.h"
#include "aiusage.h"
#include "httpclient.h"
#include "keychain.h"
#include "loc.h"
#include "models.h"
#include "orlynai.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QCoreApplication>

namespace CloudAI {

namespace {

// A failed result with a null text is the mark for an overload and stays inside send(), which
// retries or words it. modelGone is meant for makeRequest(), which may then try another model.
struct SendResult
{
    QString text;
    bool failed = false;
    bool modelGone = false;
};
using SendDone = std::function<void(const SendResult &)>;

QString warn(const QString &french)
{
    return QStringLiteral("⚠️ ") + Loc::t(french);
}

QString missingKeyMessage(AIProvider provider)
{
    switch (provider) {
    case AIProvider::claude: return warn(QStringLiteral("Ajoute ta clé Claude dans Réglages → IA."));
    case AIProvider::openai: return warn(QStringLiteral("Ajoute ta clé ChatGPT (OpenAI) dans Réglages → IA."));
    default: return warn(QStringLiteral("Ajoute ta clé DeepSeek dans Réglages → IA."));
    }
}

QString modelGoneSentence()
{
    return Loc::t(QStringLiteral(
        "Ce modèle n'existe plus chez le fournisseur : choisis-en un autre dans Réglages → IA → Modèles."));
}

QString trimmed(const QString &s)
{
    return s.trimmed();
}

SendResult handleReply(const HttpResponse &r, AIProvider provider)
{
    const QJsonDocument doc = QJsonDocument::fromJson(r.body);
    // A body that is not a JSON object becomes an empty object, so the lookups below find nothing
    // and the fallback wording applies.
    const QJsonObject reply = doc.isObject() ? doc.object() : QJsonObject();
    // Status 0 would pass this test, but send() deals with it before calling here.
    if (r.status < 400) {
        AIUsage::record(provider, reply);
        const std::optional<QString> text =
            provider == AIProvider::claude ? parseMessages(reply) : parseChatCompletion(reply);
        if (text)
            return {trimmed(*text), false, false};
        // A reply without readable text gives a warning with failed unset; its tokens have already
        // been counted above.
        return {warn(QStringLiteral("Réponse vide.")), false, false};
    }
    const QJsonValue errorValue = reply.value(u"error");
    const QJsonObject error = errorValue.isObject() ? errorValue.toObject() : QJsonObject();
    const QJsonValue messageValue = error.value(u"message");
    // The provider's message is shown, never logged: it can echo part of the key.
    const QString message = messageValue.isString()
                                ? messageValue.toString()
                                : Loc::t(QStringLiteral("erreur")) + u' ' + QString::number(r.status);
    // Other refusals, such as 400 or 401, also return a warning text, but with failed unset.
    const bool failed = r.status == 403 || r.status == 429 || r.status >= 500;
    const QString kind = error.value(u"type").toString() + u' ' + error.value(u"code").toString();
    const QString lower = message.toLower();
    // A 404 alone can mean a wrong address, so the message must mention a model as well. Error
    // kinds containing "not_found" are accepted under other statuses.
    const bool modelGone = (r.status == 404 || kind.contains(u"not_found")) && lower.contains(u"model");
    // The wording is checked too, so an overload reported under another error status is still
    // recognised. It takes precedence over modelGone.
    const bool overload = r.status == 429 || r.status == 503 || r.status == 529 || lower.contains(u"busy")
                          || lower.contains(u"overload");
    if (overload)
        return {QString(), true, false}; // the caller retries or words it
    return {warn(QStringLiteral("Le service a refusé la demande :")).append(u' ').append(message), failed, modelGone};
}

// Tests isNull() and not isEmpty(): only a default-constructed QString carries the overload mark,
// and the worded results are never null.
bool isOverload(const SendResult &r)
{
    return r.failed && r.text.isNull();
}

// isRetry limits the attempts to two: the first call passes false, the delayed one true. The
// time-out is set on a copy, and the retry starts again from the request as it was given.
void send(const HttpRequest &request, AIProvider provider, bool isRetry, SendDone done)
{
    const auto services = AIServices::get();
    HttpRequest req = request;
    req.timeoutMs = services->chatTimeoutMs;
    // Capturing services keeps these settings, and an HTTP client they own, alive until the
    // response arrives, even if another set is installed meanwhile.
    services->client().send(req, [request, provider, isRetry, done = std::move(done), services](const HttpResponse &r) {
        // Status 0 stands for no HTTP response at all. It is reported at once as a network
        // failure, without a retry.
        if (r.status == 0) {
            done({networkFailureMessage(provider), true, false});
            return;
        }
        SendResult result = handleReply(r, provider);
        if (!isOverload(result)) {
            done(result);
            return;
        }
        if (isRetry) {
            done({QStringLiteral("⚠️ ")
                      + Loc::tf(QStringLiteral("%@ est surchargé en ce moment. Réessaie dans une minute, ou choisis "
                                               "une autre IA dans Réglages → IA."),
                                {AIProviders::displayName(provider)}),
                  true, false});
            return;
        }
        // The application object is the timer's context, so the retry runs on its thread and is
        // dropped if that object is destroyed first. By default the wait is 2000 ms.
        QTimer::singleShot(services->overloadWaitMs, QCoreApplication::instance(),
                           [request, provider, done] { send(request, provider, true, done); });
    });
}

HttpRequest buildRequest(AIProvider provider, const QString &key, const QJsonObject &payload)
{
    const auto services = AIServices::get();
    HttpRequest req;
    req.method = "POST";
    req.ignoreCache = false;
    req.followRedirects = false; // the key must not travel to another host
    req.body = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    req.headers = {{"content-type", "application/json"}};
    // The services differ in address and in how the key travels: Claude takes it in a header of
    // its own along with a version header, the others as a bearer token.
    switch (provider) {
    case AIProvider::claude:
        req.url = QUrl(services->anthropicBase + QStringLiteral("/v1/messages"));
        req.headers.append(qMakePair(QByteArray("x-api-key"), key.toUtf8()));
        req.headers.append(qMakePair(QByteArray("anthropic-version"), QByteArray("2023-06-01")));
        break;
    case AIProvider::openai:
        req.url = QUrl(services->openaiBase + QStringLiteral("/v1/chat/completions"));
        req.headers.append(qMakePair(QByteArray("Authorization"), "Bearer " + key.toUtf8()));
        break;
    default:
        req.url = QUrl(services->deepseekBase + QStringLiteral("/chat/completions"));
        req.headers.append(qMakePair(QByteArray("Authorization"), "Bearer " + key.toUtf8()));
        break;
    }
    return req;
}

} // namespace

// Claude takes the system text as a field of its own, while the other services get it as the first
// message, ahead of the user's.
QJsonObject body(AIProvider provider, const QString &user, const QString &system, int maxTokens,
                 const std::optional<QString> &model)
{
    const QJsonObject userMessage{{QStringLiteral("role"), QStringLiteral("user")}, {QStringLiteral("content"), user}};
    if (provider == AIProvider::claude)
        return QJsonObject{{QStringLiteral("model"), model ? *model : Models::configured(provider)},
                           {QStringLiteral("max_tokens"), maxTokens},
                           {QStringLiteral("system"), system},
                           {QStringLiteral("messages"), QJsonArray{userMessage}}};
    // The override names an Anthropic model: the other services keep their own.
    QJsonObject b{{QStringLiteral("model"), Models::configured(provider)},
                  {QStringLiteral("max_tokens"), maxTokens},
                  {QStringLiteral("messages"),
                   QJsonArray{QJsonObject{{QStringLiteral("role"), QStringLiteral("system")},
                                          {QStringLiteral("content"), system}},
                              userMessage}}};
    if (provider == AIProvider::deepseek) {
        // Without streaming the answer arrives as a single JSON object, the form handleReply() can
        // parse.
        b.insert(QStringLiteral("stream"), false);
        b.insert(QStringLiteral("thinking"), QJsonObject{{QStringLiteral("type"), QStringLiteral("disabled")}});
    }
    return b;
}

// afterModelRefresh is true on the second attempt only. It stops the recovery from a missing model
// there, so the function cannot keep calling itself.
void makeRequest(AIProvider provider, const QString &user, const QString &system, int maxTokens,
                 const std::optional<QString> &model, bool afterModelRefresh, Done done)
{
    if (provider == AIProvider::apple) {
        done(QStringLiteral("…"), false);
        return;
    }
    if (provider == AIProvider::orlyn) {
        OrlynAI::ask(user, system, maxTokens, std::move(done));
        return;
    }
    // The lambdas capture by value because they may run after this function has returned, when its
    // reference parameters could be gone.
    Keychain::getAsync(AIProviders::keychainAccount(provider), [=](const QString &key) {
        if (key.isEmpty()) {
            done(missingKeyMessage(provider), false);
            return;
        }
        const HttpRequest req = buildRequest(provider, key, body(provider, user, system, maxTokens, model));
        send(req, provider, false, [=](const SendResult &r) {
            if (!r.modelGone) {
                done(r.text, r.failed);
                return;
            }
            if (afterModelRefresh) {
                done(r.text + u'\n' + modelGoneSentence(), r.failed);
                return;
            }
            // The missing model was the caller's override, so the configured one is tried next,
            // without a refresh.
            if (model) {
                makeRequest(provider, user, system, maxTokens, std::nullopt, true, done);
                return;
            }
            // Here the configured model itself is gone. The replacement is not passed on: body()
            // asks Models::configured() again, so the refresh must have stored its choice before
            // this callback runs.
            Models::refreshSelected(provider, [=](const std::optional<QString> &replacement) {
                if (replacement)
                    makeRequest(provider, user, system, maxTokens, std::nullopt, true, done);
                else
                    done(r.text + u'\n' + modelGoneSentence(), r.failed);
            });
        });
    });
}

// Reads the first content block only: {"content":[{"text":"Oui"}]} gives "Oui". If that block has
// no text string there is no value, even when a later block has one.
std::optional<QString> parseMessages(const QJsonObject &reply)
{
    const QJsonValue content = reply.value(u"content");
    if (!content.isArray() || content.toArray().isEmpty())
        return std::nullopt;
    const QJsonValue first = content.toArray().first();
    if (!first.isObject())
        return std::nullopt;
    const QJsonValue text = first.toObject().value(u"text");
    if (!text.isString())
        return std::nullopt;
    return text.toString();
}

std::optional<QString> parseChatCompletion(const QJsonObject &reply)
{
    const QJsonValue choices = reply.value(u"choices");
    if (!choices.isArray() || choices.toArray().isEmpty())
        return std::nullopt;
    // toObject() gives an empty object for a value of another type, so a malformed step ends in an
    // undefined value and the one string check below covers the whole chain.
    const QJsonValue text = choices.toArray().first().toObject().value(u"message").toObject().value(u"content");
    if (!text.isString())
        return std::nullopt;
    return text.toString();
}

QString networkFailureMessage(AIProvider provider)
{
    if (provider == AIProvider::deepseek)
        return warn(QStringLiteral("Pas de connexion internet ou service injoignable."));
    return warn(QStringLiteral(
        "Service injoignable. En Chine, Claude et ChatGPT sont bloqués : choisis DeepSeek dans Réglages → IA."));
}

} // namespace CloudAI
