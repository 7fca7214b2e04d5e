#pragma once

#include "keyedlines.h"

#include <QString>
#include <QStringView>
#include <atomic>
#include <memory>
#include <mutex>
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
// published whole: a reader sees no table or the complete one. A missing or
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

    // Reads the file unless read; a second caller waits for the first.
    void ensureLoaded();
    // Whether the table is published (read, or found missing).
    bool published() const { return m_table.load() != nullptr; }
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
    void load();

    QString m_path;
    std::once_flag m_once;
    std::atomic<std::shared_ptr<const Table>> m_table;
};
