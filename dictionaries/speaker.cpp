/*
 * Turns a text and its language into speech: a voice and a rate are chosen, put into an utterance
 * and handed to the engine inside a whenReady task. Both speaking methods build their utterances
 * through utterance(), which walks voiceCandidates() and asks voice() for each code until one is
 * found. The tasks hold the engine by shared pointer and never the Speaker, so a Speaker may be
 * gone before its task runs.
 */
#include "speaker.h"

#include "settings.h"
#include "usage.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace {

// Voices found so far, shared by all speakers; codes without a voice are
// not remembered, so a voice installed later is still found.
struct VoiceCache
{
    QMutex lock;
    QHash<QString, SpeechEngine::Voice> voices;
};

// Built at the first call, which the language makes safe among threads. The lock guards only the
// table, so callers take it before touching `voices`.
VoiceCache &cache()
{
    static VoiceCache c;
    return c;
}

// "zh-Hans" and "zh_TW" both give "zh"; a code without a separator comes back whole. Letter case
// is kept.
QString baseLanguage(const QString &lang)
{
    const qsizetype cut = lang.indexOf(QRegularExpression(QStringLiteral("[-_]")));
    return cut < 0 ? lang : lang.left(cut);
}

// Gives the qualities an order that voice() can compare, without leaning on the enum's own values.
int rank(SpeechEngine::Quality q)
{
    switch (q) {
    case SpeechEngine::Quality::Premium:
        return 2;
    case SpeechEngine::Quality::Enhanced:
        return 1;
    case SpeechEngine::Quality::Default:
        break;
    }
    return 0;
}

bool isBlank(const QString &text)
{
    for (QChar c : text)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

const QString kUsageName = QStringLiteral("prononciation");

} // namespace

Speaker::Speaker(std::shared_ptr<SpeechEngine> engine) : m_engine(std::move(engine)) {}

QStringList Speaker::voiceCandidates(const QString &lang)
{
    static const QHash<QString, QStringList> table{
        {QStringLiteral("fr"), {QStringLiteral("fr-FR"), QStringLiteral("fr-CA")}},
        {QStringLiteral("en"), {QStringLiteral("en-US"), QStringLiteral("en-GB")}},
        {QStringLiteral("th"), {QStringLiteral("th-TH")}},
        {QStringLiteral("ja"), {QStringLiteral("ja-JP")}},
        {QStringLiteral("ru"), {QStringLiteral("ru-RU")}},
        {QStringLiteral("pl"), {QStringLiteral("pl-PL")}},
    };
    const auto it = table.constFind(baseLanguage(lang));
    if (it != table.constEnd())
        return *it;
    // Reached by each base code the table lacks, not by "zh" alone. The setting decides which of
    // zh-CN and zh-TW leads; zh-HK stays last.
    if (Settings::shared().zhVoice.get() == QLatin1String("zh-CN"))
        return {QStringLiteral("zh-CN"), QStringLiteral("zh-TW"), QStringLiteral("zh-HK")};
    return {QStringLiteral("zh-TW"), QStringLiteral("zh-CN"), QStringLiteral("zh-HK")};
}

double Speaker::rate(const QString &lang)
{
    return baseLanguage(lang) == QLatin1String("zh") ? kChineseRate : kOtherRate;
}

std::optional<SpeechEngine::Voice> Speaker::voice(SpeechEngine &engine, const QString &code)
{
    {
        // Held for the look-up only and released before the engine is asked. Two threads may thus
        // search for the same code at once; the later insert then replaces the earlier.
        QMutexLocker lock(&cache().lock);
        const auto it = cache().voices.constFind(code);
        if (it != cache().voices.constEnd())
            return *it;
    }
    std::optional<SpeechEngine::Voice> choice = engine.systemVoice(code);
    for (const SpeechEngine::Voice &v : engine.voices()) {
        if (v.language != code || v.novelty || v.personal)
            continue;
        // Only a strictly higher rank replaces the choice, so the system voice wins ties: with a
        // Default system voice and two Enhanced ones listed, the first Enhanced is kept.
        if (!choice)
            choice = v;
        else if (choice->quality != SpeechEngine::Quality::Premium && rank(v.quality) > rank(choice->quality))
            choice = v;
    }
    if (choice) {
        QMutexLocker lock(&cache().lock);
        cache().voices.insert(code, *choice);
    }
    return choice;
}

SpeechEngine::Utterance Speaker::utterance(SpeechEngine &engine, const QString &text, const QString &lang)
{
    SpeechEngine::Utterance u;
    u.text = text;
    // When no candidate has a voice, u.voice stays as the utterance was created, and the text and
    // rate are still filled in.
    for (const QString &code : voiceCandidates(lang)) {
        if (std::optional<SpeechEngine::Voice> v = voice(engine, code)) {
            u.voice = v;
            break;
        }
    }
    u.rate = rate(lang);
    return u;
}

void Speaker::speak(const QString &text, const QString &lang)
{
    Usage::bump(kUsageName);
    if (!m_engine)
        return;
    // A local copy for the task to capture; using m_engine inside it would capture `this` instead.
    std::shared_ptr<SpeechEngine> engine = m_engine;
    engine->whenReady([engine, text, lang] {
        engine->stopNow();
        engine->speak(utterance(*engine, text, lang));
    });
}

void Speaker::speakSequence(const QStringList &texts, const QString &lang)
{
    QStringList kept;
    for (const QString &t : texts)
        if (!isBlank(t))
            kept << t;
    // With nothing to say, speech already under way goes on and no use is counted.
    if (kept.isEmpty())
        return;
    Usage::bump(kUsageName);
    if (!m_engine)
        return;
    std::shared_ptr<SpeechEngine> engine = m_engine;
    engine->whenReady([engine, kept, lang] {
        // Once, before the loop: a stop for each text would cut off the ones queued just before
        // it.
        engine->stopNow();
        for (qsizetype i = 0; i < kept.size(); ++i) {
            SpeechEngine::Utterance u = utterance(*engine, kept[i], lang);
            u.pauseAfter = i + 1 < kept.size() ? kPauseSeconds : 0.0;
            engine->speak(u);
        }
    });
}

void Speaker::clearVoiceCacheForTesting()
{
    QMutexLocker lock(&cache().lock);
    cache().voices.clear();
}
