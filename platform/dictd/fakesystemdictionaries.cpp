/*
 * Answers dictionary queries from tables that a test fills beforehand. Records and definitions sit
 * in separate hashes under a key made of dictionary id and word, and a lookup needs an exact match
 * of both. Neither hash is checked against the list of dictionaries, so an id can have records
 * without being listed by available(). One mutex guards all the state, and results are returned by
 * value.
 */
#include "fakesystemdictionaries.h"

namespace {
// The line break keeps the pairs "a", "bc" and "ab", "c" apart.
QString keyOf(const QString &id, const QString &text)
{
    return id + u'\n' + text;
}
} // namespace

void FakeSystemDictionaries::addDictionary(const QString &name, const QString &id, const QStringList &languages)
{
    std::lock_guard guard(m_lock);
    m_dictionaries.append({name, id, languages});
}

void FakeSystemDictionaries::addRecord(const QString &dictionaryId, const QString &search, const Record &record)
{
    std::lock_guard guard(m_lock);
    // Repeated calls for one key collect records in call order, whereas setTextDefinition()
    // replaces the earlier text.
    m_records[keyOf(dictionaryId, search)].append(record);
}

void FakeSystemDictionaries::setTextDefinition(const QString &dictionaryId, const QString &word, const QString &text)
{
    std::lock_guard guard(m_lock);
    m_definitions.insert(keyOf(dictionaryId, word), text);
}

void FakeSystemDictionaries::setCanSearchRecords(bool can)
{
    std::lock_guard guard(m_lock);
    m_canSearch = can;
}

int FakeSystemDictionaries::searches() const
{
    std::lock_guard guard(m_lock);
    return m_searches;
}

QList<SystemDictionaries::Dictionary> FakeSystemDictionaries::available()
{
    std::lock_guard guard(m_lock);
    return m_dictionaries;
}

bool FakeSystemDictionaries::canSearchRecords() const
{
    std::lock_guard guard(m_lock);
    return m_canSearch;
}

std::optional<QList<SystemDictionaries::Record>> FakeSystemDictionaries::records(const QString &dictionaryId,
                                                                                  const QString &search)
{
    std::lock_guard guard(m_lock);
    // Counted before the lookup, so a search that finds nothing counts too.
    ++m_searches;
    const auto it = m_records.constFind(keyOf(dictionaryId, search));
    if (it == m_records.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QString> FakeSystemDictionaries::textDefinition(const QString &dictionaryId, const QString &word)
{
    std::lock_guard guard(m_lock);
    const auto it = m_definitions.constFind(keyOf(dictionaryId, word));
    if (it == m_definitions.constEnd())
        return std::nullopt;
    return *it;
}
