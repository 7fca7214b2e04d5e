#pragma once

#include "systemdictionaries.h"

#include <QHash>
#include <mutex>

class DictzipFile;

// The dictd databases of a folder (/usr/share/dictd): NAME.index, sorted
// lines "key TAB offset TAB length [TAB headword]" with base-64 numbers, and
// NAME.dict.dz (dictzip) or NAME.dict holding the records' text. Read
// straight from the files, without a dictd server: a halving search over
// the index file and random access into the text. A dictionary's id is its
// path without extension. Records known to DictdEntry come back as its HTML,
// text definitions as its flat text.
class DictdDictionaries : public SystemDictionaries
{
public:
    explicit DictdDictionaries(const QString &folder = QStringLiteral("/usr/share/dictd"));
    ~DictdDictionaries() override;

    QList<Dictionary> available() override;
    bool canSearchRecords() const override { return true; }
    std::optional<QList<Record>> records(const QString &dictionaryId, const QString &search) override;
    std::optional<QString> textDefinition(const QString &dictionaryId, const QString &word) override;

    // dictd's key for a word: lower case, only letters, digits and blanks
    // (unless the database keeps all characters or case).
    static QString indexKey(const QString &word, bool allChars = false, bool caseSensitive = false);
    // Language codes named by a database file name ("freedict-fra-eng").
    static QStringList languagesOf(const QString &baseName);

private:
    struct Database;
    // The records with their text as the database holds it.
    std::optional<QList<Record>> rawRecords(const QString &dictionaryId, const QString &search);
    std::shared_ptr<Database> database(const QString &id);

    QString m_folder;
    std::mutex m_lock;
    QHash<QString, std::shared_ptr<Database>> m_databases;
};
