#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Plays short sound files (the sound cards' recordings). One sound at a
// time: a new play stops the one before. Main thread.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Starts playing the WAV file at `path`; false when it cannot be read or
    // decoded (the sound already playing then goes on).
    virtual bool play(const QString &path) = 0;
    virtual void stop() = 0;
};

// The samples of a PCM WAV file.
struct WavSound
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0; // 8 or 16
    QByteArray samples;    // interleaved, little-endian
};

// Reads a RIFF/WAVE file of uncompressed PCM (8 or 16 bits, 1 or 2 channels);
// none for anything else, a truncated file or a header that lies.
std::optional<WavSound> parseWav(const QByteArray &bytes);
