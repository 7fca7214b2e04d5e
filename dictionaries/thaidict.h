#pragma once

#include "builtonce.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The Thai dictionary, read whole from "th-dict.tsv" on first use:
//   headword TAB ipa TAB paiboon TAB rtgs TAB pos|glosses ¶ pos|glosses
// Thai has no blanks between words, so it also finds the longest headword
// at the start of a text. A missing file is an empty dictionary for the life
// of the process. Any thread: read once, as every table a rest reads is
// (`BuiltOnce`), and never changed after.
class ThaiDict
{
public:
    struct Sense
    {
        QString pos;
        QString glosses;
        bool operator==(const Sense &) const = default;
    };
    struct Entry
    {
        QString ipa;
        QString paiboon;
        QString rtgs;
        QList<Sense> senses;
        bool operator==(const Entry &) const = default;
    };

    ThaiDict();
    explicit ThaiDict(const QString &filePath);
    ThaiDict(const ThaiDict &) = delete;
    ThaiDict &operator=(const ThaiDict &) = delete;

    static ThaiDict &shared();

    std::optional<Entry> lookup(const QString &word);
    // The longest headword beginning the text, with its entry.
    std::optional<std::pair<QString, Entry>> segment(const QString &text);
    // Characters of the longest headword; 1 before loading or when empty.
    int maxLen();

private:
    struct Tables
    {
        QHash<QString, Entry> map;
        int maxLen = 1;
    };
    // The tables, read at the first call.
    std::shared_ptr<const Tables> tables();

    QString m_filePath;
    BuiltOnce<Tables> m_tables;
};
