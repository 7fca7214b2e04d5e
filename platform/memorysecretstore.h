#pragma once

#include "secretstore.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>

// Secrets in memory, for tests: can be told to refuse every write, and can
// hold raw bytes that are not UTF-8.
class MemorySecretStore : public SecretStore
{
public:
    QString get(const QString &account) const override;
    bool set(const QString &account, const QString &value) override;
    quint64 revision() const override;

    void setRefusing(bool refusing);
    void setRaw(const QString &account, const QByteArray &bytes);
    int itemCount() const;

private:
    mutable QMutex m_mutex;
    QHash<QString, QByteArray> m_items;
    bool m_refusing = false;
    quint64 m_revision = 0;
};
