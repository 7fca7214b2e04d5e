#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <mutex>
#include <optional>
#include <utility>

// The Thai dictionary, read whole from "th-dict.tsv" on first use:
//   headword TAB ipa TAB paiboon TAB rtgs TAB pos|glosses ¶ pos|glosses
// Thai has no blanks between words, so it also finds the longest headword
// at the start of a text. A missing file is an empty dictionary for the life
// of the process. Any thread: the lock covers the load, after which the
// tables never change.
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
    void load();

    QString m_filePath;
    std::mutex m_lock;
    bool m_loaded = false;
    QHash<QString, Entry> m_map;
    int m_maxLen = 1;
};
