/*
 * Holds the fixed table of key-obtaining help, one entry per cloud provider, built on first use
 * and shared by reference for the life of the program.
 */
#include "aiconsole.h"

const QList<AIConsole> &aiConsoles()
{
    // The account strings equal those of AIProviders::keychainAccount and must stay so for an
    // entry to find its key. Texts are stored untranslated, so this static list does not freeze
    // one interface language; rewording the French changes the lookup key and needs the
    // translations updated.
    static const QList<AIConsole> consoles{
        {QStringLiteral("claude"),
         QStringLiteral("Pour avoir une clé Claude :\n1. Crée un compte sur la console d'Anthropic.\n2. Ajoute du "
                        "crédit (Billing).\n3. Crée une clé (API Keys → Create Key).\n4. Copie la clé et colle-la ici."),
         QStringLiteral("Ouvrir la console d'Anthropic"),
         QUrl(QStringLiteral("https://console.anthropic.com/settings/keys"))},
        {QStringLiteral("openai"),
         QStringLiteral("Pour avoir une clé ChatGPT :\n1. Crée un compte sur la plateforme d'OpenAI.\n2. Ajoute du "
                        "crédit (Billing).\n3. Crée une clé (API keys → Create new secret key).\n4. Copie la clé et "
                        "colle-la ici."),
         QStringLiteral("Ouvrir la plateforme d'OpenAI"), QUrl(QStringLiteral("https://platform.openai.com/api-keys"))},
        {QStringLiteral("deepseek"),
         QStringLiteral("Pour avoir une clé DeepSeek :\n1. Crée un compte sur la plateforme de DeepSeek.\n2. Ajoute du "
                        "crédit (Top up).\n3. Crée une clé (API keys → Create new API key).\n4. Copie la clé et "
                        "colle-la ici."),
         QStringLiteral("Ouvrir la plateforme de DeepSeek"),
         QUrl(QStringLiteral("https://platform.deepseek.com/api_keys"))},
    };
    return consoles;
}
