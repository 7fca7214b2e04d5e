/*
 * Walks the chunks of a WAV file held in memory and hands back the first data chunk cut to whole
 * frames, with the format it was announced in. The walk starts after the 12-byte header and skips
 * chunks it does not know. The format has to come before the data, and a walk that ends without
 * data gives none.
 */
#include "soundplayer.h"

#include <QtEndian>

namespace {

quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

} // namespace

std::optional<WavSound> parseWav(const QByteArray &bytes)
{
    const qsizetype n = bytes.size();
    if (n < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    const char *d = bytes.constData();
    WavSound sound;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= n) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = u32(d + at + 4);
        const qsizetype body = at + 8;
        // espeak-ng writes 0x7fffffff-ish sizes for the data of a stream;
        // a data chunk may run to the end of the file, never past it.
        const qsizetype available = n - body;
        if (id == "fmt ") {
            if (size < 16 || qsizetype(size) > available)
                return std::nullopt;
            if (u16(d + body) != 1) // PCM only
                return std::nullopt;
            sound.channels = u16(d + body + 2);
            sound.sampleRate = int(u32(d + body + 4));
            // Offsets 8 to 13, the byte rate and block size, are passed over: the frame size is
            // worked out from channels and bits instead.
            sound.bitsPerSample = u16(d + body + 14);
            if ((sound.channels != 1 && sound.channels != 2) ||
                (sound.bitsPerSample != 8 && sound.bitsPerSample != 16) || sound.sampleRate <= 0 ||
                sound.sampleRate > 384000)
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            // Without a format the frame below would be 0 bytes and the remainder a division by
            // zero.
            if (!haveFormat)
                return std::nullopt;
            const qsizetype length = std::min<qsizetype>(qsizetype(size), available);
            const int frame = sound.channels * sound.bitsPerSample / 8;
            // A partial last frame is dropped: 1023 bytes of 16-bit stereo, 4 bytes a frame, keep
            // 1020.
            sound.samples = bytes.mid(body, length - length % frame);
            if (sound.samples.isEmpty())
                return std::nullopt;
            return sound;
        }
        if (qsizetype(size) > available)
            return std::nullopt;
        // Chunks start at even offsets, so a body of 5 bytes is followed by one of padding and
        // moves on by 6.
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}
