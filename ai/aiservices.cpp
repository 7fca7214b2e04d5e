/*
 * Keeps one process-wide set of AI settings behind a mutex and hands it out as a shared pointer to
 * const. Installing fills in missing parts before publishing, so readers get a complete set, and
 * the first get() installs the defaults when nothing else has.
 */
#include "aiservices.h"

#include "memorysecretstore.h"
#include "platform.h"
#include "serverclient.h"

#include <QMutex>
#include <QTimeZone>
#include <QUrl>

namespace {

QMutex &mutex()
{
    static QMutex m;
    return m;
}

std::shared_ptr<const AIServices> &current()
{
    static std::shared_ptr<const AIServices> s;
    return s;
}

} // namespace

QString AIServices::localModelBaseFrom(const QString &preference)
{
    QString base = preference.trimmed();
    // Questions and screen text leave the machine only over https.
    if (!ServerClient::isAllowedBase(base))
        return AIServices().localModelBase;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

void AIServices::install(AIServices services)
{
    if (!services.secrets)
        services.secrets = std::make_shared<MemorySecretStore>();
    if (!services.context)
        services.context = std::make_shared<PromptContext>();
    if (!services.timeZoneId)
        services.timeZoneId = [] { return QTimeZone::systemTimeZoneId(); };
    // Built before locking, so the mutex is not held while the set is copied into place.
    auto installed = std::make_shared<const AIServices>(std::move(services));
    QMutexLocker lock(&mutex());
    current() = std::move(installed);
}

std::shared_ptr<const AIServices> AIServices::get()
{
    {
        // This lock must end before install() runs, because install() takes the same non-recursive
        // mutex.
        QMutexLocker lock(&mutex());
        if (current())
            return current();
    }
    // Nothing installed: no keys can be read, nothing else changes.
    install(AIServices{});
    QMutexLocker lock(&mutex());
    return current();
}

HttpClient &AIServices::client() const
{
    return http ? *http : *Platform::get().http;
}
