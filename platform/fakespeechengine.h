#pragma once

#include "speechengine.h"

#include <QHash>
#include <QStringList>

// Runs tasks at once and records what would have been said.
class FakeSpeechEngine : public SpeechEngine
{
public:
    QList<Voice> installed;
    QHash<QString, Voice> systemVoices; // language -> the engine's own pick
    QList<Utterance> spoken;
    QStringList events; // "stop" and "speak:<text>" in order
    mutable int voiceQueries = 0;

    void whenReady(std::function<void()> task) override { task(); }
    QList<Voice> voices() const override
    {
        ++voiceQueries;
        return installed;
    }
    std::optional<Voice> systemVoice(const QString &language) const override
    {
        const auto it = systemVoices.constFind(language);
        return it == systemVoices.constEnd() ? std::nullopt : std::optional<Voice>(*it);
    }
    void stopNow() override { events << QStringLiteral("stop"); }
    void speak(const Utterance &u) override
    {
        spoken << u;
        events << QStringLiteral("speak:") + u.text;
    }
};
