#include "pulsesoundplayer.h"

#include <QFile>
#include <dlfcn.h>
#include <mutex>
#include <pulse/error.h>
#include <pulse/simple.h>

#ifndef ORLYN_PULSE_SIMPLE_LIBRARY
#define ORLYN_PULSE_SIMPLE_LIBRARY "libpulse-simple.so.0"
#endif

namespace {

// The sound library, opened at the first sound rather than with the program:
// it and its codecs are a hundred pages mapped and relocated at every start,
// before the tray icon, for a player most sessions never use.
struct PulseSimple
{
    decltype(&pa_simple_new) open;
    decltype(&pa_simple_write) write;
    decltype(&pa_simple_flush) flush;
    decltype(&pa_simple_drain) drain;
    decltype(&pa_simple_free) free;

    // Null when the library cannot be opened (then nothing plays).
    static const PulseSimple *get()
    {
        static PulseSimple library;
        static bool opened = false;
        static std::once_flag once;
        std::call_once(once, [] {
            void *handle = ::dlopen(ORLYN_PULSE_SIMPLE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                return;
            const auto resolve = [handle](auto &function, const char *name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
                return function != nullptr;
            };
            opened = resolve(library.open, "pa_simple_new") && resolve(library.write, "pa_simple_write")
                     && resolve(library.flush, "pa_simple_flush") && resolve(library.drain, "pa_simple_drain")
                     && resolve(library.free, "pa_simple_free");
        });
        return opened ? &library : nullptr;
    }
};

void playOn(const WavSound &sound, const std::shared_ptr<std::atomic_bool> &cancel)
{
    const PulseSimple *pulse = PulseSimple::get();
    if (!pulse)
        return;
    pa_sample_spec spec;
    spec.format = sound.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    spec.rate = uint32_t(sound.sampleRate);
    spec.channels = uint8_t(sound.channels);
    int error = 0;
    pa_simple *s = pulse->open(nullptr, "Orlyn", PA_STREAM_PLAYBACK, nullptr, "sound card", &spec, nullptr,
                                 nullptr, &error);
    if (!s)
        return;
    // About 20 ms at a time, so a cut is heard at once.
    const qsizetype frame = sound.channels * sound.bitsPerSample / 8;
    const qsizetype chunk = std::max<qsizetype>(frame, (sound.sampleRate / 50) * frame);
    const char *data = sound.samples.constData();
    const qsizetype n = sound.samples.size();
    for (qsizetype at = 0; at < n && !cancel->load(); at += chunk) {
        if (pulse->write(s, data + at, size_t(std::min(chunk, n - at)), &error) < 0)
            break;
    }
    if (cancel->load())
        pulse->flush(s, &error);
    else
        pulse->drain(s, &error);
    pulse->free(s);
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
