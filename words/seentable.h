#pragma once

#include "savedword.h"
#include "wordlog.h"

#include <QList>
#include <QString>

// One row of the seen-words table: a word and language of the word log with
// the days it was seen on.
struct SeenRow
{
    QString id; // "lang|word"
    QString word;
    QString lang;
    qint64 days = 0;
    QString first; // day keys "yyyy-MM-dd"
    QString last;
    bool saved = false;

    bool operator==(const SeenRow &) const = default;
};

// The seen-words table, built from the word log's rows and the kept words.
namespace SeenTable {
// Newest last day first, then by word.
QList<SeenRow> rows(const QList<WordLog::Row> &log, const QList<SavedWord> &kept);
// The rows shown for a search (lower-cased, trimmed) and a language ("" for all).
QList<SeenRow> filtered(const QList<SeenRow> &rows, const QString &query, const QString &lang);
// The distinct language codes of the rows, sorted.
QStringList languages(const QList<SeenRow> &rows);
enum class Column { Word, Lang, Days, First, Last };
void sort(QList<SeenRow> &rows, Column column, bool ascending);
// A header and one line per row, TAB-separated, lines joined by LF with none
// after the last, no byte-order mark.
QString csv(const QList<SeenRow> &rows);
// Writes the export through the durable writer; false (with the reason) when it failed.
bool write(const QString &path, const QList<SeenRow> &rows, QString *error = nullptr);
} // namespace SeenTable
