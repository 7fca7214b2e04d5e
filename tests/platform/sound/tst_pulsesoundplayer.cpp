#include "pulsesoundplayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Whether the sound library is mapped into this process.
bool libraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpulse-simple.so");
}

// A tenth of a second of silence, 16-bit mono at 8 kHz.
QByteArray silence()
{
    const auto le = [](auto v) {
        QByteArray b(int(sizeof(v)), '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const QByteArray samples(1600, '\0');
    const QByteArray chunks = "fmt " + le(quint32(16)) + le(quint16(1)) + le(quint16(1)) + le(quint32(8000))
                              + le(quint32(16000)) + le(quint16(2)) + le(quint16(16)) + "data"
                              + le(quint32(samples.size())) + samples;
    return "RIFF" + le(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace

class PulseSoundPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    // The library and its codecs are loaded at the first sound, not with the
    // program, whose start they would slow for sessions that play none.
    void libraryLoadedAtTheFirstSound()
    {
        // No server to reach: the sound goes nowhere, quickly.
        qputenv("PULSE_SERVER", "unix:/nonexistent/orlyn-test-socket");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("silence.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(silence()) > 0);
        file.close();

        PulseSoundPlayer player;
        QVERIFY(!libraryLoaded());
        QVERIFY(player.play(path));
        player.stop(); // waits for the playing thread
        QVERIFY(libraryLoaded());
    }
};

QTEST_GUILESS_MAIN(PulseSoundPlayerTest)
#include "tst_pulsesoundplayer.moc"
