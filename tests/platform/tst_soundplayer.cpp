/*
 * Feeds hand-built RIFF/WAVE bytes to the free function parseWav and checks whether a sound comes
 * back and how much sample data it holds. Small helpers put the chunks together, numbers in
 * little-endian order, so that a row can spoil one part and keep the rest well formed.
 */
#include "soundplayer.h"

#include <QtEndian>
#include <QtTest>

namespace {

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray fmt(quint16 format, quint16 channels, quint32 rate, quint16 bits)
{
    // The leading 16 is the length of the fields after it: 2 + 2 + 4 + 4 + 2 + 2 bytes. Mono at
    // 22050 Hz with 16 bits gives 44100 bytes a second and 2 bytes a frame.
    return "fmt " + le32(16) + le16(format) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8) +
           le16(quint16(channels * bits / 8)) + le16(bits);
}

QByteArray wav(const QByteArray &chunks)
{
    // The RIFF size covers the four letters WAVE and the chunks, not the eight bytes before them.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace

class SoundPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void parseWav_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("samples"); // -1: refused
        const QByteArray pcm(400, '\x10');
        QTest::addRow("mono 16 bits") << wav(fmt(1, 1, 22050, 16) + "data" + le32(400) + pcm) << 400;
        // espeak-ng's streamed sizes: the data runs to the end of the file.
        QTest::addRow("data size past the end") << wav(fmt(1, 1, 22050, 16) + "data" + le32(0x7ffff000) + pcm)
                                                << 400;
        // A frame is 2 bytes here, so byte 401 is half a frame and is dropped.
        QTest::addRow("odd bytes cut to whole frames") << wav(fmt(1, 1, 22050, 16) + "data" + le32(401) + pcm + 'x')
                                                       << 400;
        QTest::addRow("a chunk before the format") << wav("LIST" + le32(4) + "abcd" + fmt(1, 2, 44100, 16) + "data" +
                                                          le32(400) + pcm)
                                                   << 400;
        QTest::addRow("not PCM") << wav(fmt(3, 1, 22050, 32) + "data" + le32(400) + pcm) << -1;
        QTest::addRow("no format") << wav("data" + le32(400) + pcm) << -1;
        QTest::addRow("format chunk past the end") << wav("fmt " + le32(1000) + le16(1)) << -1;
        // The length is passed because the text holds null bytes, where the constructor would
        // otherwise stop.
        QTest::addRow("truncated header") << QByteArray("RIFF\x10\0\0\0WA", 10) << -1;
        QTest::addRow("no data") << wav(fmt(1, 1, 22050, 16)) << -1;
        QTest::addRow("empty data") << wav(fmt(1, 1, 22050, 16) + "data" + le32(0)) << -1;
        QTest::addRow("zero rate") << wav(fmt(1, 1, 0, 16) + "data" + le32(400) + pcm) << -1;
        QTest::addRow("not RIFF") << QByteArray("ID3\x03 some mp3") << -1;
    }
    void parseWav()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, samples);
        // The leading colons are needed: inside this slot the plain name means the slot itself.
        const std::optional<WavSound> got = ::parseWav(bytes);
        QCOMPARE(got.has_value(), samples >= 0);
        if (got)
            QCOMPARE(int(got->samples.size()), samples);
    }
};

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "tst_soundplayer.moc"
