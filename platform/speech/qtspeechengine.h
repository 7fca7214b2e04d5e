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
    // The Qt TextToSpeech engine plugin is installed.
    static bool isAvailable(const QString &engine = QStringLiteral("speechd"));

private:
    class Worker;
    QThread m_thread;
    Worker *m_worker = nullptr; // lives in m_thread
};
