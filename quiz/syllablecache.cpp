/*
 * Maps each piece of a reading to an index in `m_infos`, first by its packed bytes, then by its
 * normalised text, so that different spellings of a syllable share one index. A packable piece
 * that is no syllable is remembered too, as -1. Indexes stay valid as the list grows.
 */
#include "syllablecache.h"

#include "pinyinsounds.h"

int SyllableCache::find(QByteArrayView piece)
{
    quint64 packed = 0;
    const bool packable = pack(piece, packed);
    if (packable) {
        if (const auto it = m_packed.constFind(packed); it != m_packed.constEnd())
            return *it;
    }
    const QString text = PinyinSounds::normalized(QString::fromUtf8(piece));
    int index = -1;
    if (PinyinSounds::isNumberedSyllable(text)) {
        auto it = m_byText.constFind(text);
        if (it == m_byText.constEnd()) {
            it = m_byText.insert(text, int(m_infos.size()));
            m_infos.append({text});
        }
        index = *it;
    }
    if (packable)
        m_packed.insert(packed, index);
    return index;
}

bool SyllableCache::pack(QByteArrayView piece, quint64 &out)
{
    out = 0;
    int characters = 0;
    for (qsizetype i = 0; i < piece.size(); ++i, ++characters) {
        if (characters == 8)
            return false;
        const auto c = static_cast<unsigned char>(piece[i]);
        quint64 byte;
        // NUL is refused because leading zero bytes would pack like a shorter piece.
        if (c > 0 && c < 0x80) {
            byte = c;
        } else if (c == 0xC3 && i + 1 < piece.size()
                   && (static_cast<unsigned char>(piece[i + 1]) == 0xBC
                       || static_cast<unsigned char>(piece[i + 1]) == 0x9C)) {
            // ü and Ü take values just above ASCII, so they clash with no other character.
            byte = static_cast<unsigned char>(piece[++i]) == 0xBC ? 0x80 : 0x81;
        } else {
            return false;
        }
        out = (out << 8) | byte;
    }
    return true;
}
