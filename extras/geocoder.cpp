/*
 * Asks the configured search service for a place name and turns the first result into coordinates,
 * a label and a map span. search builds the request and gives parse the body of a 200 answer; a
 * refusal, another status or an unusable body ends in an empty result.
 */
#include "geocoder.h"

#include "extrasservices.h"
#include "httpclient.h"
#include "onlineservices.h"
#include "wikiclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>

std::optional<GeocodedPlace> Geocoder::parse(const QByteArray &body)
{
    const QJsonArray places = QJsonDocument::fromJson(body).array();
    if (places.isEmpty() || !places.first().isObject())
        return std::nullopt;
    const QJsonObject o = places.first().toObject();
    bool okLat = false, okLon = false;
    GeocodedPlace p;
    // Going through a variant accepts both a JSON number and a string such as "48.85"; a missing
    // value clears the flag.
    p.lat = o.value(QStringLiteral("lat")).toVariant().toDouble(&okLat);
    p.lon = o.value(QStringLiteral("lon")).toVariant().toDouble(&okLon);
    // The finite test is needed besides the ranges, because comparing NaN with 90 is false and
    // would let it through.
    if (!okLat || !okLon || !std::isfinite(p.lat) || !std::isfinite(p.lon) || std::abs(p.lat) > 90
        || std::abs(p.lon) > 180)
        return std::nullopt;
    p.label = o.value(QStringLiteral("display_name")).toString();
    const QJsonArray box = o.value(QStringLiteral("boundingbox")).toArray();
    if (box.size() == 4) {
        const double south = box.at(0).toVariant().toDouble();
        const double north = box.at(1).toVariant().toDouble();
        // A degree of latitude is about 111 km.
        const double height = std::abs(north - south) * 111000;
        // A box from 48.8 to 48.9 degrees is about 11100 m high and gives a span of about 16650 m.
        // Tiny places get 8000 m, and a zero height keeps the default span.
        if (height > 0)
            p.spanMeters = std::clamp(height * 1.5, 8000.0, 4000000.0);
    }
    return p;
}

void Geocoder::search(const QString &query, const QString &lang,
                      std::function<void(std::optional<GeocodedPlace>)> done)
{
    const auto services = ExtrasServices::get();
    QUrl url(services->geocoderBase + QStringLiteral("/search"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("format"), QStringLiteral("jsonv2"));
    q.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
    q.addQueryItem(QStringLiteral("accept-language"), lang.startsWith(u"zh") ? QStringLiteral("zh-Hans") : lang);
    // QUrlQuery expects encoded values, so a "&" or "+" in the name must be encoded here to stay
    // part of it.
    q.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(query)));
    url.setQuery(q);
    // install accepts addresses unchecked, so the base is tested again before sending. On this
    // path the callback runs before search returns.
    if (!ExtrasServices::isAllowedAddress(services->geocoderBase) || !url.isValid()
        || !OnlineServices::isOn(OnlineService::Geocoder)) {
        done(std::nullopt);
        return;
    }
    HttpRequest req;
    req.url = url;
    req.timeoutMs = services->summaryTimeoutMs;
    req.ignoreCache = false;
    req.headers = {{"User-Agent", WikiClient::userAgent()}};
    services->client().send(req, [done = std::move(done)](const HttpResponse &r) {
        done(r.status == 200 ? parse(r.body) : std::nullopt);
    });
}
