#pragma once

#include "cedict.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Builds the Chinese dictionary's tables from its files' text, aside, before
// they are published. Any thread.
namespace CEDictBuilder {

// The whole file, or nothing when it cannot be read or is not UTF-8; `why`
// then says what went wrong.
std::optional<QByteArray> readUtf8File(const QString &path, QString *why);
// Fills `tables`, whose dictionary text (and character text, when
// `withCharacters`) are in place and which nobody else sees yet; `wordCounts`,
// the "headword TAB count" lines of the word count file, when there is one.
void build(CEDict::Tables &tables, bool withCharacters, const QByteArray *wordCounts);

} // namespace CEDictBuilder
