#pragma once

#include "secretstore.h"

// Secrets as items of the Secret Service's default collection (the login
// keyring), found by two attributes: "service" (one name for the program)
// and "account".
class LibSecretStore : public SecretStore
{
public:
    explicit LibSecretStore(QString service);

    QString get(const QString &account) const override;
    bool set(const QString &account, const QString &value) override;

private:
    const QString m_service;
};
