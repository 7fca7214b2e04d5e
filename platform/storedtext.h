#pragma once

#include <QByteArrayView>
#include <QString>

// Decodes a text the program stored as UTF-8, the same as it was written:
// `QString::fromUtf8` takes a U+FEFF that starts it for a byte-order mark
// and drops it, so a stored field beginning with one would lose it at each
// start. Bytes that are not UTF-8 read as U+FFFD, as there.
namespace StoredText {
QString fromUtf8(QByteArrayView bytes);
}
