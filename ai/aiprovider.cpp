/*
 * Converts stored numbers to providers and providers to the names used for keys and display.
 */
#include "aiprovider.h"

namespace AIProviders {

std::optional<AIProvider> fromRaw(qint64 raw)
{
    // Tested before narrowing to int, where 4294967297 would turn into 1.
    if (raw < 0 || raw > 4)
        return std::nullopt;
    return AIProvider(int(raw));
}

// These names locate saved keys: changing one would leave a user's stored key unfound.
QString keychainAccount(AIProvider p)
{
    switch (p) {
    case AIProvider::claude: return QStringLiteral("claude");
    case AIProvider::openai: return QStringLiteral("openai");
    case AIProvider::deepseek: return QStringLiteral("deepseek");
    default: return {};
    }
}

QString displayName(AIProvider p)
{
    switch (p) {
    case AIProvider::claude: return QStringLiteral("Claude");
    case AIProvider::openai: return QStringLiteral("ChatGPT");
    case AIProvider::deepseek: return QStringLiteral("DeepSeek");
    default: return {};
    }
}

bool isCloud(AIProvider p)
{
    return p == AIProvider::claude || p == AIProvider::openai || p == AIProvider::deepseek;
}

} // namespace AIProviders
