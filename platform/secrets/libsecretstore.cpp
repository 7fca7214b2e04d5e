#include "libsecretstore.h"

#include <QStringDecoder>

#include <libsecret/secret.h>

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

// libsecret keeps one connection to the secret service; when the service was
// restarted since (a new login, a crashed keyring), every call fails until
// that connection is dropped.
bool serviceGone(const GError *error)
{
    return error && error->domain == G_DBUS_ERROR
           && (error->code == G_DBUS_ERROR_SERVICE_UNKNOWN || error->code == G_DBUS_ERROR_NAME_HAS_NO_OWNER
               || error->code == G_DBUS_ERROR_UNKNOWN_OBJECT);
}

// Runs `call` once more on a fresh connection when the service had gone.
template <typename Call>
auto withReconnect(Call call)
{
    GError *error = nullptr;
    auto result = call(&error);
    if (serviceGone(error)) {
        g_clear_error(&error);
        secret_service_disconnect();
        result = call(&error);
    }
    const bool failed = error != nullptr;
    g_clear_error(&error);
    return std::make_pair(result, failed);
}

} // namespace

LibSecretStore::LibSecretStore(QString service) : m_service(std::move(service)) {}

QString LibSecretStore::get(const QString &account) const
{
    if (account.isEmpty())
        return {};
    const QByteArray service = m_service.toUtf8();
    const QByteArray acc = account.toUtf8();
    const auto [value, failed] = withReconnect([&](GError **error) {
        return secret_password_lookup_binary_sync(schema(), nullptr, error, "service", service.constData(), "account",
                                                  acc.constData(), nullptr);
    });
    if (!value)
        return {};
    gsize length = 0;
    const gchar *bytes = secret_value_get(value, &length);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes, qsizetype(length)));
    secret_value_unref(value);
    return (failed || utf8.hasError()) ? QString() : text;
}

bool LibSecretStore::set(const QString &account, const QString &value)
{
    if (account.isEmpty())
        return false;
    const QByteArray service = m_service.toUtf8();
    const QByteArray acc = account.toUtf8();
    if (value.isEmpty()) {
        // Removing what is not there is no failure.
        const auto [cleared, failed] = withReconnect([&](GError **error) {
            return secret_password_clear_sync(schema(), nullptr, error, "service", service.constData(), "account",
                                              acc.constData(), nullptr);
        });
        Q_UNUSED(cleared);
        return !failed;
    }
    // Storing replaces the item with the same attributes in place, so a
    // refused store leaves the previous secret untouched.
    const QByteArray secret = value.toUtf8();
    const QByteArray label = "Orlyn: " + acc;
    const auto [stored, failed] = withReconnect([&](GError **error) {
        return secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret.constData(),
                                          nullptr, error, "service", service.constData(), "account", acc.constData(),
                                          nullptr);
    });
    return stored && !failed;
}
