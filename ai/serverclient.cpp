/*
 * Posts one JSON body to the product server's addresses, one after the other, until one gives a
 * usable reply. `post` freezes the services, the addresses and the encoded body in a shared
 * `Attempt`, and `tryNext` walks through it, each reply callback starting the next address.
 * `productBases` decides which addresses exist at all, so with none the chain ends at once with
 * the offline reply.
 */
#include "serverclient.h"

#include "aiservices.h"
#include "debuglog.h"
#include "httpclient.h"
#include "onlineservices.h"
#include "platform.h"
#include "updater.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <memory>

namespace ServerClient {

namespace {

QJsonObject offline()
{
    return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("offline")}};
}

// What one request needs through all its tries. The pending reply callback shares ownership of it,
// so it lives until `done` has been called. Keeping `services` here makes every try use the same
// client, even if others are installed meanwhile.
struct Attempt
{
    QStringList bases;
    QString path;
    QByteArray body;
    int timeoutMs = 0;
    Done done;
    std::shared_ptr<const AIServices> services;
};

// Starts at most one transfer per call. Addresses that are not allowed or make no valid URL are
// skipped in the loop; when none is left, `done` gets the offline reply directly, which can happen
// before `post` returns.
void tryNext(std::shared_ptr<Attempt> a, qsizetype index)
{
    for (; index < a->bases.size(); ++index) {
        const QString &base = a->bases[index];
        const QUrl url(base + a->path, QUrl::StrictMode);
        if (!isAllowedBase(base) || !url.isValid())
            continue;
        HttpRequest req;
        req.url = url;
        req.method = "POST";
        req.headers = {{"content-type", "application/json"},
                       {"User-Agent", "Orlyn/" + QByteArray::number(Updater::shared().currentBuild())}};
        req.body = a->body;
        req.timeoutMs = a->timeoutMs;
        req.ignoreCache = false;
        a->services->client().send(req, [a, index, base](const HttpResponse &r) {
            if (r.status == 0) { // the transfer failed: nothing to log
                tryNext(a, index + 1);
                return;
            }
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(r.body, &error);
            // The "ok" key, not the HTTP status, decides whether the server has answered. A 500
            // with {"ok": false} is final and goes to the caller, while a 200 with an HTML page
            // moves on to the next address.
            if (error.error == QJsonParseError::NoError && doc.isObject() && doc.object().contains(u"ok")) {
                QJsonObject reply = doc.object();
                reply.insert(QStringLiteral("_status"), r.status);
                a->done(reply);
                return;
            }
            DebugLog::log(base + QStringLiteral(" a répondu ") + QString::number(r.status)
                          + QStringLiteral(" sans JSON → adresse suivante"));
            tryNext(a, index + 1);
        });
        return;
    }
    a->done(offline());
}

} // namespace

bool isAllowedBase(const QString &base)
{
    const QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    // Plain http is accepted for this literal address only; "localhost" is refused.
    return url.scheme() == u"http" && url.host() == u"127.0.0.1";
}

void post(const QString &path, const QJsonObject &body, int timeoutMs, Done done)
{
    auto a = std::make_shared<Attempt>();
    a->services = AIServices::get();
    a->bases = productBases();
    a->path = path;
    a->body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    a->timeoutMs = timeoutMs;
    a->done = std::move(done);
    tryNext(std::move(a), 0);
}

QStringList productBases()
{
    // Switching the service off empties the list even when addresses are set, which stops every
    // request made through `post`.
    if (!OnlineServices::isOn(OnlineService::ProductServer))
        return {};
    const std::shared_ptr<const AIServices> services = AIServices::get();
    QStringList given = services->productBases;
    // The preference is read only when no address came with the services; the two lists are never
    // merged.
    if (given.isEmpty() && Platform::isInstalled() && Platform::get().defaults) {
        static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
        given = Platform::get()
                    .defaults->string(QString::fromLatin1(kAddressPreference))
                    .split(separators, Qt::SkipEmptyParts);
    }
    QStringList out;
    for (QString base : std::as_const(given)) {
        // Paths begin with "/", so a base kept as "host/" would give "host//v1/ai". Several
        // slashes at the end are all removed.
        while (base.endsWith(u'/'))
            base.chop(1);
        if (isAllowedBase(base))
            out << base;
    }
    return out;
}

void askAI(const QJsonObject &body, Done done)
{
    post(QStringLiteral("/v1/ai"), body, AIServices::get()->productTimeoutMs, std::move(done));
}

} // namespace ServerClient
