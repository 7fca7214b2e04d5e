#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Speech synthesis: the installed voices and a queue of utterances.
//
// Engines may take seconds to start, so every use goes through whenReady():
// tasks run in the order given, once the engine is ready, on the engine's own
// thread; voices(), systemVoice(), stopNow() and speak() are called only
// from inside such a task.
class SpeechEngine
{
public:
    enum class Quality { Default, Enhanced, Premium };

    struct Voice
    {
        QString id;       // the engine's own name for it
        QString name;     // for display
        QString language; // "fr-FR", "zh-CN"…
        Quality quality = Quality::Default;
        bool novelty = false;  // a voice made for effect, not for reading
        bool personal = false; // the user's own recorded voice
        bool operator==(const Voice &) const = default;
    };

    struct Utterance
    {
        QString text;
        std::optional<Voice> voice; // none: the engine's default voice
        double rate = 1.0;          // times the engine's default speaking rate
        double pauseAfter = 0.0;    // seconds of silence before the next utterance
    };

    virtual ~SpeechEngine() = default;

    virtual void whenReady(std::function<void()> task) = 0;

    // Inside a task only.
    virtual QList<Voice> voices() const = 0;
    // The voice the engine itself picks for a language, if it knows one.
    virtual std::optional<Voice> systemVoice(const QString &language) const = 0;
    // Cuts off what is being said at once and drops what is queued.
    virtual void stopNow() = 0;
    // Queues an utterance after what is being said.
    virtual void speak(const Utterance &utterance) = 0;
};
