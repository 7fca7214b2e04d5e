/*
 * Speaks utterances one after another through QTextToSpeech, which lives with its queue and voice
 * lists in a Worker on a thread of its own. The constructor posts start(), which makes the engine
 * and lists the voices; whenReady() and setSpeakingListener() post behind it, so they find it
 * done. speak(), stopNow(), voices() and systemVoice() use the Worker directly without a lock, and
 * so belong on its thread, inside a task given to whenReady(). From there the engine's state
 * changes move the queue on.
 */
#include "qtspeechengine.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QPointer>
#include <QSet>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

#include <algorithm>
#include <deque>

// Owns the QTextToSpeech on the engine thread and speaks the queue one
// utterance at a time (Qt's say() replaces what is being said).
class QtSpeechEngine::Worker : public QObject
{
public:
    explicit Worker(QString engine) : m_engineName(std::move(engine)) {}
    ~Worker() override { delete m_tts; }

    // Runs on the engine thread, so that the QTextToSpeech made here belongs to it. The default
    // voice and locale are noted before listVoices() switches locales; next() returns to them for
    // an utterance without a known voice.
    void start()
    {
        m_tts = new QTextToSpeech(m_engineName);
        m_defaultVoice = m_tts->voice();
        m_defaultLocale = m_tts->locale();
        QObject::connect(m_tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
            if (s == QTextToSpeech::Speaking) {
                // Only the first Speaking of an utterance is told; m_started holds back repeats.
                if (!m_started && m_speaking && m_listener)
                    m_listener(true);
                m_started = true;
            } else if (s == QTextToSpeech::Ready && m_speaking && m_started) {
                // Ready after this utterance was heard starting: it has ended
                // (a Ready left over from an earlier stop does not count).
                m_speaking = false;
                if (m_listener)
                    m_listener(false);
                const double pause = m_pauseAfter;
                // A stop() during the pause raises m_generation, so a timer set under 3 finds 4
                // and starts nothing. A pauseAfter of 0.5 waits 500 ms.
                const int generation = m_generation;
                QTimer::singleShot(int(pause * 1000), this, [this, generation] {
                    if (generation == m_generation)
                        next();
                });
            } else if (s == QTextToSpeech::Error) {
                m_speaking = false;
                m_queue.clear();
            }
        });
        listVoices();
    }

    // The engine lists voices for its current locale only, so each locale is selected in turn and
    // the first one put back at the end.
    void listVoices()
    {
        QSet<QString> seen;
        const QLocale keep = m_tts->locale();
        for (const QLocale &locale : m_tts->availableLocales()) {
            m_tts->setLocale(locale);
            const QString language = languageOf(locale.name(), QString());
            // The voice the engine picks by itself for a locale becomes the system voice of that
            // language; when several locales map to one language, the first with a name keeps the
            // place.
            if (!language.isEmpty() && !m_system.contains(language)) {
                const QVoice v = m_tts->voice();
                m_system.insert(language, describe(v, language));
                m_qvoices.insert(v.name(), v);
            }
            for (const QVoice &v : m_tts->availableVoices()) {
                const QString lang = languageOf(locale.name(), v.name());
                // A voice is listed once per language: met again under the same language it is
                // skipped, under another it gets a second entry.
                if (lang.isEmpty() || seen.contains(v.name() + QLatin1Char('|') + lang))
                    continue;
                seen.insert(v.name() + QLatin1Char('|') + lang);
                m_qvoices.insert(v.name(), v);
                m_voices.append(describe(v, lang));
            }
        }
        m_tts->setLocale(keep);
        // Mandarin read with pinyin rules first: it reads tone digits as tones.
        std::stable_partition(m_voices.begin(), m_voices.end(), [](const Voice &v) {
            return v.language == QLatin1String("zh-CN") && v.name.contains(QLatin1String("Pinyin"));
        });
    }

    static Voice describe(const QVoice &v, const QString &language)
    {
        Voice out;
        // The id has to equal the key used in m_qvoices, as next() looks the voice up by it.
        out.id = v.name();
        out.name = v.name();
        out.language = language;
        // speech-dispatcher lists every voice again with effect variants ("+Alex").
        out.novelty = v.name().contains(QLatin1Char('+'));
        return out;
    }

    void enqueue(const Utterance &u)
    {
        m_queue.push_back(u);
        if (!m_speaking)
            next();
    }

    // Takes the front utterance and starts it. Called when one is queued while nothing is spoken,
    // and after the pause that follows an ended one; an empty queue leaves the engine idle.
    void next()
    {
        if (m_queue.empty() || !m_tts)
            return;
        const Utterance u = m_queue.front();
        m_queue.pop_front();
        if (u.voice && m_qvoices.contains(u.voice->id))
            m_tts->setVoice(m_qvoices.value(u.voice->id));
        else {
            // The locale goes first because changing it can change the voice as well.
            m_tts->setLocale(m_defaultLocale);
            m_tts->setVoice(m_defaultVoice);
        }
        m_tts->setRate(qtRate(u.rate, m_scale));
        m_pauseAfter = u.pauseAfter;
        // Set before say(), so that a state change reported during that call is already judged as
        // this utterance's.
        m_speaking = true;
        m_started = false;
        m_tts->say(u.text);
    }

    // Drops the queue and cuts the current utterance. The listener hears false only if it was told
    // true for it. m_speaking is cleared before the engine stops, so the Ready that follows
    // neither tells the listener again nor starts the pause timer.
    void stop()
    {
        ++m_generation;
        m_queue.clear();
        if (m_speaking && m_started && m_listener)
            m_listener(false);
        m_speaking = false;
        if (m_tts)
            m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
    }

    QString m_engineName;
    RateScale m_scale = rateScale();
    std::function<void(bool)> m_listener;
    QTextToSpeech *m_tts = nullptr;
    QVoice m_defaultVoice;
    QLocale m_defaultLocale;
    QList<Voice> m_voices;
    QHash<QString, Voice> m_system;
    QHash<QString, QVoice> m_qvoices;
    std::deque<Utterance> m_queue;
    bool m_speaking = false;
    bool m_started = false;
    double m_pauseAfter = 0;
    int m_generation = 0;
};

QtSpeechEngine::QtSpeechEngine(const QString &engine)
{
    m_worker = new Worker(engine);
    m_worker->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("speech"));
    // The direct connection deletes the worker on the engine thread as it finishes, where its
    // QTextToSpeech and timers live.
    QObject::connect(&m_thread, &QThread::finished, m_worker, [w = m_worker] { delete w; }, Qt::DirectConnection);
    m_thread.start();
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->start(); }, Qt::QueuedConnection);
}

// wait() returns after the finished handler has deleted the worker, so nothing of it outlives this
// object.
QtSpeechEngine::~QtSpeechEngine()
{
    m_thread.quit();
    m_thread.wait();
}

void QtSpeechEngine::whenReady(std::function<void()> task)
{
    QMetaObject::invokeMethod(m_worker, std::move(task), Qt::QueuedConnection);
}

QList<SpeechEngine::Voice> QtSpeechEngine::voices() const { return m_worker->m_voices; }

std::optional<SpeechEngine::Voice> QtSpeechEngine::systemVoice(const QString &language) const
{
    const auto it = m_worker->m_system.constFind(language);
    return it == m_worker->m_system.constEnd() ? std::nullopt : std::optional<Voice>(*it);
}

void QtSpeechEngine::stopNow() { m_worker->stop(); }

void QtSpeechEngine::setSpeakingListener(std::function<void(bool)> listener)
{
    QMetaObject::invokeMethod(
        m_worker, [w = m_worker, listener = std::move(listener)] { w->m_listener = listener; }, Qt::QueuedConnection);
}

// Reads the three rates from the speech module's configuration. A missing file gives the defaults,
// a rate not mentioned keeps its default, and a repeated one takes the last value. The three are
// accepted together or not at all.
QtSpeechEngine::RateScale QtSpeechEngine::rateScale(const QString &moduleConfig)
{
    RateScale scale;
    QFile f(moduleConfig);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return scale;
    static const QRegularExpression line(QStringLiteral(R"(^\s*Espeak(Min|Normal|Max)Rate\s+(\d+)\s*$)"));
    RateScale read = scale;
    while (!f.atEnd()) {
        const auto m = line.match(QString::fromUtf8(f.readLine()).trimmed());
        if (!m.hasMatch())
            continue;
        const double v = m.captured(2).toDouble();
        if (m.captured(1) == u"Min")
            read.minimum = v;
        else if (m.captured(1) == u"Normal")
            read.normal = v;
        else
            read.maximum = v;
    }
    // A scale that does not rise keeps the defaults.
    if (read.minimum > 0 && read.minimum < read.normal && read.normal < read.maximum)
        scale = read;
    return scale;
}

// Maps a speed factor to Qt's range of -1 to 1, where 0 is normal, with a separate slope on each
// side. With rates 80, 160 and 320, a factor of 1.5 is 240 and gives 0.5, 0.75 is 120 and gives
// -0.5, and 3 is 480 and is held at 1.
double QtSpeechEngine::qtRate(double factor, const RateScale &scale)
{
    const double speed = scale.normal * factor;
    const double rate = speed < scale.normal ? (speed - scale.normal) / (scale.normal - scale.minimum)
                                             : (speed - scale.normal) / (scale.maximum - scale.normal);
    return qBound(-1.0, rate, 1.0);
}

void QtSpeechEngine::speak(const Utterance &utterance) { m_worker->enqueue(utterance); }

// Turns an engine's locale name into the language code used for voices: "en_US" becomes "en-US".
// The "C" locale names no language, so its voices are left out, except those with "Mandarin" in
// their name. Called with an empty voice name, as for system voices, "C" gives an empty code.
QString QtSpeechEngine::languageOf(const QString &localeName, const QString &voiceName)
{
    if (localeName.startsWith(QLatin1String("yue")))
        return QStringLiteral("zh-HK"); // Cantonese
    if (localeName.startsWith(QLatin1String("cmn")) ||
        (localeName == QLatin1String("C") && voiceName.contains(QLatin1String("Mandarin"))))
        return QStringLiteral("zh-CN");
    if (localeName == QLatin1String("C") || localeName.isEmpty())
        return {};
    QString code = localeName;
    code.replace(QLatin1Char('_'), QLatin1Char('-'));
    return code;
}

bool QtSpeechEngine::isAvailable(const QString &engine) { return QTextToSpeech::availableEngines().contains(engine); }
