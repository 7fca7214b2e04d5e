#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// One dictd record cut into its parts: the headword line, and the senses
// numbered within their part of speech, with the word lists (synonyms,
// antonyms, see also) and the notes set apart. Knows the three layouts a
// Debian user has: WordNet ("n 1: ..."), GCIDE ("Word \Word\, n. ... 1. ...")
// and FreeDict ("word /pron/ <n, fem>" then "1. ..."). The other program
// parts read a system dictionary as a flat definition ("water noun 1 ... 2
// ... verb 1 ...") or as the record's HTML; both are written from here.
struct DictdEntry
{
    struct Sense
    {
        QString pos;     // "noun", "verb" ...; empty when the record does not say
        QString text;    // the definition or the translations
        QStringList notes;
        QList<std::pair<QString, QStringList>> lists; // ("synonyms", words) ...
    };

    QString headword;
    QString pronunciation; // as the record writes it, with its slashes
    QString gender;        // "masculine", "feminine" for FreeDict nouns
    QList<Sense> senses;

    // None when the text follows none of the known layouts.
    static std::optional<DictdEntry> parse(const QString &record);

    // The senses of several records of one word, in record order.
    void append(const DictdEntry &other);
    QString flatText() const;
    QString html() const;
};
