/*
 * Lists the online services and answers, for each, whether it may be asked and at which address.
 * The list in all() ties a service to its address preference, and switchKey() derives the switch
 * from that same key. address() prefers the reader registered for the service and falls back to
 * the stored preference. The functions do not consult each other: address() answers for a service
 * switched off too, so callers must ask isOn() first.
 */
#include "onlineservices.h"

#include "platform.h"
#include "settings.h"
#include "userdefaults.h"

#include <QHash>
#include <QMutex>

namespace {

QMutex &lock()
{
    static QMutex m;
    return m;
}

// Shared by all threads; hold lock() for every access.
QHash<OnlineService, std::function<QString()>> &readers()
{
    static QHash<OnlineService, std::function<QString()>> r;
    return r;
}

const OnlineServices::Info &info(OnlineService service)
{
    for (const OnlineServices::Info &i : OnlineServices::all())
        if (i.service == service)
            return i;
    // Each enum value needs an entry in all(), since reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

namespace OnlineServices {

const QList<Info> &all()
{
    static const QList<Info> list{
        {OnlineService::Encyclopedia, QStringLiteral("Encyclopédie (noms, lieux, œuvres sous le pointeur)"),
         QStringLiteral("encyclopediaServer")},
        {OnlineService::WorkSummaries, QStringLiteral("Résumés des œuvres choisies"), QStringLiteral("workSummaryServer")},
        {OnlineService::Geocoder, QStringLiteral("Recherche des lieux sur la carte"), QStringLiteral("geocoderServer")},
        {OnlineService::MapTiles, QStringLiteral("Images de la carte"), QStringLiteral("mapTileServer")},
        {OnlineService::Translation, QStringLiteral("Serveur de traduction"), QStringLiteral("translationServer")},
        {OnlineService::ProductServer, QStringLiteral("Serveur Orlyn (IA Orlyn, taux de change, statistiques)"),
         QStringLiteral("productServer")},
        {OnlineService::ExchangeRates, QStringLiteral("Taux de change de la banque centrale"),
         QStringLiteral("ratesServer")},
        {OnlineService::LocalModel, QStringLiteral("Modèle local"), QStringLiteral("localModelServer")},
        {OnlineService::RemoteConfig,
         QStringLiteral("Configuration à distance (version minimale, fonctions en pause, message)"),
         QStringLiteral("remoteConfigServer")},
    };
    return list;
}

// The geocoder's switch is "geocoderServerOn", so renaming an address key also loses the stored
// switch.
QString switchKey(OnlineService service)
{
    return info(service).addressKey + QStringLiteral("On");
}

bool isOn(OnlineService service)
{
    if (!Platform::isInstalled() || !Platform::get().defaults)
        return true;
    return isOn(service, *Platform::get().defaults);
}

bool isOn(OnlineService service, const UserDefaults &defaults)
{
    return Settings::storedBoolOrTrue(switchKey(service), defaults);
}

// Without installed preferences the change is dropped silently.
void setOn(OnlineService service, bool on)
{
    if (Platform::isInstalled() && Platform::get().defaults)
        Platform::get().defaults->setBool(switchKey(service), on);
}

void setAddressReader(OnlineService service, std::function<QString()> read)
{
    QMutexLocker locker(&lock());
    readers().insert(service, std::move(read));
}

QString address(OnlineService service)
{
    // The reader is copied under the lock but called after its release. The mutex is not
    // recursive, so a reader that itself called address() would otherwise block forever.
    std::function<QString()> read;
    {
        QMutexLocker locker(&lock());
        read = readers().value(service);
    }
    if (read)
        return read();
    if (!Platform::isInstalled() || !Platform::get().defaults)
        return QString();
    return Platform::get().defaults->string(info(service).addressKey).trimmed();
}

} // namespace OnlineServices
