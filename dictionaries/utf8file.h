#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A data file read whole, or nothing when there is no path, the file cannot
// be opened or read, or it is empty. A damaged line (not UTF-8, or the last
// one cut short by the file's end) is left out and told of (`DataDamage`):
// the rest of the list still answers.
class Utf8File
{
public:
    static std::optional<QString> readText(const QString &path);
    // The bytes themselves, for tables that keep offsets into them.
    static std::optional<QByteArray> readBytes(const QString &path);
};
