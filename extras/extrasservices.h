#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

class HttpClient;
class UserDefaults;

// Where the contextual extras' requests go, installed once at start (tests
// point every address at a local server on 127.0.0.1). Each address comes
// from a preference with an https default; http is allowed only to
// 127.0.0.1.
struct ExtrasServices
{
    // The product server's bases for "/v1/rates"; empty: those of the AI
    // requests (the preference "productServer").
    QStringList productBaseList;
    // The daily reference rates file, asked after the product server's bases
    // (or alone when none is set); empty: none.
    QString ratesAddress = kDefaultRates;
    // The encyclopedia's edition address, "{edition}" standing for the
    // edition code ("fr", "zh" …).
    QString encyclopediaTemplate = kDefaultEncyclopedia;
    // The host that serves the encyclopedia's pictures.
    QString mediaHost = kDefaultMediaHost;
    // The raster map tiles ({z}, {x}, {y}) and the place search (the query
    // goes in "q").
    QString tileTemplate = kDefaultTiles;
    QString geocoderBase = kDefaultGeocoder;

    int ratesTimeoutMs = 8000;
    int summaryTimeoutMs = 8000;
    int pictureTimeoutMs = 15000;
    int tileTimeoutMs = 15000;
    // Null: the platform's client and clock.
    std::shared_ptr<HttpClient> http;
    std::function<QDateTime()> clock;

    static inline const QString kDefaultEncyclopedia = QStringLiteral("https://{edition}.wikipedia.org");
    static inline const QString kDefaultMediaHost = QStringLiteral("upload.wikimedia.org");
    static inline const QString kDefaultTiles = QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png");
    static inline const QString kDefaultGeocoder = QStringLiteral("https://nominatim.openstreetmap.org");
    // The European Central Bank's euro reference rates of the last working day.
    static inline const QString kDefaultRates =
        QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
    // Preference keys naming other addresses.
    static inline const QString kEncyclopediaKey = QStringLiteral("encyclopediaServer");
    static inline const QString kMediaHostKey = QStringLiteral("encyclopediaMediaHost");
    static inline const QString kTilesKey = QStringLiteral("mapTileServer");
    static inline const QString kGeocoderKey = QStringLiteral("geocoderServer");
    static inline const QString kRatesServerKey = QStringLiteral("ratesServer");

    // The services with the addresses the preferences name (a preference
    // that is not an allowed address keeps the default).
    static ExtrasServices fromPreferences(const UserDefaults &defaults);
    // Whether `address` may be asked: https, or http to 127.0.0.1.
    static bool isAllowedAddress(const QString &address);
    // The credit a tile template's maps need: "© OpenStreetMap" for the
    // OpenStreetMap servers, else the service's host name.
    static QString creditFor(const QString &tileTemplate);

    // Safe from any thread; the earlier installation stays alive for its holders.
    static void install(ExtrasServices services);
    static std::shared_ptr<const ExtrasServices> get();

    HttpClient &client() const;
    QDateTime now() const;
    // The credit under the map: that of the tile service in use.
    QString tileCredit() const { return creditFor(tileTemplate); }
    QStringList productBases() const;
    // The edition's base address, no trailing "/".
    QString editionBase(const QString &edition) const;
    // The addresses the encyclopedia is asked at for the words of `langs`
    // (each edition once, in their order, ", " between them), or at
    // `fallbackLang`'s edition when `langs` is empty: what the settings show.
    QString editionsAsked(const QStringList &langs, const QString &fallbackLang) const;
    // Whether an address read from a summary ("thumbnail.source", the page)
    // is on the encyclopedia's own hosts: an edition or the media host.
    bool isEncyclopediaAddress(const QUrl &url) const;
};
