#pragma once

#include <QString>
#include <optional>

// Who writes an AI answer. The raw values are what the settings store.
enum class AIProvider : int {
    apple = 0,    // the on-device (local) model
    claude = 1,   // Anthropic Messages
    openai = 2,   // OpenAI chat completions
    deepseek = 3, // DeepSeek chat completions
    orlyn = 4,    // the product's own AI service
};

namespace AIProviders {
// None for a raw value outside 0-4.
std::optional<AIProvider> fromRaw(qint64 raw);
// The secret-store account of the provider's key; empty for those without a key.
QString keychainAccount(AIProvider p);
// "Claude", "ChatGPT", "DeepSeek"; empty for the others.
QString displayName(AIProvider p);
bool isCloud(AIProvider p);
} // namespace AIProviders
