#pragma once

#include "builtonce.h"
#include "entry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <utility>

// The French-Chinese dictionary: lines in the Chinese dictionary's form
// (traditional simplified [pinyin] /sense/sense/) whose senses are French.
// Answers by Chinese headword and, through a reverse index of normalised
// French senses, by French word. Loaded on first use; a missing file is an
// empty dictionary for the life of the process. Any thread; one lock.
class CFDict
{
public:
    CFDict();
    // Reads the given file instead of "cfdict.txt" among the data files.
    explicit CFDict(const QString &filePath);

    CFDict(const CFDict &) = delete;
    CFDict &operator=(const CFDict &) = delete;

    static CFDict &shared();

    // The entries of a Chinese headword, in file order, the word as passed.
    EntryList lookup(const QString &word);
    // The entries one of whose senses normalises like the word, best first,
    // one per simplified headword.
    EntryList lookupFrench(const QString &word);

    // Lower case, parenthesised parts out, blanks collapsed, end punctuation off.
    static QString normalizeKey(const QString &text);

private:
    struct Tables
    {
        QHash<QString, EntryList> map;
        QHash<QString, QList<std::pair<Entry, qsizetype>>> rev;
        QHash<QString, int> charFreq; // keyed by user-perceived character
    };
    // The tables, read at the first call.
    std::shared_ptr<const Tables> tables();
    static void parseLine(Tables &tables, const QString &line);
    static double entryScore(const Tables &tables, const Entry &entry, qsizetype senseIndex);

    QString m_filePath;
    BuiltOnce<Tables> m_tables;
};
