#pragma once

#include "accessibledesktop.h"
#include "japanesetranscriber.h"
#include "languagerecognizer.h"
#include "screenmagnifier.h"
#include "secretstore.h"
#include "speechengine.h"
#include "wordtagger.h"

#include <memory>
#include <mutex>

// The services whose backends live in the program's own modules
// (PlatformModule): each opens its module at its first call, from whichever
// thread makes it, and forwards to the backend the module makes. Without the
// module each answers as its interface says a missing service does.
template<typename T>
class ModuleBacked
{
public:
    using Factory = T *(*)();
    ModuleBacked(const char *module, const char *factory) : m_module(module), m_factory(factory) {}
    // The module's backend, or null without it.
    T *get() const;

private:
    const char *m_module;
    const char *m_factory;
    mutable std::once_flag m_once;
    mutable std::unique_ptr<T> m_backend;
};

// Language guesses from the Compact Language Detector 2 ("cld2").
class ModuleLanguageRecognizer : public LanguageRecognizer
{
public:
    ModuleLanguageRecognizer();
    QList<Hypothesis> hypotheses(const QString &text, const QStringList &constraints, int maxCount) const override;

private:
    ModuleBacked<LanguageRecognizer> m_backend;
};

// Japanese words and their readings from MeCab ("mecab").
class ModuleJapaneseTranscriber : public JapaneseTranscriber
{
public:
    ModuleJapaneseTranscriber();
    std::optional<QStringList> latinWords(const QString &text) const override;
    std::optional<QStringList> words(const QString &text) const override;

private:
    ModuleBacked<JapaneseTranscriber> m_backend;
};

// Word classes and dictionary forms: MeCab's for Japanese ("mecab"),
// Hunspell's for French, Polish, Russian and English ("hunspell").
class ModuleWordTagger : public WordTagger
{
public:
    static std::shared_ptr<ModuleWordTagger> mecab();
    static std::shared_ptr<ModuleWordTagger> hunspell();

    std::optional<LexicalClass> lexicalClass(const WordInSentence &word, const QString &lang) const override;
    std::optional<QString> lemma(const WordInSentence &word, const QString &lang) const override;
    QStringList lemmas(const WordInSentence &word, const QString &lang) const override;
    using WordTagger::lemma;
    using WordTagger::lemmas;
    using WordTagger::lexicalClass;
    // Whether the language's word list holds the word as written; false
    // without the module or when its tagger keeps no word list.
    bool knows(const QString &word, const QString &lang) const;

private:
    ModuleWordTagger(const char *module, const char *factory);
    using Knows = bool (*)(const WordTagger *, const QString &, const QString &);
    const char *m_module;
    ModuleBacked<WordTagger> m_backend;
    mutable std::once_flag m_knowsOnce;
    mutable Knows m_knows = nullptr;
};

// Speech through Qt TextToSpeech ("speech"), its module opened when this is
// made; without it nothing is said and the tasks are dropped.
class ModuleSpeechEngine : public SpeechEngine
{
public:
    ModuleSpeechEngine();
    void whenReady(std::function<void()> task) override;
    QList<Voice> voices() const override;
    std::optional<Voice> systemVoice(const QString &language) const override;
    void stopNow() override;
    void speak(const Utterance &utterance) override;

private:
    ModuleBacked<SpeechEngine> m_backend;
};

// The desktop's secret store through libsecret ("secrets"): nothing read
// and every write refused without it.
class ModuleSecretStore : public SecretStore
{
public:
    explicit ModuleSecretStore(QString service);
    QString get(const QString &account) const override;
    bool set(const QString &account, const QString &value) override;
    quint64 revision() const override;

private:
    SecretStore *backend() const;
    const QString m_service;
    mutable std::once_flag m_once;
    mutable std::unique_ptr<SecretStore> m_backend;
};

// The GNOME magnifier's settings through GIO ("gio"): not magnified
// without it.
class ModuleScreenMagnifier : public ScreenMagnifier
{
public:
    ModuleScreenMagnifier();
    bool enabled() override;
    std::optional<double> factor() override;

private:
    ModuleBacked<ScreenMagnifier> m_backend;
};

// Other applications' text through AT-SPI ("atspi"): a reader per call,
// made on the thread that will use it; none without the module, so reads
// go to the pixels.
std::unique_ptr<AccessibleDesktop> makeModuleAccessibleDesktop();
