#pragma once

#include "soundplayer.h"

#include <atomic>
#include <memory>
#include <thread>

// Plays a WAV file through the PulseAudio server of the session, on a thread
// of its own; a new play or stop() cuts the sound before within about 20 ms.
class PulseSoundPlayer : public SoundPlayer
{
public:
    PulseSoundPlayer() = default;
    ~PulseSoundPlayer() override;
    PulseSoundPlayer(const PulseSoundPlayer &) = delete;
    PulseSoundPlayer &operator=(const PulseSoundPlayer &) = delete;

    bool play(const QString &path) override;
    void stop() override;

private:
    std::thread m_thread;
    std::shared_ptr<std::atomic_bool> m_cancel;
};
