#pragma once

#include "speechengine.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// Reads words and sentences aloud in the voice that suits their language.
// Calls return at once; speech goes on in the engine's background.
class Speaker
{
public:
    static constexpr double kPauseSeconds = 0.45;
    static constexpr double kChineseRate = 0.85;
    static constexpr double kOtherRate = 0.95;

    // A null engine makes a speaker that says nothing.
    explicit Speaker(std::shared_ptr<SpeechEngine> engine);

    // Stops what is being said at once and says the text.
    void speak(const QString &text, const QString &lang);
    // Says the non-blank texts in order with a pause after each but the last.
    void speakSequence(const QStringList &texts, const QString &lang);

    // Inside an engine task: the utterance of a text with its voice and rate.
    static SpeechEngine::Utterance utterance(SpeechEngine &engine, const QString &text, const QString &lang);
    // Inside an engine task: the best installed voice of a voice language
    // ("fr-FR"); found voices are remembered for the rest of the run.
    static std::optional<SpeechEngine::Voice> voice(SpeechEngine &engine, const QString &code);

    // Voice languages tried for a language code, best first. A code with a
    // region or script ("fr-FR", "zh-Hans") counts as its base language.
    static QStringList voiceCandidates(const QString &lang);
    static double rate(const QString &lang);

    static void clearVoiceCacheForTesting();

private:
    std::shared_ptr<SpeechEngine> m_engine;
};
