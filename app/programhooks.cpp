#include "programhooks.h"

#include "appledict.h"
#include "atspidesktop.h"
#include "bilingual.h"
#include "cedict.h"
#include "cfdict.h"
#include "cld2languagerecognizer.h"
#include "datafiles.h"
#include "hantcache.h"
#include "hanzidata.h"
#include "hoverservices.h"
#include "mecabtagger.h"
#include "mecabtranscriber.h"
#include "qtspeechengine.h"
#include "speaker.h"
#include "wikidict.h"
#include "x11screencaptureprobe.h"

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
    services.tagger = std::make_shared<MecabTagger>();
    services.firstScreenHeight = []() -> std::optional<double> {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.isEmpty())
            return std::nullopt;
        return screens.first()->geometry().height();
    };
    HoverServices::install(std::move(services));
    // The screen under the pointer: the accessibility reader is made on the
    // reading thread, which keeps its connections.
    HoverServices::update([](HoverServices &s) {
        s.accessibleDesktop = std::make_shared<const HoverServices::DesktopFactory>(
            [] { return std::make_unique<AtspiDesktop>(); });
        s.captureProbe = std::make_shared<X11ScreenCaptureProbe>();
    });
}
