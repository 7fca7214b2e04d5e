#pragma once

#include "builtonce.h"
#include "keyedlines.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

// The part of speech of each Chinese word, from a tagged lexicon
// ("zh-class.tsv" among the data files: word TAB classes, one a line, in the
// bytes' order of the words). The first letter of a word's classes is its
// usual class (n noun, v verb, a adjective, d adverb, r pronoun,
// p preposition, c conjunction, u particle, m numeral, q classifier,
// e interjection, i idiom, w word element, "-" none), the letters after it
// the classes its neighbours may give it instead ("vn": also a noun; "nv":
// also a verb; a trailing "q": a classifier after a numeral).
//
// Read once, off the main thread at start or at the first question, and
// published whole (`BuiltOnce`): a reader sees no table or the complete one,
// and never waits for a lowered thread's read of it. A missing or
// unreadable file is an empty table, logged; the glosses then decide. Any
// thread.
class ChineseClassTable
{
public:
    // Empty path: the data file found by `DataFiles`.
    explicit ChineseClassTable(QString path = {});
    ChineseClassTable(const ChineseClassTable &) = delete;
    ChineseClassTable &operator=(const ChineseClassTable &) = delete;

    static ChineseClassTable &shared();

    // Reads the file unless read; a caller waits only for a read at its own
    // priority or above.
    void ensureLoaded();
    // Whether the table is published (read, or found missing).
    bool published() const { return m_table.built(); }
    // The word's classes, or none for a word the table does not know.
    // Reads the table first if it is not yet.
    std::optional<QString> classesOf(QStringView word);
    // How many words the table holds.
    qsizetype size();

private:
    struct Table
    {
        KeyedLines lines; // the file's lines by word, mapped from the data folders
    };
    std::shared_ptr<const Table> table();

    QString m_path;
    BuiltOnce<Table> m_table;
};
