#pragma once

#include <QString>
#include <functional>

// The user's API keys, one per provider account, in the installed secret
// store. No copy is kept in memory: every read asks the store.
namespace Keychain {
// The key of the account; empty when there is none. Blocks while the store answers.
QString get(const QString &account);
// Stores the key, replacing the previous one; an empty value removes it.
// False when the store refused, the previous key then being kept.
bool set(const QString &account, const QString &value);
// get() on a worker thread; `done` runs on the main thread.
void getAsync(const QString &account, std::function<void(QString)> done);
} // namespace Keychain
