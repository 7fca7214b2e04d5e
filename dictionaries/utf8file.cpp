/*
 * Reads a data file into memory for both public readers, which share wholeFile() and so the same
 * checks; readText() only adds the decoding.
 */
#include "utf8file.h"

#include "datadamage.h"

#include <QFile>

namespace {

std::optional<QByteArray> wholeFile(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = f.readAll();
    // readAll() returns what it got before an error, so its result alone cannot tell a partial
    // read from a whole one.
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    if (bytes.isEmpty()) {
        DataDamage::report(path, QStringLiteral("fichier vide"));
        return std::nullopt;
    }
    if (DataDamage::keepGoodLines(bytes, path) > 0 && bytes.isEmpty())
        return std::nullopt; // not one good line
    return bytes;
}

} // namespace

std::optional<QString> Utf8File::readText(const QString &path)
{
    const std::optional<QByteArray> bytes = wholeFile(path);
    return bytes ? std::optional<QString>(QString::fromUtf8(*bytes)) : std::nullopt;
}

std::optional<QByteArray> Utf8File::readBytes(const QString &path)
{
    return wholeFile(path);
}
