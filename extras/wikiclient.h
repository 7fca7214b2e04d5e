#pragma once

#include "httpclient.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <optional>

// The encyclopedia's page-summary service: the edition of a language, the
// summary address of a title, the request and the acceptance of its answer.
// It keeps nothing between requests; callers cache.
namespace WikiClient {

// "zh", "fr", "en", "ja", "ru", "th", "pl" give their own edition; anything else "en".
QString edition(const QString &lang);
// Spaces become "_", then every character outside the unreserved set and the
// path's safe marks is percent-encoded, "/", "?", "#" and "%" included, so a
// screen word never changes the request path (AC/DC → AC%2FDC).
QString escapeTitle(const QString &title);
// The summary address of a title in an edition; none when it is not valid.
std::optional<QUrl> summaryUrl(const QString &edition, const QString &title);
// GET with the 8 s time-out, the User-Agent, and Accept-Language when given.
HttpRequest fullRequest(const QUrl &url, const QByteArray &acceptLanguage);
QByteArray userAgent();
// The answer's object: status 200, a JSON object, not a disambiguation page.
std::optional<QJsonObject> acceptStrict(const HttpResponse &response);
// Only an answer that came with an HTTP status may be remembered: a dropped
// connection, a time-out or a cancel says nothing about the page.
bool isRememberable(const HttpResponse &response);
// An address read from a summary, used only when it is on the encyclopedia's
// hosts over https (or the local test server).
std::optional<QUrl> outsideUrl(const QJsonValue &value);

} // namespace WikiClient
