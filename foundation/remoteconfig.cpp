/*
 * Fetches a JSON document over HTTP and applies it to the running program. start() fetches once
 * and sets a repeating timer; refresh() reads the switch and the address anew, and hands a 200
 * response holding a JSON object to apply(). That stores the minimum build and the disabled set
 * under a mutex, then may show the message and the update alert. A failed fetch leaves the
 * previous values in place.
 */
#include "remoteconfig.h"

#include "appinfo.h"
#include "debuglog.h"
#include "loc.h"
#include "onlineservices.h"
#include "platform.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <algorithm>
#include <optional>
#include <cmath>

namespace {

// JSON numbers arrive as doubles: 173.0 gives 173, while 1.5, 1e16 and the string "173" give 0, a
// minimum that no build from 0 up falls below.
qint64 integerOrZero(const QJsonValue &v)
{
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    // The bound stays under 2^53 (about 9.007e15), up to which a double holds each integer
    // exactly.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9.0e15)
        return 0;
    return static_cast<qint64>(d);
}

// One entry that is not a string voids the whole list: ["ai", 3] gives an empty set, not {"ai"}.
QSet<QString> stringSetOrEmpty(const QJsonValue &v)
{
    if (!v.isArray())
        return {};
    QSet<QString> out;
    for (const QJsonValue &e : v.toArray()) {
        if (!e.isString())
            return {};
        out.insert(e.toString());
    }
    return out;
}

} // namespace

RemoteConfig::RemoteConfig(qint64 runningBuild, QObject *parent) : QObject(parent), m_build(runningBuild)
{
}

QUrl RemoteConfig::documentAddress(const QString &site)
{
    QString base = site.trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    const QUrl url(base + QStringLiteral("/config.json"), QUrl::StrictMode);
    // An empty site leaves just "/config.json", which has no host and is refused here.
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return {};
    const bool allowed = url.scheme() == u"https" || (url.scheme() == u"http" && url.host() == u"127.0.0.1");
    return allowed ? url : QUrl();
}

RemoteConfig &RemoteConfig::shared()
{
    // The first caller may be a worker thread asking isDisabled(), so the new object moves to the
    // application's thread. Qt allows the move because it has no parent and is made from the
    // thread that created it.
    static RemoteConfig *instance = [] {
        auto *r = new RemoteConfig(AppInfo::build());
        if (QCoreApplication *app = QCoreApplication::instance(); app && r->thread() != app->thread())
            r->moveToThread(app->thread());
        return r;
    }();
    return *instance;
}

bool RemoteConfig::isDisabled(const QString &feature)
{
    return shared().disabledContains(feature);
}

void RemoteConfig::start()
{
    if (m_started)
        return;
    m_started = true;
    refresh();
    // The guarded pointer turns a tick that comes after this object's destruction into nothing.
    QPointer<RemoteConfig> self(this);
    Platform::get().clock->every(kRefreshMs, [self] {
        if (self)
            self->refresh();
    });
}

void RemoteConfig::refresh()
{
    // Read at each fetch: a switch or an address changed in the settings
    // holds from the next one on.
    if (!OnlineServices::isOn(OnlineService::RemoteConfig))
        return;
    const QUrl url = documentAddress(OnlineServices::address(OnlineService::RemoteConfig));
    if (!url.isValid())
        return;
    HttpRequest request;
    request.url = url;
    request.timeoutMs = kTimeoutMs;
    request.ignoreCache = true;
    request.headers.append({"User-Agent", "Orlyn/" + QByteArray::number(m_build)});
    QPointer<RemoteConfig> self(this);
    Platform::get().http->send(request, [self](const HttpResponse &response) {
        if (!self || response.status != 200)
            return;
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(response.body, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            return;
        self->apply(doc.object());
    });
}

void RemoteConfig::apply(const QJsonObject &document)
{
    // An absent or malformed key resets its value: a document without "disabled" switches every
    // feature back on.
    const qint64 minVersion = integerOrZero(document.value(u"minVersion"));
    const QSet<QString> disabled = stringSetOrEmpty(document.value(u"disabled"));
    {
        // Released before the alerts below, so that readers on other threads never wait for the
        // user's answer.
        QMutexLocker lock(&m_mutex);
        m_minVersion = minVersion;
        m_disabled = disabled;
    }

    QStringList sorted(disabled.begin(), disabled.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList quoted;
    for (const QString &s : sorted)
        quoted << u'"' + s + u'"';
    DebugLog::log(QStringLiteral("config à distance : min=") + QString::number(minVersion) + QStringLiteral(" coupé=[")
                  + quoted.join(QStringLiteral(", ")) + u']');

    const Platform &p = Platform::get();
    const QJsonValue message = document.value(u"message");
    if (message.isObject()) {
        const QJsonObject m = message.toObject();
        const bool allStrings = std::all_of(m.begin(), m.end(), [](const auto &v) { return v.isString(); });
        const QString id = m.value(u"id").toString();
        const QVariant seen = p.defaults->object(QStringLiteral("remoteMessageSeen"));
        // The kind is checked because toString() would also turn a stored number 5 into "5".
        const bool alreadySeen = UserDefaults::kindOf(seen) == UserDefaults::Kind::String && seen.toString() == id;
        if (allStrings && m.contains(u"id") && !alreadySeen) {
            std::optional<QString> text;
            // With the interface in "pl" and a message holding "fr" and "en", the English text
            // wins. With none of the three, nothing is shown and the id is not marked as seen.
            for (const QString &lang : {Loc::lang(), QStringLiteral("en"), QStringLiteral("fr")})
                if (m.contains(lang)) {
                    text = m.value(lang).toString();
                    break;
                }
            if (text) {
                // Stored before asking, so a document applied while the alert is open finds the
                // message already seen.
                p.defaults->setString(QStringLiteral("remoteMessageSeen"), id);
                p.alerts->ask(QStringLiteral("Orlyn"), *text);
            }
        }
    }

    if (m_build < minVersion && !m_alertShown) {
        // Also set before asking: the alert comes at most once per run of the program's shared
        // instance.
        m_alertShown = true;
        const int answer = p.alerts->ask(
            Loc::t(QStringLiteral("Mise à jour nécessaire")),
            Loc::t(QStringLiteral("Cette version de Orlyn n'est plus prise en charge. Installe la dernière version.")),
            {Loc::t(QStringLiteral("Mettre à jour maintenant")), Loc::t(QStringLiteral("Plus tard"))});
        // Answer 0 is the first label, "update now".
        if (answer == 0 && m_install)
            m_install();
    }
}

qint64 RemoteConfig::minVersion() const
{
    QMutexLocker lock(&m_mutex);
    return m_minVersion;
}

QSet<QString> RemoteConfig::disabled() const
{
    QMutexLocker lock(&m_mutex);
    return m_disabled;
}

bool RemoteConfig::disabledContains(const QString &feature) const
{
    QMutexLocker lock(&m_mutex);
    return m_disabled.contains(feature);
}
