/*
 * Holds the addresses, client and clock that the extras' requests use, and decides which addresses
 * are acceptable. Preferences are read into a value, which install publishes as an immutable
 * shared object; get hands out that object, so a caller keeps one consistent set even if another
 * is installed meanwhile. The remaining methods derive edition addresses, credits and host checks
 * from the set, falling back to the platform or ServerClient where a field is unset.
 */
#include "extrasservices.h"

#include "clock.h"
#include "platform.h"
#include "serverclient.h"
#include "userdefaults.h"
#include "wikiclient.h"

#include <QMutex>
#include <QRegularExpression>

namespace {

QMutex &lock()
{
    static QMutex m;
    return m;
}

// Read or replace this pointer only while holding lock(); the pointer itself has no protection of
// its own.
std::shared_ptr<const ExtrasServices> &installed()
{
    static std::shared_ptr<const ExtrasServices> s;
    return s;
}

QString preference(const UserDefaults &defaults, const QString &key, const QString &fallback)
{
    QString v = defaults.string(key).trimmed();
    while (v.endsWith(u'/'))
        v.chop(1);
    // The placeholders are filled in on a copy, so that the check sees a concrete address:
    // "{z}/{x}/{y}.png" is tested as "0/0/0.png". The value returned still has its placeholders,
    // and has lost its trailing slashes because callers append paths such as "/search".
    QString probe = v;
    probe.replace(QStringLiteral("{edition}"), QStringLiteral("en"));
    probe.replace(QStringLiteral("{z}"), QStringLiteral("0"));
    probe.replace(QStringLiteral("{x}"), QStringLiteral("0"));
    probe.replace(QStringLiteral("{y}"), QStringLiteral("0"));
    return !v.isEmpty() && ExtrasServices::isAllowedAddress(probe) ? v : fallback;
}

} // namespace

ExtrasServices ExtrasServices::fromPreferences(const UserDefaults &defaults)
{
    ExtrasServices s;
    s.encyclopediaTemplate = preference(defaults, kEncyclopediaKey, kDefaultEncyclopedia);
    const QString media = defaults.string(kMediaHostKey).trimmed();
    // This is a bare host name, compared with a URL's host later, so a value with a slash, such as
    // a full address, keeps the default.
    if (!media.isEmpty() && !media.contains(u'/'))
        s.mediaHost = media;
    s.tileTemplate = preference(defaults, kTilesKey, kDefaultTiles);
    s.ratesAddress = preference(defaults, kRatesServerKey, kDefaultRates);
    s.geocoderBase = preference(defaults, kGeocoderKey, kDefaultGeocoder);
    return s;
}

bool ExtrasServices::isAllowedAddress(const QString &address)
{
    return ServerClient::isAllowedBase(address);
}

QString ExtrasServices::creditFor(const QString &tileTemplate)
{
    const QString host = QUrl(tileTemplate).host().toLower();
    // The leading dot in the suffix keeps out a host whose name merely ends in the same letters.
    if (host == u"openstreetmap.org" || host.endsWith(QStringLiteral(".openstreetmap.org")))
        return QStringLiteral("© OpenStreetMap");
    return host;
}

void ExtrasServices::install(ExtrasServices services)
{
    auto s = std::make_shared<const ExtrasServices>(std::move(services));
    QMutexLocker locker(&lock());
    installed() = std::move(s);
}

std::shared_ptr<const ExtrasServices> ExtrasServices::get()
{
    QMutexLocker locker(&lock());
    // Created under the same lock as install uses, so two first callers share one default set and
    // cannot overwrite an installed one.
    if (!installed())
        installed() = std::make_shared<const ExtrasServices>();
    return installed();
}

HttpClient &ExtrasServices::client() const
{
    return http ? *http : *Platform::get().http;
}

QDateTime ExtrasServices::now() const
{
    if (clock)
        return clock();
    return Platform::get().clock->now();
}

QStringList ExtrasServices::productBases() const
{
    return productBaseList.isEmpty() ? ServerClient::productBases() : productBaseList;
}

QString ExtrasServices::editionBase(const QString &edition) const
{
    QString base = encyclopediaTemplate;
    base.replace(QStringLiteral("{edition}"), edition);
    return base;
}

QString ExtrasServices::editionsAsked(const QStringList &langs, const QString &fallbackLang) const
{
    QStringList bases;
    for (const QString &lang : langs.isEmpty() ? QStringList{fallbackLang} : langs) {
        // "zh-Hant" reads the Chinese edition.
        const QString base = editionBase(WikiClient::edition(lang.section(u'-', 0, 0)));
        // Duplicates are judged by address, not language: "zh-Hans" and "zh-Hant" give one entry,
        // and a template without "{edition}" gives one for all languages.
        if (!bases.contains(base))
            bases << base;
    }
    return bases.join(QStringLiteral(", "));
}

bool ExtrasServices::isEncyclopediaAddress(const QUrl &url) const
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const bool local = url.scheme() == u"http" && url.host() == u"127.0.0.1";
    // This comes before the media host test, so plain http to that host is refused unless it is
    // 127.0.0.1.
    if (url.scheme() != u"https" && !local)
        return false;
    if (url.host() == mediaHost)
        return true;
    // The template's host with any one label for the edition.
    QString hostPattern = QUrl(QString(encyclopediaTemplate).replace(QStringLiteral("{edition}"),
                                                                     QStringLiteral("edition0placeholder")))
                              .host();
    // Escaping must come before the placeholder is swapped for the character class, or the class
    // would be escaped too. The class has no dot, so "fr" fits in the edition's place but "a.b"
    // does not.
    hostPattern = QRegularExpression::escape(hostPattern);
    hostPattern.replace(QStringLiteral("edition0placeholder"), QStringLiteral("[a-z0-9-]+"));
    const QRegularExpression host(QRegularExpression::anchoredPattern(hostPattern));
    return host.match(url.host()).hasMatch();
}
