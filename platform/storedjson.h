#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

// Reads a JSON file the program wrote, the same as it was written. Qt's
// parser decodes each string as a UTF-8 text of its own and so drops a
// U+FEFF that starts one, taking it for a byte-order mark: a kept text
// beginning with one would lose it at each start. Every store reads its
// JSON through here.
namespace StoredJson {
QJsonDocument parse(const QByteArray &bytes, QJsonParseError *error = nullptr);
}
