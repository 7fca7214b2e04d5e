// The module "secrets": libsecret and its cryptography load with the first key read.
#include "libsecretstore.h"
#include "platformmodule.h"

ORLYN_MODULE_ENTRY SecretStore *orlyn_make_secret_store(const QString &service)
{
    return new LibSecretStore(service);
}
