#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The dictionaries installed on the desktop: their names, their records by
// headword and the text of a definition. Calls are synchronous and may come
// from any thread.
class SystemDictionaries
{
public:
    struct Dictionary
    {
        QString name;          // readable name, as the dictionary gives it
        QString id;            // opaque reference for the other calls
        QStringList languages; // codes such as "fr", "en"; possibly empty
        bool operator==(const Dictionary &) const = default;
    };
    struct Record
    {
        std::optional<QString> headword; // none when the dictionary does not say
        std::optional<QString> text;     // none when the record has no text
    };

    virtual ~SystemDictionaries() = default;

    // Every installed dictionary, in no particular order.
    virtual QList<Dictionary> available() = 0;
    // False where the backend cannot search records at all.
    virtual bool canSearchRecords() const = 0;
    // The records of a dictionary found for a search text; none when it has
    // no such record (or no such dictionary).
    virtual std::optional<QList<Record>> records(const QString &dictionaryId, const QString &search) = 0;
    // The text definition of a word in a dictionary, or with an empty id in
    // the user's default dictionaries; none when nothing defines it.
    virtual std::optional<QString> textDefinition(const QString &dictionaryId, const QString &word) = 0;

    // The backend in use: what install() set last, else the desktop's dictd
    // databases under /usr/share/dictd.
    static std::shared_ptr<SystemDictionaries> installed();
    static void install(std::shared_ptr<SystemDictionaries> backend);
};
