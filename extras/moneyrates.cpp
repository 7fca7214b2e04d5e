#include "money.h"

#include "clock.h"
#include "extrasservices.h"
#include "httpclient.h"
#include "loc.h"
#include "onlineservices.h"
#include "platform.h"
#include "referencerates.h"
#include "serverclient.h"
#include "userdefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cmath>
#include <memory>

// The exchange rates: asked of the product server or the reference file,
// checked, kept in the preferences and read back.

namespace {

// Reference rates are published once a working day: asked at most once a
// day, and an hour after a failed fetch.
constexpr qint64 kStaleSeconds = 86400;
constexpr qint64 kSetBackSeconds = kStaleSeconds - 3600;

// Where rates may come from, in the order they are asked.
struct RatesSource
{
    QUrl url;
    bool reference = false; // the central bank's XML file, else the product server's JSON
};

// The rates of a successful answer, or none when it holds no valid rates.
std::optional<ReferenceRates::Published> ratesOf(const RatesSource &source, const HttpResponse &r, QDate today)
{
    if (r.status != 200 || r.body.size() > ReferenceRates::kMaxBytes)
        return std::nullopt;
    if (source.reference)
        return ReferenceRates::parse(r.body);
    const QJsonDocument doc = QJsonDocument::fromJson(r.body);
    const QJsonValue rates = doc.isObject() ? doc.object().value(QStringLiteral("rates")) : QJsonValue();
    const QVariantMap map = rates.isObject() ? rates.toObject().toVariantMap() : QVariantMap();
    if (!rates.isObject() || !Money::acceptRates(map))
        return std::nullopt;
    return ReferenceRates::Published{today, map};
}

void trySource(std::shared_ptr<const ExtrasServices> services, QList<RatesSource> sources, qsizetype index)
{
    if (index >= sources.size())
        return;
    const RatesSource source = sources.at(index);
    HttpRequest req;
    req.url = source.url;
    req.timeoutMs = services->ratesTimeoutMs;
    req.ignoreCache = false;
    req.followRedirects = false;
    services->client().send(req, [services, sources, index](const HttpResponse &r) {
        const QDateTime now = services->now();
        const std::optional<ReferenceRates::Published> got = ratesOf(sources.at(index), r, now.date());
        if (!got) {
            trySource(services, sources, index + 1);
            return;
        }
        UserDefaults &defaults = *Platform::get().defaults;
        defaults.setObject(Money::kRatesKey, got->rates);
        defaults.setObject(Money::kRatesDayKey, got->day.toString(Qt::ISODate));
        defaults.setObject(Money::kRatesDateKey, now);
    });
}

} // namespace

bool Money::saneRate(double rate)
{
    // Units of a currency per euro: every currency in use lies far inside,
    // and a conversion through two such rates stays finite.
    return std::isfinite(rate) && rate >= ReferenceRates::kLowest && rate <= ReferenceRates::kHighest;
}

QHash<QString, double> Money::cachedRates()
{
    QHash<QString, double> rates;
    const QVariant stored = Platform::get().defaults->object(kRatesKey);
    QVariantMap map;
    if (stored.typeId() == QMetaType::QVariantMap)
        map = stored.toMap();
    else if (stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::QByteArray)
        map = QJsonDocument::fromJson(stored.toByteArray()).object().toVariantMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        bool ok = false;
        const double v = it->toDouble(&ok);
        if (ok && saneRate(v) && (it->typeId() == QMetaType::Double || it->typeId() == QMetaType::LongLong
                                       || it->typeId() == QMetaType::Int))
            rates.insert(it.key(), v);
    }
    return rates;
}

bool Money::acceptRates(const QVariantMap &rates)
{
    if (rates.size() < 6)
        return false;
    for (const QVariant &v : rates) {
        const int type = v.typeId();
        if (type != QMetaType::Double && type != QMetaType::LongLong && type != QMetaType::Int)
            return false;
        if (!saneRate(v.toDouble()))
            return false;
    }
    return true;
}

void Money::refreshRatesIfStale()
{
    const std::shared_ptr<const ExtrasServices> services = ExtrasServices::get();
    UserDefaults &defaults = *Platform::get().defaults;
    const QVariant stamp = defaults.object(kRatesDateKey);
    const QDateTime now = services->now();
    const QDateTime when = stamp.typeId() == QMetaType::QDateTime ? stamp.toDateTime() : QDateTime();
    if (when.isValid() && when.secsTo(now) <= kStaleSeconds)
        return;
    defaults.setObject(kRatesDateKey, now.addSecs(-kSetBackSeconds));
    fetchRates();
}

namespace {

// Where rates may be asked now, in order: the product server's bases, then
// the reference file when its switch is on.
QList<RatesSource> ratesSources(const ExtrasServices &services)
{
    QList<RatesSource> sources;
    for (const QString &base : services.productBases()) {
        const QUrl url(base + QStringLiteral("/v1/rates"), QUrl::StrictMode);
        if (ServerClient::isAllowedBase(base) && url.isValid())
            sources << RatesSource{url, false};
    }
    const QUrl reference(services.ratesAddress, QUrl::StrictMode);
    if (!services.ratesAddress.isEmpty() && ExtrasServices::isAllowedAddress(services.ratesAddress)
        && reference.isValid() && OnlineServices::isOn(OnlineService::ExchangeRates))
        sources << RatesSource{reference, true};
    return sources;
}

} // namespace

void Money::fetchRates()
{
    const std::shared_ptr<const ExtrasServices> services = ExtrasServices::get();
    trySource(services, ratesSources(*services), 0);
}

bool Money::ratesOff()
{
    return cachedRates().isEmpty() && ratesSources(*ExtrasServices::get()).isEmpty();
}

QDate Money::ratesDay()
{
    return QDate::fromString(Platform::get().defaults->string(kRatesDayKey), Qt::ISODate);
}

QString Money::ratesDayLine()
{
    const QDate day = ratesDay();
    if (!day.isValid())
        return {};
    return Loc::tf(QStringLiteral("Taux du %@"), {QLocale(Loc::localeId()).toString(day, QLocale::ShortFormat)});
}

