#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The user's API keys, one per provider account, in the installed secret
// store. Each account is read from the store once and kept in this process's
// memory (never written anywhere else): asking whether AI can be used costs a
// look-up, not a round trip to the Secret Service. A key changed through
// set() is refreshed at once; installing other AI services starts afresh.
namespace Keychain {
// The key of the account; empty when there is none. Blocks while the store
// answers, the first time only.
QString get(const QString &account);
// Stores the key, replacing the previous one; an empty value removes it.
// False when the store refused, the previous key then being kept.
bool set(const QString &account, const QString &value);
// get() on a worker thread; `done` runs on the main thread.
void getAsync(const QString &account, std::function<void(QString)> done);
// Reads the accounts on a worker thread, so that the main thread's first
// question finds them in memory.
void warmUp(const QStringList &accounts);
// Forgets what was read: the next get() asks the store again.
void forget();
} // namespace Keychain
