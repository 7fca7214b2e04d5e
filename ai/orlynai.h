#pragma once

#include <QString>
#include <functional>

// The product's own AI service, answering without a key of the user's.
namespace OrlynAI {
// (text, failed); a failure text begins with "⚠️ ". Main thread callback.
using Done = std::function<void(QString text, bool failed)>;

void ask(const QString &user, const QString &system, int maxTokens, Done done);
// False until the product server's address is set up, and while the remote
// switch "orlyn" withdraws the service.
bool isAvailable();
} // namespace OrlynAI
