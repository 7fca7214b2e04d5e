/*
 * Asks a chat service which models it offers, orders and filters them, and chooses a substitute
 * for a configured one. A refresh runs down the chain refreshSelected(), preferred(), fetch(),
 * parse() and pick(), then writes the choice into the setting. The newest-first order made by
 * parse() is what lets pick() take the first match as the most recent one. Failures along the way
 * shrink to an empty list, which pick() turns into no replacement.
 */
#include "models.h"

#include "aiservices.h"
#include "debuglog.h"
#include "httpclient.h"
#include "keychain.h"
#include "loc.h"
#include "platform.h"
#include "settings.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace Models {

namespace {

// One listed model with its sort keys: the date in seconds since 1970, 0 when none was given, and
// its place in the service's reply.
struct Entry
{
    QString id;
    double date = 0;
    qsizetype position = 0;
};

Setting<QString> *modelSetting(AIProvider provider)
{
    Settings &s = Settings::shared();
    switch (provider) {
    case AIProvider::claude: return &s.claudeModel;
    case AIProvider::openai: return &s.openaiModel;
    case AIProvider::deepseek: return &s.deepseekModel;
    default: return nullptr;
    }
}

// Chooses a model other than the current one, whether or not the list still holds the current one.
// The same family comes first, then the provider's default kind, then the newest. With "gpt-4o"
// configured, which has no family, and "gpt-5", "gpt-5-mini" listed, the result is "gpt-5-mini".
std::optional<QString> pick(AIProvider provider, const QStringList &list, const QString &current)
{
    QStringList others;
    for (const QString &id : list)
        if (id != current)
            others << id;
    if (others.isEmpty())
        return std::nullopt;
    // The list is newest first, so this gives the latest of the family. If the family has no other
    // member, the choice falls through to the provider's default below.
    if (const auto fam = family(current)) {
        for (const QString &id : others)
            if (family(id) == fam)
                return id;
    }
    const auto firstWhere = [&others](const std::function<bool(const QString &)> &test) -> QString {
        for (const QString &id : others)
            if (test(id))
                return id;
        // `others` is not empty here, as the early return above made sure.
        return others.first();
    };
    switch (provider) {
    case AIProvider::claude:
        return firstWhere([](const QString &id) { return family(id) == QStringLiteral("sonnet"); });
    case AIProvider::openai:
        return firstWhere([](const QString &id) { return family(id) == QStringLiteral("mini"); });
    case AIProvider::deepseek:
        return firstWhere([](const QString &id) { return id.contains(u"chat"); });
    default:
        return std::nullopt;
    }
}

} // namespace

// Reads the key on a worker thread, then sends the request with the headers of that provider. For
// a provider that is not a cloud one, `done` runs before this returns.
void fetch(AIProvider provider, ListDone done)
{
    if (!AIProviders::isCloud(provider)) {
        done({});
        return;
    }
    Keychain::getAsync(AIProviders::keychainAccount(provider), [provider, done = std::move(done)](const QString &key) {
        if (key.isEmpty()) {
            done({});
            return;
        }
        const auto services = AIServices::get();
        HttpRequest req;
        req.method = "GET";
        req.timeoutMs = services->modelListTimeoutMs;
        req.ignoreCache = false;
        // An unfollowed redirect is not a 200, so parse() makes it an empty list.
        req.followRedirects = false;
        // A provider's whole catalogue, a few hundred models described at length.
        req.maxBytes = 16 * 1024 * 1024;
        switch (provider) {
        case AIProvider::claude:
            req.url = QUrl(services->anthropicBase + QStringLiteral("/v1/models?limit=100"));
            req.headers = {{"x-api-key", key.toUtf8()}, {"anthropic-version", "2023-06-01"}};
            break;
        case AIProvider::openai:
            req.url = QUrl(services->openaiBase + QStringLiteral("/v1/models"));
            req.headers = {{"Authorization", "Bearer " + key.toUtf8()}};
            break;
        default:
            req.url = QUrl(services->deepseekBase + QStringLiteral("/models"));
            req.headers = {{"Authorization", "Bearer " + key.toUtf8()}};
            break;
        }
        services->client().send(req, [provider, done](const HttpResponse &r) {
            done(r.status == 0 ? QStringList() : parse(r.status, r.body, provider));
        });
    });
}

// Strict about the envelope and lenient about the entries: a wrong status, broken JSON or a `data`
// that is no array gives an empty list, while an entry without a usable id is merely skipped.
QStringList parse(int status, const QByteArray &body, AIProvider provider)
{
    if (status != 200)
        return {};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    const QJsonValue data = doc.object().value(u"data");
    if (!data.isArray())
        return {};
    const QJsonArray array = data.toArray();
    // A single element that is not an object rejects the whole reply.
    for (const QJsonValue &v : array)
        if (!v.isObject())
            return {};
    QList<Entry> entries;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonObject o = array.at(i).toObject();
        const QJsonValue id = o.value(u"id");
        if (!id.isString() || id.toString().isEmpty())
            continue;
        Entry e{id.toString(), 0, i};
        // Two date forms are brought to seconds: `created_at` is text, `created` a number already
        // in seconds, which wins if both are there. "2024-01-01T00:00:00Z" becomes 1704067200.
        const QJsonValue createdAt = o.value(u"created_at");
        if (createdAt.isString()) {
            const QDateTime t = QDateTime::fromString(createdAt.toString(), Qt::ISODateWithMs);
            // An internet date-time must name its time zone.
            if (t.isValid() && t.timeSpec() != Qt::LocalTime)
                e.date = double(t.toMSecsSinceEpoch()) / 1000.0;
        }
        const QJsonValue created = o.value(u"created");
        if (created.isDouble())
            e.date = created.toDouble();
        entries << e;
    }
    // Dated models come before undated ones, newer before older, and ties keep the service's
    // order. Comparing positions is needed because std::sort does not preserve the order of equal
    // elements.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const bool aDated = a.date != 0, bDated = b.date != 0;
        if (aDated != bDated)
            return aDated;
        if (a.date != b.date)
            return a.date > b.date;
        return a.position < b.position;
    });
    // Words that rule out an OpenAI id wherever they occur in it: "gpt-4o-audio-preview" goes,
    // "gpt-4o-mini" stays. Other providers' lists are not filtered.
    static const char *excluded[] = {"realtime", "audio", "tts", "transcribe", "image", "embedding",
                                     "moderation", "search", "instruct", "codex", "dall-e", "whisper"};
    QStringList out;
    for (const Entry &e : entries) {
        if (provider == AIProvider::openai) {
            if (!e.id.startsWith(u"gpt-"))
                continue;
            if (std::any_of(std::begin(excluded), std::end(excluded),
                            [&e](const char *w) { return e.id.contains(QLatin1String(w)); }))
                continue;
        }
        out << e.id;
    }
    return out;
}

// The first word of the table found in the id, ignoring case; the table's order decides when an id
// holds two. "claude-3-5-haiku-latest" gives "haiku", "gpt-4o" gives none.
std::optional<QString> family(const QString &id)
{
    const QString lower = id.toLower();
    for (const char *f : {"haiku", "sonnet", "opus", "nano", "mini", "flash", "reasoner", "chat"})
        if (lower.contains(QLatin1String(f)))
            return QString::fromLatin1(f);
    return std::nullopt;
}

void preferred(AIProvider provider, const QString &current, PickDone done)
{
    fetch(provider, [provider, current, done = std::move(done)](const QStringList &list) {
        done(pick(provider, list, current));
    });
}

QString configured(AIProvider provider)
{
    const Setting<QString> *s = modelSetting(provider);
    return s ? s->get() : QString();
}

void refreshSelected(AIProvider provider, PickDone done)
{
    // Also what allows the callback below to use the setting without testing it again.
    if (!modelSetting(provider)) {
        done(std::nullopt);
        return;
    }
    const QString old = configured(provider);
    preferred(provider, old, [provider, old, done = std::move(done)](const std::optional<QString> &pick) {
        if (!pick || *pick == old) {
            done(std::nullopt);
            return;
        }
        modelSetting(provider)->set(*pick);
        DebugLog::log(QStringLiteral("IA : modèle « ") + old + QStringLiteral(" » retiré → « ") + *pick
                      + QStringLiteral(" »"));
        Platform::get().toasts->show(QStringLiteral("✨ ") + Loc::t(QStringLiteral("Modèle IA mis à jour :")) + u' '
                                         + *pick,
                                     2.5);
        // Comes after the setting is written, so a caller that repeats its request from here finds
        // the new model in configured().
        done(pick);
    });
}

} // namespace Models
