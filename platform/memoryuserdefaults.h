#pragma once

#include "userdefaults.h"

#include <QMutex>
#include <QVariantMap>

// In-memory user defaults for tests and for running without a writable file.
class MemoryUserDefaults : public UserDefaults
{
public:
    MemoryUserDefaults() = default;
    explicit MemoryUserDefaults(const QVariantMap &initial) : m_values(initial) {}

    QVariant object(const QString &key) const override;
    void setObject(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    QStringList keys() const override;

    QVariantMap all() const;

private:
    mutable QMutex m_mutex;
    QVariantMap m_values;
};
