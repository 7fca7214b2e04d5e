#include "programhooks.h"

#include "aiservices.h"
#include "aiprovider.h"
#include "heaptrim.h"
#include "keychain.h"
#include "localmodel.h"
#include "appdelegate.h"
#include "englishclasstagger.h"
#include "appledict.h"
#include "baseform.h"
#include "bilingual.h"
#include "cedict.h"
#include "chineseclasstable.h"
#include "cfdict.h"
#include "datafiles.h"
#include "globalinput.h"
#include "hantcache.h"
#include "hanzidata.h"
#include "hotkeyprefs.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "startwarmup.h"
#include "debuglog.h"
#include "modulebackends.h"
#include "inputfollowsbubble.h"
#include "keptwords.h"
#include "keptloanwords.h"
#include "keptwordswiring.h"
#include "hotkeyprefs.h"
#include "listenshortcut.h"
#include "loc.h"
#include "ocrcache.h"
#include "openplugs.h"
#include "storekeptwords.h"
#include "languagewordtagger.h"
#include "platformmodule.h"
#include "preparationthreads.h"
#include "russianmorphtagger.h"
#include "settings.h"
#include "settingstabs.h"
#include "settingswindow.h"
#include "tipswindow.h"
#include "welcomepanel.h"
#include "knowledgestore.h"
#include "knowledgeview.h"
#include "toast.h"
#include "shortcutspanel.h"
#include "regioncapture.h"
#include "screenrecognition.h"
#include "speaker.h"
#include "updater.h"
#include "wikidict.h"
#include "bubblepresenter.h"
#include "bubblewindows.h"
#include "dailyreview.h"
#include "bubbleslots.h"
#include "capturebutton.h"
#include "masterydot.h"
#include "minicardpopup.h"
#include "textrouter.h"
#include "savedsentenceline.h"
#include "wordssegments.h"
#include "desktoplookup.h"
#include "desktopselection.h"
#include "bubbleviews.h"
#include "popuppanelhost.h"
#include "desktoppointer.h"
#include "desktopwindowstacking.h"
#include "hoverscreenreader.h"
#include "warmingscreenreader.h"
#include "lookupservices.h"
#include "hovertick.h"
#include "lookup.h"
#include "lookuphooks.h"
#include "usage.h"
#include "wordlog.h"
#include "wordplace.h"
#include "wordsview.h"
#include "wordswindow.h"
#include "qtexportdesktop.h"
#include "wordstore.h"
#include "wordtools.h"
#include "workcontextwiring.h"
#include "x11activewindow.h"
#include "x11screencaptureprobe.h"
#include "x11screencapture.h"
#include "consentwindow.h"
#include "feedbackwiring.h"
#include "subtitlebandsettings.h"
#include "platform.h"
#include "subtitleband.h"
#include "x11buttongrabber.h"
#include "x11entrywatchwindow.h"
#include "x11screenredrawwatch.h"
#include "x11floatingwindows.h"
#include "x11inputmonitor.h"
#include "lookupwordnature.h"
#include "naturesources.h"
#include "pronlexicon.h"
#include "wordinfoviews.h"
#include "pronunciationhooks.h"
#include "desktopsentenceservices.h"
#include "extrasports.h"
#include "extrasquizmoney.h"
#include "extrasservices.h"
#include "extrasviews.h"
#include "conceptpromptcontext.h"
#include "mapslink.h"
#include "money.h"
#include "places.h"
#include "onlineservices.h"
#include "sourcecontext.h"
#include "translator.h"
#include "sidebysidejobs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMutex>
#include <QThread>
#include <QProcess>
#include <QScreen>
#include <QThreadPool>

namespace {

// How long a pool thread with no work waits for more before it ends.
constexpr int kPoolThreadExpiryMs = 2000;

// One language recogniser for the hover read, the lookup and the AI: its
// module opens once, at the first guess.
std::shared_ptr<ModuleLanguageRecognizer> languageRecognizer()
{
    static const auto recognizer = std::make_shared<ModuleLanguageRecognizer>();
    return recognizer;
}

// The bubble's listen buttons name the hot key that speaks the shown word.
class HotKeyListenShortcut : public ListenShortcut
{
public:
    QString label() const override { return HotKeyPrefs::label(HotKey::SpeakShown); }
};

} // namespace

Speaker &programSpeaker()
{
    // Created on the main thread at first use; the engine starts on its own thread.
    static Speaker *speaker = new Speaker(std::make_shared<ModuleSpeechEngine>());
    return *speaker;
}

ShellHooks programHooks()
{
    ShellHooks h;
    // A pool thread left waiting for work ends some seconds after its last
    // job rather than 30 s later: its end would wake the idle program.
    QThreadPool::globalInstance()->setExpiryTimeout(kPoolThreadExpiryMs);
    h.background = [](std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); };
    h.startDetached = [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    };
    h.loadChineseDictionary = [](const QString &path) {
        // The words' classes first: published before any Chinese word can be
        // read, the badge never waits for them on the main thread.
        ChineseClassTable::shared().ensureLoaded();
        CEDict::shared().load(path, DataFiles::path(QStringLiteral("unihan.tsv")),
                              DataFiles::path(QStringLiteral("wordfreq.tsv")));
        // What the first Chinese read would build, built now, off the main
        // thread: the reading thread's accessibility reader there, a Chinese
        // sample and the shared character data here.
        HoverLookup::warmUp(CEDict::shared());
        HanziData::shared().rootInfo(QStringLiteral("图书馆"), CEDict::shared());
        // Chinese words kept before the bubble's first entry was kept get it,
        // on the main thread, where the store lives.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                if (CEDict::shared().loaded())
                    WordStore::shared().mendKeptEntries(
                        [](const QString &word) { return CEDict::shared().lookup(word); });
            },
            Qt::QueuedConnection);
        // A Chinese word's senses are recognised as English before they are
        // translated: the recogniser's module is loaded here, not by the
        // first bubble.
        languageRecognizer()->hypotheses(QStringLiteral("library; CL:家"), {QStringLiteral("en")}, 1);
        // The taggers' modules are opened here too, at the program's own
        // priority, before any language is prepared: opened by a lowered
        // preparing thread, they would hold the dynamic loader's lock, which
        // every use of a module takes, for as long as that thread waits for
        // a core, and a rest with it.
        PlatformModule::resolve(QStringLiteral("hunspell"), "orlyn_make_word_tagger");
        if (Settings::shared().jaMode.get() != 2)
            PlatformModule::resolve(QStringLiteral("mecab"), "orlyn_make_word_tagger");
        // Not the quiz's tables: about 120 MiB for as long as the program
        // runs, for every user; the first series builds them (a second or so).
        HeapTrim::shared().request();
    };
    h.preloadDictionaries = [] {
        AppleDict::preload();
        // A fresh, empty dictionary: only the character data's own load matters here.
        const CEDict empty;
        HanziData::shared().rootInfo(QStringLiteral("字"), empty);
        mendKeptLoanwords();
    };
    h.warmUpJapanese = [] {
        PreparationThreads::shared().start([] { WikiDict::ja().prepare(QStringLiteral("a")); });
    };
    h.speak = [](const QString &text, const QString &language) { programSpeaker().speak(text, language); };
    // The bubble's state lives in the lookup; panels it did not open close too.
    h.closeBubblePanel = [] {
        DesktopLookup::shared().closeBubble(true);
        BubbleWindows::shared().closeCurrent();
    };
    h.closeAllBubbles = [] {
        DesktopLookup::shared().closeAllBubbles();
        BubbleWindows::shared().closeAll();
    };
    // The lookup reads the pointer, the stacking of our windows and the
    // screen through this desktop's services.
    LookupServices lookupServices;
    lookupServices.pointer = std::make_shared<DesktopPointer>();
    lookupServices.stacking = std::make_shared<DesktopWindowStacking>();
    lookupServices.recognizer = languageRecognizer();
    lookupServices.reader = std::make_shared<WarmingScreenReader>(std::make_shared<HoverScreenReader>(CEDict::shared()), [] {
        if (AppDelegate *d = AppDelegate::shared())
            d->firstRead();
    });
    auto panels = std::make_shared<PopupPanelHost>();
    panels->setWordView(BubbleViews::wordView(h.speak));
    lookupServices.panels = panels;
    // Selections elsewhere: the chip, the sentence around them and their bubbles.
    // The sentence panel asks the bubble to stay open while an AI answer is awaited.
    panels->setSentenceView(BubbleViews::sentenceView(
        h.speak, [] { DesktopLookup::shared().bubbles().pinForAnalysis(); },
        [] {
            if (AppDelegate *d = AppDelegate::shared())
                d->openSettings();
        }));
    panels->setWordListView(BubbleViews::wordListView(h.speak));
    DesktopSelection::fill(lookupServices);
    // Word tools: the conjugators, the bubble's tool tabs and their examples.
    WordTools::install();
    lookupServices.examples = WordTools::exampleSource();
    // Word information: the part of speech of each looked-up word, its badge,
    // the IPA lines.
    lookupServices.nature = std::make_shared<LookupWordNature>(NatureSourcesInstalled::make());
    fillWarmUpHooks(h, panels, lookupServices.nature);
    WordInfoViews::install({[] {
                                if (AppDelegate *d = AppDelegate::shared())
                                    d->openSettings(int(SettingsTab::AI));
                            },
                            [] { DesktopLookup::shared().bubbles().pinForAnalysis(); }});
    // The sound cards, the grammar guide and the mini word cards.
    fillPronunciationHooks(h);
    // Contextual extras: conversion lines, places and their map, encyclopedia
    // summaries and pictures; the exchange rates 20 s after launch.
    ExtrasServices::install(ExtrasServices::fromPreferences(*Platform::get().defaults));
    // The settings show each outside service at the address its requests use.
    // A word's summary comes from its own language's edition: those of the
    // languages read are shown.
    OnlineServices::setAddressReader(OnlineService::Encyclopedia, [] {
        const Snapshot on = Settings::shared().snapshot(false);
        QStringList langs;
        for (const auto &[code, read] : {std::pair{"zh", on.zh}, {"fr", on.fr}, {"en", on.en}, {"ja", on.ja},
                                         {"ru", on.ru}, {"th", on.th}, {"pl", on.pl}})
            if (read)
                langs << QString::fromLatin1(code);
        return ExtrasServices::get()->editionsAsked(langs, Loc::lang());
    });
    OnlineServices::setAddressReader(OnlineService::Geocoder, [] { return ExtrasServices::get()->geocoderBase; });
    OnlineServices::setAddressReader(OnlineService::MapTiles, [] { return ExtrasServices::get()->tileTemplate; });
    // The summaries come in the interface language: its edition is shown.
    OnlineServices::setAddressReader(OnlineService::WorkSummaries, [] {
        return SourceContext::summaryServer(Platform::get().defaults->string(SourceContext::kSummaryServerKey),
                                            Loc::lang());
    });
    OnlineServices::setAddressReader(OnlineService::Translation, [] { return Translator::shared().serverBase(); });
    OnlineServices::setAddressReader(OnlineService::LocalModel, [] { return AIServices::get()->localModelBase; });
    OnlineServices::setAddressReader(OnlineService::ExchangeRates, [] { return ExtrasServices::get()->ratesAddress; });
    ExtrasViews::install();
    lookupServices.extras = ExtrasPorts::lookup();
    DesktopSentenceServices::setExtras(ExtrasPorts::sentence());
    h.refreshRates = [] { Money::refreshRatesIfStale(); };
    QuizMoney::install(std::make_shared<ExtrasQuizMoney>());
    lookupServices.openSettings = [] {
        if (AppDelegate *d = AppDelegate::shared())
            d->openSettings();
    };
    lookupServices.openWords = [] {
        if (AppDelegate *d = AppDelegate::shared())
            d->openWords();
    };
    lookupServices.closeAllLabel = [] { return HotKeyPrefs::label(HotKey::CloseAllBubbles); };
    // "Son automatique": each new bubble says its word through the same speaker.
    lookupServices.speak = h.speak;
    lookupServices.miniCard = [](const QString &text, const QString &context, QPointF p) {
        return MiniCardPopup::showAt(text, context, p);
    };
    // The work context: its terms for the hover read and the lookup, the
    // chosen work for the translation, the sentence panel, the words tab, the
    // bubble's term badges and the kept words' source.
    WorkContextWiring::install(h, lookupServices);
    // The lookup's kept-word port creates the shared store: the window in
    // front and the work must be known to the store before, or no kept word
    // has a source. The places of kept words, and the kept words' own pieces
    // (themes, idioms, passages, own definitions).
    // A kept word's program is the window it was read in: the point the
    // bubble belongs to, else where the last read started.
    WordStore::setSharedNeighbours({std::make_shared<X11ActiveWindow>(), WorkContextWiring::keptWordsWork(),
                                    std::make_shared<WordPlaceRules>(), KeptWordsWiring::themes(),
                                    []() -> std::optional<QPoint> {
                                        const LookupState &s = DesktopLookup::shared().state();
                                        const std::optional<QPointF> p = s.anchor ? s.anchor : s.lastLookupPoint;
                                        if (!p)
                                            return std::nullopt;
                                        const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
                                        return (*p * (ratio > 0 ? ratio : 1.0)).toPoint();
                                    }});
    h.savePassage = KeptWordsWiring::install();
    // The words window and the Words tab, over the shared store, created at first use.
    const auto speak = h.speak;
    WordsWindow::setServices(nullptr, [speak](const QString &text, const QString &lang) { speak(text, lang); });
    WordsView::setServices({nullptr, std::make_shared<QtExportDesktop>(Platform::get().urls), nullptr});
    h.openWords = [](bool chengyu, bool review) { WordsWindow::open(chengyu, review); };
    DesktopLookup::installServices(lookupServices);
    DesktopSelection::watch();
    h.hoverTick = [] { DesktopLookup::shared().tick().tick(); };
    // A bubble shown is not yet seen until its window is painted: work waiting
    // for a quiet moment (the bubbles built unseen after start) would
    // otherwise run between its showing and its painting, and the user would
    // look at an empty window meanwhile.
    h.hoverIdle = [] { return DesktopLookup::shared().tick().idle() && !BubbleWindows::shared().currentAwaitsPaint(); };
    h.hoverRestTimed = [] { return DesktopLookup::shared().tick().restTimed(); };
    DesktopLookup::shared().tick().setPassWaker([] {
        AppDelegate *d = AppDelegate::shared();
        return d && d->wakeHoverTick();
    });
    h.keepShownWord = [] { return DesktopLookup::shared().keepShownWord(); };
    fillLookupHooks(h, []() -> Lookup & { return DesktopLookup::shared(); });
    // Kept words and review: the store and the word log are created at first use.
    Usage::setJournal(WordLog::sharedFigures());
    h.todaySummary = [] { return WordLog::shared().todaySummary(); };
    h.reviewCount = [] { return WordStore::shared().todayCount(); };
    h.checkDailyReview = [] { DailyReview::check([] { return WordStore::shared().todayCount(); }); };
    // The review, the quiz, the words seen, the idioms and the passages are
    // the words window's segments: they speak and look words up here.
    {
        WordsSegments::Services segments;
        segments.review.speak = h.speak;
        // The theme menu, the cards' themes and the works' emoji.
        KeptWordsWiring::fillReviewThemes(segments.review);
        segments.review.workEmoji = WorkContextWiring::workEmoji();
        segments.review.lookUp = [](const QString &word, const QString &sentence) {
            DesktopLookup::shared().router().lookupText(word, false, sentence);
        };
        segments.speakSequence = [](const QStringList &texts, const QString &lang) {
            programSpeaker().speakSequence(texts, lang);
        };
        segments.exportDesktop = std::make_shared<QtExportDesktop>(Platform::get().urls);
        segments.openWordsTab = [] { SettingsWindow::openAt(int(SettingsTab::Words), QStringLiteral("exportSection")); };
        WordsSegments::setServices(std::move(segments));
        BubbleSlots::setContextFactory(BubbleSlots::Slot::SavedSentence, [](const BubbleSlots::Context &c) -> QWidget * {
            return c.model ? SavedSentenceLine::make(*c.model, WordStore::shared(), WorkContextWiring::workEmoji())
                           : nullptr;
        });
        BubbleSlots::setFactory(BubbleSlots::Slot::MasteryDot, [] { return new MasteryDot(WordStore::shared()); });
    }
    // Hot keys, monitors, gestures and the click shield of this desktop; let
    // go before the toolkit's X connection closes.
    // Region capture, once the desktop's recogniser and the bubble's router
    // have registered; until then its menu entry and hot key stay off.
    if (auto recognizer = RegionRecognizer::installed(); recognizer && RegionTextSink::installed()) {
        auto *regions = new RegionCapture(recognizer, RegionTextSink::installed(), CEDict::shared(), qApp);
        h.captureRegion = [regions] { regions->start(); };
        // The same capture from the definition's action buttons.
        BubbleSlots::setFactory(BubbleSlots::Slot::CaptureButton, [regions]() -> QWidget * {
            return new CaptureButton([regions] { regions->start(); }, HotKeyPrefs::label(HotKey::CaptureRegion));
        });
    }
    auto *input = new GlobalInput(GlobalInput::desktopServices());
    input->fillHooks(h);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [input] { delete input; });
    // The subtitle band.
    SubtitleBandServices bandServices;
    bandServices.defaults = Platform::get().defaults;
    bandServices.windows = std::make_shared<X11FloatingWindows>();
    bandServices.grabber = std::make_shared<X11ButtonGrabber>();
    bandServices.monitor = std::make_shared<X11InputMonitor>();
    bandServices.entryWatch = std::make_shared<X11EntryWatchWindow>();
    bandServices.redraws = std::make_shared<X11ScreenRedrawWatch>();
    bandServices.reader = subtitleBandReader();
    // A line read under the band opens the sentence bubble, which translates it.
    bandServices.openSentence = [](const QString &text, QPoint anchor) {
        DesktopLookup::shared().bubbles().showSentenceBubble(text, QPointF(anchor), false, QString(), QString());
    };
    const auto hotKeyLabel = h.hotKeyLabel;
    bandServices.shortcutLabel = [hotKeyLabel] {
        return hotKeyLabel ? hotKeyLabel(HotKey::SubtitleBand) : QString();
    };
    OpenPlugs::note(QStringLiteral("band"), SubtitleBandServicesPlugs::empty(bandServices));
    auto *band = new SubtitleBand(bandServices);
    QObject::connect(input, &GlobalInput::hotKeysRegistered, band, &SubtitleBand::shortcutChanged);
    h.armSubtitleBand = [band] { band->armMouseButton(); };
    h.toggleSubtitleBand = [band] { band->toggle(); };
    h.subtitleBandShown = [band] { return band->isShown(); };
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [band] { delete band; });
    // The bubble's stars keep into the store; the shield and the gestures
    // follow each bubble shown; a click or a scroll elsewhere forgets what
    // was read from the screen.
    KeptWords::install(std::make_shared<StoreKeptWords>());
    ListenShortcut::install(std::make_shared<HotKeyListenShortcut>());
    BubbleWindows::setObserver(std::make_shared<InputFollowsBubble>());
    h.clearScreenCache = [] { OCRCache::shared().clear(); };
    // The settings window; the tabs whose subsystems are not built show a
    // placeholder until their factories are set here. The welcome at the
    // first start, the guide and its invitations.
    SettingsTabViews settingsTabs;
    settingsTabs.words = [] { return new WordsView; };
    settingsTabs.highlights = [] {
        return new HighlightsSettingsTab(KnowledgeStore::shared(), [] {
            if (AppDelegate *d = AppDelegate::shared())
                d->openHighlights();
        });
    };
    // The statistics consent, the weekly report, the report window and the
    // General and Compte tabs. The consent waits while the welcome is up.
    {
        GeneralTabServices general;
        general.accessibility = Platform::get().accessibility;
        general.screenProbe = std::make_shared<X11ScreenCaptureProbe>();
        general.loginItem = Platform::get().loginItem;
        general.relaunch = [] {
            if (AppDelegate *d = AppDelegate::shared())
                d->relaunchNow();
        };
        general.reviewCount = [] { return WordStore::shared().todayCount(); };
        general.openReview = [] {
            if (AppDelegate *d = AppDelegate::shared())
                d->openReview();
        };
        general.subtitleBandSection = [band](QWidget *parent) { return new SubtitleBandSettings(band, parent); };
        FeedbackWiring::install(h, settingsTabs, std::move(general), std::make_shared<X11ScreenCapture>());
        ConsentWindow::setWelcomeShown([] { return WelcomePanel::shown() != nullptr; });
        // The first start belongs to the welcome, still open or closed by now.
        HotKeyPrefs::setWelcomeShown([] { return WelcomePanel::shown() != nullptr || WelcomePanel::firstStart(); });
    }
    SettingsWindow::install(settingsTabs, Updater::shared());
    h.openSettings = [](std::optional<int> tab) { SettingsWindow::open(tab); };
    h.showShortcuts = [] { ShortcutsPanel::togglePanel(); };
    h.closeShortcuts = [] { ShortcutsPanel::closePanel(); };
    h.showWelcomeIfNeeded = [] { WelcomePanel::showIfNeeded(); };
    h.inviteToTips = [] {
        WelcomePanel::inviteToTipsIfDue([](const QString &text, double seconds) { Toast::show(text, seconds); });
    };
    h.openTips = [] { TipsWindow::showWindow(); };
    return h;
}

void installTextServices()
{
    // Both scripts from the Chinese dictionary's pairs, once it is in.
    const auto towards = [](CEDict::Script script) {
        return [script](const QString &text) -> std::optional<QString> {
            const CEDict &dict = CEDict::shared();
            if (!dict.loaded())
                return std::nullopt;
            return dict.convertScript(text, script);
        };
    };
    HantCache::setConverter(towards(CEDict::Script::Traditional));
    HantCache::setSimplifier(towards(CEDict::Script::Simplified));

    HoverServices services;
    services.recognizer = languageRecognizer();
    services.transcriber = std::make_shared<ModuleJapaneseTranscriber>();
    // Japanese lemmas from MeCab, those of the languages Hunspell knows from its stems.
    auto tagger = std::make_shared<LanguageWordTagger>();
    tagger->set({QStringLiteral("ja")}, ModuleWordTagger::mecab());
    auto hunspell = ModuleWordTagger::hunspell();
    tagger->set({QStringLiteral("fr"), QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("en")}, hunspell);
    // English word classes from WordNet's, Hunspell's lemmas.
    tagger->set({QStringLiteral("en")}, std::make_shared<EnglishClassTagger>(hunspell));
    // Russian classes and dictionary forms from OpenCorpora's dictionary;
    // words it lacks keep Hunspell's stems.
    tagger->set({QStringLiteral("ru")}, std::make_shared<RussianMorphTagger>(hunspell));
    services.tagger = tagger;
    // The dictionary form of a word the conjugators do not give: the same
    // taggers' lemmas (MeCab's for Japanese, Hunspell's stems for the others).
    BaseFormSources baseForms = BaseFormSources::installed();
    baseForms.lemma = [tagger](const QString &word, const QString &sentence, const QString &lang) {
        return tagger->lemma(word, sentence, lang);
    };
    BaseFormSources::install(std::move(baseForms));
    // Whether English or French holds a Latin word: the same dictionaries' word
    // lists, so a short sentence the recogniser cannot place is still read right.
    services.englishLexiconHas = [hunspell](const QString &w) { return hunspell->knows(w, QStringLiteral("en")); };
    services.frenchLexiconHas = [hunspell](const QString &w) { return hunspell->knows(w, QStringLiteral("fr")); };
    // Latin readings of a pixel line are weighed by the words each
    // language's list knows; Polish's is loaded only for a Polish reading.
    services.polishLexiconHas = [hunspell](const QString &w) { return hunspell->knows(w, QStringLiteral("pl")); };
    // The Chinese words' classes, which decide a word its neighbours split.
    services.chineseClasses = [](QStringView word) { return ChineseClassTable::shared().classesOf(word); };
    services.firstScreenHeight = []() -> std::optional<double> {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.isEmpty())
            return std::nullopt;
        return screens.first()->geometry().height();
    };
    HoverServices::install(std::move(services));
    // Made here, at the program's priority: their first use may come from a
    // preparation's thread.
    HoverLookup::startThreads();

    // AI requests: the user's keys in the desktop's secret store, the
    // answer-language test on the same recogniser.
    AIServices ai;
    ai.secrets = std::make_shared<ModuleSecretStore>(QStringLiteral("app.orlyn.Orlyn.ai"));
    ai.recognizer = languageRecognizer();
    ai.localModelBase = AIServices::localModelBaseFrom(Platform::get().defaults->string(AIServices::kLocalModelKey));
    // The chosen work's part of the explanation prompts; the concept
    // explanation's related-words line and place line.
    ai.context = WorkContextWiring::promptContext(
        std::make_shared<ConceptPromptContext>(MapsLink::placeInstruction, ai.context));
    AIServices::install(std::move(ai));
    // A local model already running answers the first requests too: ask it
    // now, without waiting (the request runs on the network's own schedule).
    Grammar::probeLocalModel(nullptr);
    // The keys are read once, here off the main thread, and kept in memory.
    Keychain::warmUp({AIProviders::keychainAccount(AIProvider::claude), AIProviders::keychainAccount(AIProvider::openai),
                      AIProviders::keychainAccount(AIProvider::deepseek)});
    // The screen under the pointer: the accessibility reader is made on the
    // reading thread, which keeps its connections.
    HoverServices::update([](HoverServices &s) {
        s.accessibleDesktop = std::make_shared<const HoverServices::DesktopFactory>(
            [] { return makeModuleAccessibleDesktop(); });
        s.captureProbe = std::make_shared<X11ScreenCaptureProbe>();
    });
}
