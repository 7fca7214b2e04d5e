#include "keychain.h"

#include "aiservices.h"
#include "offmain.h"
#include "secretstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QThreadPool>

namespace Keychain {

namespace {

// The keys read, for one secret store: a store installed later is another
// source, and its keys are read again.
struct Cache
{
    QMutex mutex;
    const SecretStore *store = nullptr;
    quint64 revision = 0;
    QHash<QString, QString> keys;
    QHash<QString, qint64> readAt; // ms of `clock` when each key was read
    QSet<QString> refreshing;
    QElapsedTimer clock;
};

// Changes made outside this program (another program editing the keyring)
// are picked up by reading a key again, off the main thread, once it is
// this old; meanwhile the copy in memory answers.
constexpr qint64 kRefreshAfterMs = 60000;

Cache &cache()
{
    static Cache c;
    return c;
}

} // namespace

QString get(const QString &account)
{
    if (account.isEmpty())
        return {};
    const std::shared_ptr<const AIServices> services = AIServices::get();
    const SecretStore *store = services->secrets.get();
    if (!store)
        return {};
    const quint64 revision = store->revision();
    Cache &c = cache();
    {
        QMutexLocker lock(&c.mutex);
        if (c.store == store && c.revision == revision) {
            const auto it = c.keys.constFind(account);
            if (it != c.keys.constEnd()) {
                if (c.clock.elapsed() - c.readAt.value(account) > kRefreshAfterMs && !c.refreshing.contains(account)
                    && QCoreApplication::instance()) {
                    c.refreshing.insert(account);
                    QThreadPool::globalInstance()->start([account, services] {
                        const QString fresh = services->secrets->get(account);
                        Cache &c = cache();
                        QMutexLocker lock(&c.mutex);
                        c.refreshing.remove(account);
                        if (c.store == services->secrets.get()) {
                            c.keys.insert(account, fresh);
                            c.readAt.insert(account, c.clock.elapsed());
                        }
                    });
                }
                return it.value();
            }
        }
    }
    // Read outside the lock: the store may take a while, other accounts need
    // not wait for it.
    const QString key = store->get(account);
    QMutexLocker lock(&c.mutex);
    if (c.store != store || c.revision != revision) {
        c.store = store;
        c.revision = revision;
        c.keys.clear();
        c.readAt.clear();
    }
    if (!c.clock.isValid())
        c.clock.start();
    c.keys.insert(account, key);
    c.readAt.insert(account, c.clock.elapsed());
    return key;
}

bool set(const QString &account, const QString &value)
{
    if (account.isEmpty())
        return false;
    const std::shared_ptr<const AIServices> services = AIServices::get();
    if (!services->secrets)
        return false;
    const bool ok = services->secrets->set(account, value);
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    // What the store holds now is read again at the next question.
    c.keys.remove(account);
    return ok;
}

void getAsync(const QString &account, std::function<void(QString)> done)
{
    if (account.isEmpty()) {
        done(QString());
        return;
    }
    runOffMain([account] { return get(account); }, [done = std::move(done)](const QString &key) { done(key); });
}

void warmUp(const QStringList &accounts)
{
    for (const QString &a : accounts)
        getAsync(a, [](const QString &) {});
}

void forget()
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    c.store = nullptr;
    c.keys.clear();
    c.readAt.clear();
}

} // namespace Keychain
