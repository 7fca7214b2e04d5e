#pragma once

#include <QJsonObject>
#include <QStringList>
#include <functional>

// The product server: one JSON POST tried over its base addresses in turn.
// The result is always an object: the first reply that is a JSON object with
// an "ok" key, its "_status" set to the HTTP status, or {"ok": false,
// "error": "offline"} when no address gave one. The callback runs on the main
// thread.
namespace ServerClient {
using Done = std::function<void(QJsonObject)>;

void post(const QString &path, const QJsonObject &body, int timeoutMs, Done done);
// POST "/v1/ai" with the product AI time-out.
void askAI(const QJsonObject &body, Done done);
// Whether a base address may be used: https, or http to this machine only.
bool isAllowedBase(const QString &base);
// The preference holding the product server's addresses, separated by
// spaces or commas.
inline constexpr char kAddressPreference[] = "productServer";
// The addresses in use: those installed with the AI services, else those of
// the preference; only allowed ones, without a trailing "/". Empty when none
// was set up: then nothing is sent.
QStringList productBases();
} // namespace ServerClient
