#pragma once

#include "cedict.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <optional>

// Builds the Chinese dictionary's tables from its files' text, aside, before
// they are published. Any thread.
class DataMapping;

namespace CEDictBuilder {

// A file's text, read whole into memory to be checked and parsed, and the
// file kept open, so that the tables can hold its mapping once they are
// built where `DataMapping` allows it.
struct FileText
{
    QByteArray bytes;
    std::unique_ptr<QFile> file; // open
};

// The whole file's good lines (`DataDamage` tells of the others), or nothing
// when it cannot be read or is empty; `why` then says what went wrong.
std::optional<FileText> readUtf8File(const QString &path, QString *why);
// Puts the file's mapping in the place of the bytes read from it and keeps
// it in `mapping`: the same bytes, of which only the pages read later come
// into memory, and those can be given back to the file. Leaves the bytes as
// they are when the file may not or cannot be mapped.
void mapInPlace(FileText &text, QByteArray &bytes, std::unique_ptr<DataMapping> &mapping);
// Fills `tables`, whose dictionary text (and character text, when
// `withCharacters`) are in place and which nobody else sees yet; `wordCounts`,
// the "headword TAB count" lines of the word count file, when there is one.
void build(CEDict::Tables &tables, bool withCharacters, const QByteArray *wordCounts);

} // namespace CEDictBuilder
