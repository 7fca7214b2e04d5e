#pragma once

#include "systemdictionaries.h"

#include <QHash>
#include <mutex>

// In-memory dictionaries for tests: records added per dictionary and search
// text, text definitions per dictionary (empty id: the default ones).
class FakeSystemDictionaries : public SystemDictionaries
{
public:
    void addDictionary(const QString &name, const QString &id, const QStringList &languages = {});
    void addRecord(const QString &dictionaryId, const QString &search, const Record &record);
    void setTextDefinition(const QString &dictionaryId, const QString &word, const QString &text);
    void setCanSearchRecords(bool can);
    // Number of record searches made so far.
    int searches() const;

    QList<Dictionary> available() override;
    bool canSearchRecords() const override;
    std::optional<QList<Record>> records(const QString &dictionaryId, const QString &search) override;
    std::optional<QString> textDefinition(const QString &dictionaryId, const QString &word) override;

private:
    mutable std::mutex m_lock;
    QList<Dictionary> m_dictionaries;
    QHash<QString, QList<Record>> m_records;     // id + '\n' + search
    QHash<QString, QString> m_definitions;       // id + '\n' + word
    bool m_canSearch = true;
    int m_searches = 0;
};
