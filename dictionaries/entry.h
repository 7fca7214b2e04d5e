#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One dictionary entry: the Chinese dictionary's record, also the entry type
// of the French-Chinese dictionary. A plain value, copied freely.
struct Entry
{
    QString trad;   // traditional headword, as written in the file
    QString simp;   // simplified headword
    QString pinyin; // numbered pinyin exactly as written between the brackets
    QStringList defs;

    // A name's entry (of a person, a place, a work …): the dictionary writes
    // its reading with a capital (Li3, Bei3 jing1).
    bool isName() const { return !pinyin.isEmpty() && pinyin.front().isUpper(); }

    bool operator==(const Entry &) const = default;
};

using EntryList = QList<Entry>;
