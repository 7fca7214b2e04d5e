#include "pulsesoundplayer.h"

#include <QFile>
#include <pulse/error.h>
#include <pulse/simple.h>

namespace {

void playOn(const WavSound &sound, const std::shared_ptr<std::atomic_bool> &cancel)
{
    pa_sample_spec spec;
    spec.format = sound.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    spec.rate = uint32_t(sound.sampleRate);
    spec.channels = uint8_t(sound.channels);
    int error = 0;
    pa_simple *s = pa_simple_new(nullptr, "Orlyn", PA_STREAM_PLAYBACK, nullptr, "sound card", &spec, nullptr,
                                 nullptr, &error);
    if (!s)
        return;
    // About 20 ms at a time, so a cut is heard at once.
    const qsizetype frame = sound.channels * sound.bitsPerSample / 8;
    const qsizetype chunk = std::max<qsizetype>(frame, (sound.sampleRate / 50) * frame);
    const char *data = sound.samples.constData();
    const qsizetype n = sound.samples.size();
    for (qsizetype at = 0; at < n && !cancel->load(); at += chunk) {
        if (pa_simple_write(s, data + at, size_t(std::min(chunk, n - at)), &error) < 0)
            break;
    }
    if (cancel->load())
        pa_simple_flush(s, &error);
    else
        pa_simple_drain(s, &error);
    pa_simple_free(s);
}

} // namespace

PulseSoundPlayer::~PulseSoundPlayer()
{
    stop();
}

bool PulseSoundPlayer::play(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    std::optional<WavSound> sound = parseWav(f.readAll());
    if (!sound)
        return false;
    stop();
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_thread = std::thread([sound = std::move(*sound), cancel = m_cancel] { playOn(sound, cancel); });
    return true;
}

void PulseSoundPlayer::stop()
{
    if (m_cancel)
        m_cancel->store(true);
    if (m_thread.joinable())
        m_thread.join();
}
