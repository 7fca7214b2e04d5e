#pragma once

#include "aiprovider.h"

#include <QJsonObject>
#include <QString>
#include <functional>
#include <optional>

// One request to one provider, turned into an answer text and a failure flag.
// The outside chat services get the request of their own interface, signed
// with the user's key; the product service goes through OrlynAI; the local
// model is never asked here ("…"). Callbacks run on the main thread.
namespace CloudAI {
// `failed`: the provider did not serve the request at all (no connection,
// 403, 429, 500 and above, overload after its one retry).
using Done = std::function<void(QString text, bool failed)>;

void makeRequest(AIProvider provider, const QString &user, const QString &system, int maxTokens,
                 const std::optional<QString> &model, bool afterModelRefresh, Done done);

std::optional<QString> parseMessages(const QJsonObject &reply);
std::optional<QString> parseChatCompletion(const QJsonObject &reply);
QString networkFailureMessage(AIProvider provider);
// The request body of a provider, as sent.
QJsonObject body(AIProvider provider, const QString &user, const QString &system, int maxTokens,
                 const std::optional<QString> &model);
} // namespace CloudAI
