/*
 * Serves byte ranges of a dictionary text, going through a table of chunk positions when the file
 * is compressed. open() takes that table from the gzip header's extra field and turns the chunk
 * sizes into file offsets. read() then maps a range of the text to chunk numbers, inflates those
 * chunks one by one and cuts out the range. For a .dz file open() must have succeeded first, since
 * read() depends on the chunk length and offsets it leaves behind. No file handle is kept: each
 * call opens the file anew.
 */
#include "dictzipfile.h"

#include <QFile>
#include <QList>

#include <zlib.h>

namespace {

quint16 u16le(const QByteArray &b, qsizetype at)
{
    // The uchar casts keep bytes of 0x80 and above from being sign-extended; 0x34 0x12 gives
    // 0x1234. The caller makes sure that at + 1 is inside the array.
    return quint16(uchar(b[at])) | quint16(uchar(b[at + 1])) << 8;
}

constexpr uchar kFlagHeaderCrc = 2;
constexpr uchar kFlagExtra = 4;
constexpr uchar kFlagName = 8;
constexpr uchar kFlagComment = 16;
// No sane dictionary header runs longer (the chunk table of a 4 GiB text
// with 58 KiB chunks is about 150 KiB).
constexpr qint64 kMaxHeader = 1 << 20;

} // namespace

DictzipFile::DictzipFile(const QString &path) : m_path(path) {}

bool DictzipFile::open()
{
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (!m_path.endsWith(QLatin1String(".dz"))) {
        m_compressed = false;
        return true;
    }
    const QByteArray head = f.read(kMaxHeader);
    // Twelve bytes cover the fixed ten-byte gzip header and the extra field's length read below.
    if (head.size() < 12 || uchar(head[0]) != 0x1f || uchar(head[1]) != 0x8b || head[2] != 8)
        return false;
    const uchar flags = uchar(head[3]);
    qsizetype pos = 10;
    if (!(flags & kFlagExtra))
        return false; // plain gzip: no random access
    const quint16 extraLength = u16le(head, pos);
    pos += 2;
    if (pos + extraLength > head.size())
        return false;
    const qsizetype extraEnd = pos + extraLength;
    qsizetype sub = pos;
    bool found = false;
    QList<quint16> sizes;
    // Each subfield is two id bytes, a two-byte length and its data; unknown ones are skipped by
    // that length.
    while (sub + 4 <= extraEnd) {
        const char si1 = head[sub];
        const char si2 = head[sub + 1];
        const quint16 len = u16le(head, sub + 2);
        const qsizetype data = sub + 4;
        if (data + len > extraEnd)
            return false;
        if (si1 == 'R' && si2 == 'A' && len >= 6) {
            m_chunkLength = u16le(head, data + 2);
            const quint16 count = u16le(head, data + 4);
            // The size table must fit in its subfield, and read() divides by the chunk length, so
            // zero is refused.
            if (6 + 2 * qsizetype(count) > len || m_chunkLength == 0)
                return false;
            for (quint16 i = 0; i < count; ++i)
                sizes.append(u16le(head, data + 6 + 2 * i));
            found = true;
            break;
        }
        sub = data + len;
    }
    if (!found)
        return false;
    pos = extraEnd;
    // The name and the comment are zero-terminated and come in this order, before the header
    // checksum.
    for (uchar flag : {kFlagName, kFlagComment}) {
        if (flags & flag) {
            const qsizetype nul = head.indexOf('\0', pos);
            if (nul < 0)
                return false;
            pos = nul + 1;
        }
    }
    if (flags & kFlagHeaderCrc)
        pos += 2;

    // With data starting at 100 and sizes 40 and 30 this holds 100, 140, 170: one entry more than
    // there are chunks, so each chunk's size is the difference of two neighbours.
    m_chunkStarts.clear();
    qint64 at = pos;
    m_chunkStarts.append(at);
    for (quint16 size : sizes) {
        at += size;
        m_chunkStarts.append(at);
    }
    if (at > f.size())
        return false;
    m_compressed = true;
    return true;
}

std::optional<QByteArray> DictzipFile::read(qint64 offset, qint64 length) const
{
    if (offset < 0 || length < 0)
        return std::nullopt;
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (!m_compressed) {
        if (offset + length > f.size() || !f.seek(offset))
            return std::nullopt;
        const QByteArray bytes = f.read(length);
        if (bytes.size() != length)
            return std::nullopt;
        return bytes;
    }
    if (length == 0)
        return QByteArray();

    const qint64 chunks = m_chunkStarts.size() - 1;
    // With chunks of 1000, offset 2500 and length 1000 need chunks 2 to 3, and skip below is 500.
    const qint64 first = offset / m_chunkLength;
    const qint64 last = (offset + length - 1) / m_chunkLength;
    if (last >= chunks)
        return std::nullopt;

    QByteArray text;
    for (qint64 c = first; c <= last; ++c) {
        const qint64 start = m_chunkStarts[c];
        const qint64 size = m_chunkStarts[c + 1] - start;
        if (!f.seek(start))
            return std::nullopt;
        QByteArray in = f.read(size);
        if (in.size() != size)
            return std::nullopt;
        QByteArray out(m_chunkLength, Qt::Uninitialized);
        z_stream zs{};
        // Negative window bits select raw deflate: the chunks carry no gzip or zlib header of
        // their own.
        if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
            return std::nullopt;
        zs.next_in = reinterpret_cast<Bytef *>(in.data());
        zs.avail_in = uInt(in.size());
        zs.next_out = reinterpret_cast<Bytef *>(out.data());
        zs.avail_out = uInt(out.size());
        const int rc = inflate(&zs, Z_SYNC_FLUSH);
        const qint64 produced = out.size() - zs.avail_out;
        inflateEnd(&zs);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
            return std::nullopt;
        text.append(out.constData(), produced);
        // Only the last chunk asked for may be short; a gap earlier would shift all the text after
        // it.
        if (produced < m_chunkLength && c != last)
            return std::nullopt; // a short chunk before the end: damaged
    }
    const qint64 skip = offset - first * m_chunkLength;
    // That last chunk may end before the range does, so the length is checked against what was
    // really inflated.
    if (skip + length > text.size())
        return std::nullopt;
    return text.mid(skip, length);
}
