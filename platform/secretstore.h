#pragma once

#include <QString>

// The user's per-account secrets (API keys) in the desktop's secret store.
// Calls block while the store answers; callers that must not wait run them on
// a worker thread. Any thread.
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    // The secret kept for `account`; empty when there is none, when the store
    // cannot be read, or when the stored bytes are not UTF-8.
    virtual QString get(const QString &account) const = 0;
    // Keeps `value` for `account`, replacing the previous one; an empty value
    // removes it. False when the store refused (no secret service, a locked
    // collection): the previous secret is then still there.
    virtual bool set(const QString &account, const QString &value) = 0;
    // Grows whenever the secrets change in a way this object sees (its own
    // writes included); readers that keep copies read again when it moved.
    // A store that cannot tell stays at 0.
    virtual quint64 revision() const { return 0; }
};
