#include "storedjson.h"

QJsonDocument StoredJson::parse(const QByteArray &bytes, QJsonParseError *error)
{
    static constexpr QByteArrayView kMark("\xEF\xBB\xBF");
    // A mark that opens the file is the file's own, which the parser skips.
    const qsizetype first = bytes.startsWith(kMark) ? kMark.size() : 0;
    qsizetype at = bytes.indexOf(kMark, first);
    if (at < 0)
        return QJsonDocument::fromJson(bytes, error);
    // Outside a string these bytes are an error either way; inside one, the
    // escape stands for the same character and is kept.
    QByteArray escaped;
    escaped.reserve(bytes.size() + 16);
    qsizetype from = 0;
    for (; at >= 0; at = bytes.indexOf(kMark, from)) {
        escaped.append(QByteArrayView(bytes).sliced(from, at - from));
        escaped.append("\\ufeff");
        from = at + kMark.size();
    }
    escaped.append(QByteArrayView(bytes).sliced(from));
    return QJsonDocument::fromJson(escaped, error);
}
