#include "libsecretstore.h"

#include <libsecret/secret.h>

#include <QStringDecoder>

namespace {

const SecretSchema *schema()
{
    // The schema name is not matched: items are found by their attributes only.
    static const SecretSchema s = {
        "org.orlyn.Orlyn.Secret",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &s;
}

} // namespace

LibSecretStore::LibSecretStore(QString service) : m_service(std::move(service)) {}

QString LibSecretStore::get(const QString &account) const
{
    if (account.isEmpty())
        return {};
    const QByteArray service = m_service.toUtf8();
    const QByteArray acc = account.toUtf8();
    GError *error = nullptr;
    SecretValue *value = secret_password_lookup_binary_sync(schema(), nullptr, &error, "service",
                                                            service.constData(), "account", acc.constData(), nullptr);
    if (error)
        g_error_free(error);
    if (!value)
        return {};
    gsize length = 0;
    const gchar *bytes = secret_value_get(value, &length);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes, qsizetype(length)));
    secret_value_unref(value);
    return utf8.hasError() ? QString() : text;
}

bool LibSecretStore::set(const QString &account, const QString &value)
{
    if (account.isEmpty())
        return false;
    const QByteArray service = m_service.toUtf8();
    const QByteArray acc = account.toUtf8();
    GError *error = nullptr;
    bool ok = false;
    if (value.isEmpty()) {
        // Removing what is not there is no failure.
        secret_password_clear_sync(schema(), nullptr, &error, "service", service.constData(), "account",
                                   acc.constData(), nullptr);
        ok = !error;
    } else {
        // Storing replaces the item with the same attributes in place, so a
        // refused store leaves the previous secret untouched.
        const QByteArray secret = value.toUtf8();
        const QByteArray label = "Orlyn: " + acc;
        ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret.constData(),
                                        nullptr, &error, "service", service.constData(), "account", acc.constData(),
                                        nullptr);
        ok = ok && !error;
    }
    if (error)
        g_error_free(error);
    return ok;
}
