/*
 * Holds settings in a map under one mutex, handing out copies, so a caller's result does not
 * change with later writes.
 */
#include "memoryuserdefaults.h"

#include <QtDebug>

QVariant MemoryUserDefaults::object(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.value(key);
}

void MemoryUserDefaults::setObject(const QString &key, const QVariant &value)
{
    // Done before locking: remove() takes the same mutex, which is not recursive, so calling it
    // under the lock would deadlock.
    if (!value.isValid()) {
        remove(key);
        return;
    }
    if (!isStorable(value)) {
        qWarning("user defaults: unstorable value for key %s refused", qPrintable(key));
        return;
    }
    QMutexLocker lock(&m_mutex);
    m_values.insert(key, value);
}

void MemoryUserDefaults::remove(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    m_values.remove(key);
}

QStringList MemoryUserDefaults::keys() const
{
    QMutexLocker lock(&m_mutex);
    return m_values.keys();
}

QVariantMap MemoryUserDefaults::all() const
{
    QMutexLocker lock(&m_mutex);
    return m_values;
}
