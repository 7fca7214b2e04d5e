/*
 * Builds requests for page summaries and judges the answers, while the sending is left to the
 * caller. A lookup goes through edition, summaryUrl and fullRequest; the reply then meets two
 * separate questions, whether it can be used (acceptStrict) and whether its outcome may be cached
 * (isRememberable). Addresses found inside an accepted object go through outsideUrl before use.
 */
#include "wikiclient.h"

#include "extrasservices.h"
#include "onlineservices.h"
#include "updater.h"

#include <QJsonDocument>
#include <QJsonValue>

// The match is exact: "fr" keeps its edition, while "FR" or "fr-CA" falls back to "en".
QString WikiClient::edition(const QString &lang)
{
    static const QStringList editions{QStringLiteral("zh"), QStringLiteral("fr"), QStringLiteral("en"),
                                      QStringLiteral("ja"), QStringLiteral("ru"), QStringLiteral("th"),
                                      QStringLiteral("pl")};
    return editions.contains(lang) ? lang : QStringLiteral("en");
}

QString WikiClient::escapeTitle(const QString &title)
{
    QString spaced = title;
    spaced.replace(u' ', u'_');
    // What a path segment may hold unescaped, less "/", "?", "#" and "%".
    return QString::fromLatin1(QUrl::toPercentEncoding(spaced, "!$&'()*+,;=:@"));
}

std::optional<QUrl> WikiClient::summaryUrl(const QString &edition, const QString &title)
{
    const QString escaped = escapeTitle(title);
    // With the service switched off no address is produced, and a caller without an address has
    // nothing to send.
    if (escaped.isEmpty() || !OnlineServices::isOn(OnlineService::Encyclopedia))
        return std::nullopt;
    const QString base = ExtrasServices::get()->editionBase(edition);
    if (!ExtrasServices::isAllowedAddress(base))
        return std::nullopt;
    // Strict parsing rejects a malformed address instead of repairing it, so the escapes made
    // above are not reinterpreted.
    const QUrl url(base + QStringLiteral("/api/rest_v1/page/summary/") + escaped, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QByteArray WikiClient::userAgent()
{
    return "Orlyn/" + QByteArray::number(Updater::shared().currentBuild()) + " (dictionnaire Linux)";
}

HttpRequest WikiClient::fullRequest(const QUrl &url, const QByteArray &acceptLanguage)
{
    HttpRequest req;
    req.url = url;
    req.timeoutMs = ExtrasServices::get()->summaryTimeoutMs;
    req.ignoreCache = false;
    req.headers = {{"User-Agent", userAgent()}};
    // The encyclopedia sends a page that was renamed to its new title on the
    // same host.
    req.followRedirects = true;
    if (!acceptLanguage.isEmpty())
        req.headers.append({"Accept-Language", acceptLanguage});
    return req;
}

std::optional<QJsonObject> WikiClient::acceptStrict(const HttpResponse &response)
{
    // A 200 with a transport error is refused too, since its body may be incomplete.
    if (response.status != 200 || !response.transportError.isEmpty())
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(response.body);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue type = o.value(QStringLiteral("type"));
    // Only an explicit disambiguation type is refused; an object without a type passes.
    if (type.isString() && type.toString() == u"disambiguation")
        return std::nullopt;
    return o;
}

bool WikiClient::isRememberable(const HttpResponse &response)
{
    // A 404 counts, although acceptStrict refuses it: a caller can then remember that the page is
    // missing.
    return response.status > 0;
}

std::optional<QUrl> WikiClient::outsideUrl(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QUrl url(value.toString(), QUrl::StrictMode);
    if (!ExtrasServices::get()->isEncyclopediaAddress(url))
        return std::nullopt;
    return url;
}
