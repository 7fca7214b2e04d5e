#pragma once

#include "speechengine.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QThread>
#include <memory>

class QTextToSpeech;

// Speech through Qt TextToSpeech. The engine starts on its own thread as
// soon as this object is made (speech-dispatcher takes about two seconds to
// answer), so nothing waits for it on the program's start-up path.
class QtSpeechEngine : public SpeechEngine
{
public:
    // `engine` is the Qt TextToSpeech engine name ("speechd").
    explicit QtSpeechEngine(const QString &engine = QStringLiteral("speechd"));
    ~QtSpeechEngine() override;

    void whenReady(std::function<void()> task) override;
    QList<Voice> voices() const override;
    std::optional<Voice> systemVoice(const QString &language) const override;
    void stopNow() override;
    void speak(const Utterance &utterance) override;

    // The language code a voice is filed under: the engine's locale, or for
    // voices without one (speech-dispatcher files Mandarin as "cmn") one
    // taken from the voice's name. Empty when unknown.
    static QString languageOf(const QString &localeName, const QString &voiceName);
    // How the engine's speed follows its rate setting: speech-dispatcher's
    // rate -100 is the minimum speed, 0 the normal one, 100 the maximum, in
    // straight lines between (words per minute for espeak-ng).
    struct RateScale
    {
        double minimum = 80;
        double normal = 170;
        double maximum = 449;
    };
    // The scale of speech-dispatcher's espeak-ng module, from its settings
    // file when it has one.
    static RateScale rateScale(const QString &moduleConfig = QStringLiteral(
                                   "/etc/speech-dispatcher/modules/espeak-ng.conf"));
    // The Qt rate (-1 … 1) that makes the engine speak `factor` times its
    // normal speed.
    static double qtRate(double factor, const RateScale &scale);
    // Told on the engine thread when an utterance starts (true) and ends
    // (false); for watching the real engine.
    void setSpeakingListener(std::function<void(bool)> listener);

    // The Qt TextToSpeech engine plugin is installed.
    static bool isAvailable(const QString &engine = QStringLiteral("speechd"));

private:
    class Worker;
    QThread m_thread;
    Worker *m_worker = nullptr; // lives in m_thread
};
