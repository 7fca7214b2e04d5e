#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A data file read whole, or nothing when there is no path, the file cannot
// be opened or read, or it is not UTF-8: a list is loaded complete or not at
// all.
class Utf8File
{
public:
    static std::optional<QString> readText(const QString &path);
    // The bytes themselves, for tables that keep offsets into them.
    static std::optional<QByteArray> readBytes(const QString &path);
};
