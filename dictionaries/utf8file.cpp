#include "utf8file.h"

#include <QFile>
#include <QStringDecoder>

namespace {

std::optional<QByteArray> wholeFile(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QString> decoded(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> Utf8File::readText(const QString &path)
{
    const std::optional<QByteArray> bytes = wholeFile(path);
    return bytes ? decoded(*bytes) : std::nullopt;
}

std::optional<QByteArray> Utf8File::readBytes(const QString &path)
{
    std::optional<QByteArray> bytes = wholeFile(path);
    if (!bytes || !decoded(*bytes))
        return std::nullopt;
    return bytes;
}
