#include "apikeys.h"

#include "keychain.h"

const QList<ApiKeys::Service> &ApiKeys::services()
{
    static const QList<Service> all{
        {AIProvider::claude, QStringLiteral("claude"), QStringLiteral("Claude (Anthropic)"),
         QStringLiteral("sk-ant-…"), QUrl(QStringLiteral("https://console.anthropic.com/settings/keys"))},
        {AIProvider::openai, QStringLiteral("openai"), QStringLiteral("ChatGPT (OpenAI)"), QStringLiteral("sk-…"),
         QUrl(QStringLiteral("https://platform.openai.com/api-keys"))},
        {AIProvider::deepseek, QStringLiteral("deepseek"), QStringLiteral("DeepSeek"), QStringLiteral("sk-…"),
         QUrl(QStringLiteral("https://platform.deepseek.com/api_keys"))},
    };
    return all;
}

const ApiKeys::Service *ApiKeys::forProvider(AIProvider provider)
{
    for (const Service &s : services())
        if (s.provider == provider)
            return &s;
    return nullptr;
}

QString ApiKeys::trimmed(const QString &typed)
{
    return typed.trimmed();
}

bool ApiKeys::save(const QString &account, const QString &typed)
{
    // One replacing write: the old key goes only once the new one is kept.
    return Keychain::set(account, trimmed(typed));
}
