/*
 * Forwards calls on the service interfaces to backends made by factory functions that are looked
 * up by name in loadable modules. Each object makes its backend at most once, under a once_flag,
 * and owns it from then on. A method fetches the backend pointer first and answers with an empty,
 * null, false or zero value when there is none. The desktop reader at the end is the exception: it
 * is made anew at each call and handed to the caller.
 */
#include "modulebackends.h"

#include "platformmodule.h"

// Runs the lookup once per object, with other threads waiting in call_once until it ends. A failed
// lookup also uses up the flag, so the backend then stays null for this object's life and the
// module is not asked for again. The returned pointer belongs to this object and must not outlive
// it.
template<typename T>
T *ModuleBacked<T>::get() const
{
    std::call_once(m_once, [this] {
        // The cast is unchecked: the module's entry must really have the Factory signature, and it
        // gives up ownership of what it returns.
        if (const auto make = reinterpret_cast<Factory>(PlatformModule::resolve(QLatin1String(m_module), m_factory)))
            m_backend.reset(make());
    });
    return m_backend.get();
}

ModuleLanguageRecognizer::ModuleLanguageRecognizer() : m_backend("cld2", "orlyn_make_language_recognizer") {}

QList<LanguageRecognizer::Hypothesis> ModuleLanguageRecognizer::hypotheses(const QString &text,
                                                                           const QStringList &constraints,
                                                                           int maxCount) const
{
    const LanguageRecognizer *backend = m_backend.get();
    return backend ? backend->hypotheses(text, constraints, maxCount) : QList<Hypothesis>();
}

ModuleJapaneseTranscriber::ModuleJapaneseTranscriber() : m_backend("mecab", "orlyn_make_japanese_transcriber") {}

std::optional<QStringList> ModuleJapaneseTranscriber::latinWords(const QString &text) const
{
    const JapaneseTranscriber *backend = m_backend.get();
    return backend ? backend->latinWords(text) : std::nullopt;
}

std::optional<QStringList> ModuleJapaneseTranscriber::words(const QString &text) const
{
    const JapaneseTranscriber *backend = m_backend.get();
    return backend ? backend->words(text) : std::nullopt;
}

// The module name is kept here as well as in m_backend because knows() looks up a second entry in
// the same module. Both hold the bare pointers, so the strings must outlive the tagger, as
// literals do.
ModuleWordTagger::ModuleWordTagger(const char *module, const char *factory)
    : m_module(module), m_backend(module, factory)
{
}

std::shared_ptr<ModuleWordTagger> ModuleWordTagger::mecab()
{
    // The constructor is private, which std::make_shared could not reach, hence the plain new.
    return std::shared_ptr<ModuleWordTagger>(new ModuleWordTagger("mecab", "orlyn_make_word_tagger"));
}

std::shared_ptr<ModuleWordTagger> ModuleWordTagger::hunspell()
{
    return std::shared_ptr<ModuleWordTagger>(new ModuleWordTagger("hunspell", "orlyn_make_word_tagger"));
}

std::optional<WordTagger::LexicalClass> ModuleWordTagger::lexicalClass(const WordInSentence &word, const QString &lang) const
{
    const WordTagger *backend = m_backend.get();
    return backend ? backend->lexicalClass(word, lang) : std::nullopt;
}

std::optional<QString> ModuleWordTagger::lemma(const WordInSentence &word, const QString &lang) const
{
    const WordTagger *backend = m_backend.get();
    return backend ? backend->lemma(word, lang) : std::nullopt;
}

QStringList ModuleWordTagger::lemmas(const WordInSentence &word, const QString &lang) const
{
    const WordTagger *backend = m_backend.get();
    return backend ? backend->lemmas(word, lang) : QStringList();
}

bool ModuleWordTagger::knows(const QString &word, const QString &lang) const
{
    const WordTagger *backend = m_backend.get();
    if (!backend)
        return false;
    // Only a module whose tagger keeps word lists has this entry.
    std::call_once(m_knowsOnce, [this] {
        // resolve() warns and reports at each lookup of a missing entry, so asking once per tagger
        // keeps that from repeating for every word. Without the entry m_knows stays null and the
        // answer is false.
        m_knows = reinterpret_cast<Knows>(PlatformModule::resolve(QLatin1String(m_module), "orlyn_tagger_knows"));
    });
    return m_knows && m_knows(backend, word, lang);
}

ModuleSpeechEngine::ModuleSpeechEngine() : m_backend("speech", "orlyn_make_speech_engine")
{
    // The engine starts its own thread when made: made now, not at the first word.
    m_backend.get();
}

// Without a backend the task is destroyed without being run, so a caller must not count on it
// happening.
void ModuleSpeechEngine::whenReady(std::function<void()> task)
{
    if (SpeechEngine *backend = m_backend.get())
        backend->whenReady(std::move(task));
}

QList<SpeechEngine::Voice> ModuleSpeechEngine::voices() const
{
    const SpeechEngine *backend = m_backend.get();
    return backend ? backend->voices() : QList<Voice>();
}

std::optional<SpeechEngine::Voice> ModuleSpeechEngine::systemVoice(const QString &language) const
{
    const SpeechEngine *backend = m_backend.get();
    return backend ? backend->systemVoice(language) : std::nullopt;
}

void ModuleSpeechEngine::stopNow()
{
    if (SpeechEngine *backend = m_backend.get())
        backend->stopNow();
}

void ModuleSpeechEngine::speak(const Utterance &utterance)
{
    if (SpeechEngine *backend = m_backend.get())
        backend->speak(utterance);
}

ModuleSecretStore::ModuleSecretStore(QString service) : m_service(std::move(service)) {}

// Does the work of ModuleBacked::get() by hand, because this factory takes the service name and
// ModuleBacked calls its factory without arguments.
SecretStore *ModuleSecretStore::backend() const
{
    std::call_once(m_once, [this] {
        using Make = SecretStore *(*)(const QString &);
        if (const auto make = reinterpret_cast<Make>(PlatformModule::resolve(QStringLiteral("secrets"),
                                                                            "orlyn_make_secret_store")))
            m_backend.reset(make(m_service));
    });
    return m_backend.get();
}

QString ModuleSecretStore::get(const QString &account) const
{
    const SecretStore *store = backend();
    return store ? store->get(account) : QString();
}

bool ModuleSecretStore::set(const QString &account, const QString &value)
{
    SecretStore *store = backend();
    return store && store->set(account, value);
}

quint64 ModuleSecretStore::revision() const
{
    const SecretStore *store = backend();
    // A constant 0 without the module, so a caller comparing revisions sees no change.
    return store ? store->revision() : 0;
}

ModuleScreenMagnifier::ModuleScreenMagnifier() : m_backend("gio", "orlyn_make_screen_magnifier") {}

bool ModuleScreenMagnifier::enabled()
{
    ScreenMagnifier *backend = m_backend.get();
    return backend && backend->enabled();
}

std::optional<double> ModuleScreenMagnifier::factor()
{
    ScreenMagnifier *backend = m_backend.get();
    return backend ? backend->factor() : std::nullopt;
}

std::unique_ptr<AccessibleDesktop> makeModuleAccessibleDesktop()
{
    using Make = AccessibleDesktop *(*)();
    // Looked up again at each call, but the module itself is opened only once.
    const auto make = reinterpret_cast<Make>(PlatformModule::resolve(QStringLiteral("atspi"),
                                                                     "orlyn_make_accessible_desktop"));
    return std::unique_ptr<AccessibleDesktop>(make ? make() : nullptr);
}

// get() is defined in this file, so other files can link to it only for the types listed here; a
// new backend type used elsewhere needs its own line.
template class ModuleBacked<LanguageRecognizer>;
template class ModuleBacked<JapaneseTranscriber>;
template class ModuleBacked<WordTagger>;
template class ModuleBacked<ScreenMagnifier>;
template class ModuleBacked<SpeechEngine>;
