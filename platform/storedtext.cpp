/*
 * Decodes in one stateless call, with a flag that keeps a leading U+FEFF.
 */
#include "storedtext.h"

#include <QStringDecoder>

QString StoredText::fromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}
