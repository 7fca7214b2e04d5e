#pragma once

#include "aiprovider.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <optional>

// The models an outside chat service offers the user's key, newest first,
// and the replacement of a configured model that the service withdrew.
// Lists are fetched anew at each use; callbacks run on the main thread.
namespace Models {
using ListDone = std::function<void(QStringList)>;
using PickDone = std::function<void(std::optional<QString>)>;

// Empty when there is no key, no list for the provider, or any failure.
void fetch(AIProvider provider, ListDone done);
// The reading half of fetch: an HTTP status and body.
QStringList parse(int status, const QByteArray &body, AIProvider provider);
std::optional<QString> family(const QString &id);
void preferred(AIProvider provider, const QString &current, PickDone done);
// Puts a replacement into the provider's model setting, logs it and tells
// the user; none when there is no replacement (the setting stays).
void refreshSelected(AIProvider provider, PickDone done);
// The provider's model setting.
QString configured(AIProvider provider);
} // namespace Models
