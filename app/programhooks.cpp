#include "programhooks.h"

#include "aiservices.h"
#include "appledict.h"
#include "bilingual.h"
#include "cedict.h"
#include "cfdict.h"
#include "cld2languagerecognizer.h"
#include "datafiles.h"
#include "hantcache.h"
#include "hanzidata.h"
#include "hoverservices.h"
#include "libsecretstore.h"
#include "mecabtagger.h"
#include "mecabtranscriber.h"
#include "qtspeechengine.h"
#include "speaker.h"
#include "wikidict.h"
#include "bubblewindows.h"
#include "dailyreview.h"
#include "desktoplookup.h"
#include "hovertick.h"
#include "lookup.h"
#include "usage.h"
#include "wordlog.h"
#include "wordstore.h"
#include "x11activewindow.h"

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
    // The bubble's state lives in the lookup; panels it did not open close too.
    h.closeBubblePanel = [] {
        DesktopLookup::shared().closeBubble(true);
        BubbleWindows::shared().closeCurrent();
    };
    h.closeAllBubbles = [] {
        DesktopLookup::shared().closeAllBubbles();
        BubbleWindows::shared().closeAll();
    };
    h.hoverTick = [] { DesktopLookup::shared().tick().tick(); };
    h.keepShownWord = [] { return DesktopLookup::shared().keepShownWord(); };
    // Kept words and review: the store and the word log are created at first use.
    WordStore::setSharedNeighbours({std::make_shared<X11ActiveWindow>(), nullptr, nullptr, nullptr});
    Usage::setJournal(WordLog::sharedFigures());
    h.todaySummary = [] { return WordLog::shared().todaySummary(); };
    h.reviewCount = [] { return WordStore::shared().todayCount(); };
    h.checkDailyReview = [] { DailyReview::check([] { return WordStore::shared().todayCount(); }); };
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

    // AI requests: the user's keys in the desktop's secret store, the
    // answer-language test on the same recogniser.
    AIServices ai;
    ai.secrets = std::make_shared<LibSecretStore>(QStringLiteral("app.orlyn.Orlyn.ai"));
    ai.recognizer = std::make_shared<Cld2LanguageRecognizer>();
    AIServices::install(std::move(ai));
}
