#include "keychain.h"

#include "aiservices.h"
#include "offmain.h"
#include "secretstore.h"


namespace Keychain {

QString get(const QString &account)
{
    if (account.isEmpty())
        return {};
    return AIServices::get()->secrets->get(account);
}

bool set(const QString &account, const QString &value)
{
    if (account.isEmpty())
        return false;
    return AIServices::get()->secrets->set(account, value);
}

void getAsync(const QString &account, std::function<void(QString)> done)
{
    if (account.isEmpty()) {
        done(QString());
        return;
    }
    runOffMain([account] { return get(account); }, [done = std::move(done)](const QString &key) { done(key); });
}

} // namespace Keychain
