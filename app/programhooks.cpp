#include "programhooks.h"

#include "appledict.h"
#include "bilingual.h"
#include "cedict.h"
#include "cfdict.h"
#include "cld2languagerecognizer.h"
#include "datafiles.h"
#include "hantcache.h"
#include "hanzidata.h"
#include "hoverservices.h"
#include "hunspelltagger.h"
#include "languagewordtagger.h"
#include "mecabtagger.h"
#include "mecabtranscriber.h"
#include "qtspeechengine.h"
#include "speaker.h"
#include "wikidict.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThreadPool>

ShellHooks programHooks()
{
    ShellHooks h;
    h.background = [](std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); };
    h.startDetached = [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    };
    h.loadChineseDictionary = [](const QString &path) {
        CEDict::shared().load(path, DataFiles::path(QStringLiteral("unihan.tsv")));
    };
    h.preloadDictionaries = [] {
        AppleDict::preload();
        // A fresh, empty dictionary: only the character data's own load matters here.
        const CEDict empty;
        HanziData::shared().rootInfo(QStringLiteral("字"), empty);
    };
    h.warmUpDictionaries = [] {
        CFDict::shared().lookup(QStringLiteral("你"));
        Bilingual::enZh().lookup(QStringLiteral("a"));
    };
    h.warmUpJapanese = [] { WikiDict::ja().prepare(QStringLiteral("a")); };
    // Created on the main thread at first use; the engine starts on its own thread.
    h.speak = [](const QString &text, const QString &language) {
        static Speaker *speaker = new Speaker(std::make_shared<QtSpeechEngine>());
        speaker->speak(text, language);
    };
    return h;
}

void installTextServices()
{
    HantCache::setConverter([](const QString &simplified) -> std::optional<QString> {
        const CEDict &dict = CEDict::shared();
        if (!dict.loaded())
            return std::nullopt;
        return dict.convertScript(simplified, CEDict::Script::Traditional);
    });

    HoverServices services;
    services.recognizer = std::make_shared<Cld2LanguageRecognizer>();
    services.transcriber = std::make_shared<MecabTranscriber>();
    // Japanese lemmas from MeCab, those of the languages Hunspell knows from its stems.
    auto tagger = std::make_shared<LanguageWordTagger>();
    tagger->set({QStringLiteral("ja")}, std::make_shared<MecabTagger>());
    tagger->set({QStringLiteral("fr"), QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("en")},
                std::make_shared<HunspellTagger>());
    services.tagger = tagger;
    services.firstScreenHeight = []() -> std::optional<double> {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.isEmpty())
            return std::nullopt;
        return screens.first()->geometry().height();
    };
    HoverServices::install(std::move(services));
}
