/*
 * Keeps secrets as UTF-8 bytes in a hash, with each method holding the one mutex for its whole
 * body. An empty result from get() can mean a missing account or undecodable bytes.
 */
#include "memorysecretstore.h"

#include <QStringDecoder>

QString MemorySecretStore::get(const QString &account) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_items.constFind(account);
    if (account.isEmpty() || it == m_items.cend())
        return {};
    // Stateless makes a sequence cut off at the end of the bytes an error too, instead of waiting
    // for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(*it);
    return utf8.hasError() ? QString() : text;
}

bool MemorySecretStore::set(const QString &account, const QString &value)
{
    QMutexLocker lock(&m_mutex);
    if (m_refusing || account.isEmpty())
        return false;
    if (value.isEmpty())
        m_items.remove(account);
    else
        m_items.insert(account, value.toUtf8());
    // Counts accepted calls, not changes: storing the same value again or removing an absent
    // account moves it too.
    ++m_revision;
    return true;
}

quint64 MemorySecretStore::revision() const
{
    QMutexLocker lock(&m_mutex);
    return m_revision;
}

void MemorySecretStore::setRefusing(bool refusing)
{
    QMutexLocker lock(&m_mutex);
    m_refusing = refusing;
}

void MemorySecretStore::setRaw(const QString &account, const QByteArray &bytes)
{
    QMutexLocker lock(&m_mutex);
    m_items.insert(account, bytes);
    ++m_revision;
}

int MemorySecretStore::itemCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_items.size());
}
