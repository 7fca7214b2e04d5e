/*
 * Runs the program's shell: the start-up sequence, the status icon with its menu, and the commands
 * chosen there. Other subsystems are reached through `ShellHooks`, a set of optional functions, so
 * most steps test for a hook and do nothing without it. `applicationDidFinishLaunching` runs the
 * steps in order and arms the delayed and periodic work on the platform clock. Setting changes
 * come back as signals that redraw the icon or close the bubble. Delayed callbacks look the
 * delegate up again before using it, as it may be gone by then.
 */
#include "appdelegate.h"

#include "shellcommands.h"

#include "appicon.h"
#include "autoupdate.h"
#include "datafiles.h"
#include "debuglog.h"
#include "hoverpacer.h"
#include "loc.h"
#include "loginwish.h"
#include "mainmenu.h"
#include "platform.h"
#include "remoteconfig.h"
#include "settings.h"
#include "statusappearance.h"
#include "statusitem.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// Set by `showStatusItem`, not by the constructor, so `shared()` gives null until the icon has
// been made.
AppDelegate *g_shared = nullptr;
}

AppDelegate::AppDelegate(ShellHooks hooks, QObject *parent)
    : QObject(parent), m_hooks(std::move(hooks)), m_updater(Updater::shared())
{
    Settings &s = Settings::shared();
    connect(&s.showInDock, &SettingBase::changed, this, &AppDelegate::applyActivationPolicy);
    // The application icon is applied first, then the status item is drawn again.
    connect(&s.appIcon, &SettingBase::changed, this, [this] {
        AppIcon::apply();
        updateStatusItem();
    });
    connect(&s.toggleKey, &SettingBase::changed, this, [this] {
        if (g_shared != this)
            return; // before the start-up, the hot keys registered later read the letter
        if (m_hooks.registerHotKeys)
            m_hooks.registerHotKeys();
        updateStatusItem(); // the tooltip names the key
    });
}

AppDelegate::~AppDelegate()
{
    // Another delegate may have become the shared one since; its pointer must stay.
    if (g_shared == this)
        g_shared = nullptr;
}

AppDelegate *AppDelegate::shared()
{
    return g_shared;
}

void AppDelegate::step(const char *name)
{
    if (m_hooks.startupStep)
        m_hooks.startupStep(QString::fromLatin1(name));
}

// With no `background` hook the work runs at once on the calling thread, so callers must not count
// on it being deferred. An empty function is ignored, which lets optional hooks be passed in
// directly.
void AppDelegate::background(const std::function<void()> &work)
{
    if (!work)
        return;
    if (m_hooks.background)
        m_hooks.background(work);
    else
        work();
}

// The list holds pointers to members of `ShellHooks`, looked up when the hooks run. One that is
// not set is skipped without stopping the others.
void AppDelegate::runHooks(const QList<Hook> &hooks)
{
    for (const Hook hook : hooks)
        if (m_hooks.*hook)
            (m_hooks.*hook)();
}

// Runs the whole list in one wake-up after the delay, or nothing if the delegate was destroyed
// meanwhile.
void AppDelegate::mainAfter(qint64 ms, QList<Hook> hooks)
{
    QPointer<AppDelegate> self(this);
    Platform::get().clock->after(ms, [self, hooks = std::move(hooks)] {
        if (self)
            self->runHooks(hooks);
    });
}

void AppDelegate::toast(const QString &text) const
{
    Platform::get().toasts->show(text, kToastSeconds);
}

void AppDelegate::applicationDidFinishLaunching()
{
    // A second call must not arm the timers and connections again.
    if (m_started)
        return;
    m_started = true;
    // The clock, the toasts and the defaults are used without a check and must be installed before
    // this call. The login item, accessibility and task switcher may be absent.
    const Platform &platform = Platform::get();
    Clock &clock = *platform.clock;
    Settings &settings = Settings::shared();
    QPointer<AppDelegate> self(this);

    step("shared");
    step("statusItem");
    // Does nothing if the icon was already shown by an earlier call.
    showStatusItem();

    step("mainMenu");
    m_mainMenu = new MainMenu([self] {
        if (self)
            self->quit();
    }, this);

    step("appIcon");
    AppIcon::apply();

    step("remoteConfig");
    // "Update now" in the required-update alert shows the update folder.
    RemoteConfig::shared().setInstallAction([self] {
        if (self)
            self->m_updater.install();
    });
    RemoteConfig::shared().start();

    // The exchange rates, the statistics consent and the statistics ping
    // wait for the start to be over; they run together, once the last of
    // their delays is past: an idle program then wakes once for them, not
    // three times within its first half minute.
    mainAfter(std::max({kRatesMs, kConsentMs, kPingMs}),
              {&ShellHooks::refreshRates, &ShellHooks::showConsent, &ShellHooks::pingStats});

    step("subtitleBand");
    if (m_hooks.armSubtitleBand)
        m_hooks.armSubtitleBand();

    // These hooks are called again at each period, two of them after a first delayed call as well,
    // so they must bear repeated calls.
    clock.every(kPeriodicMs, [self] {
        if (self)
            self->runHooks({&ShellHooks::pingStats, &ShellHooks::inviteToTips, &ShellHooks::showConsent});
    });

    step("autoUpdate");
    AutoUpdate::start(m_updater.folder());

    step("welcome");
    if (m_hooks.showWelcomeIfNeeded)
        m_hooks.showWelcomeIfNeeded();
    step("dailyReview");
    if (m_hooks.checkDailyReview)
        m_hooks.checkDailyReview();

    mainAfter(kTipsMs, {&ShellHooks::inviteToTips});
    clock.after(kUpdateNoticeMs, [self] {
        if (self)
            self->startUpdateNotice();
    });

    step("settingsSubscription");
    // The value is read when the signal comes and passed on, so the later, queued work knows which
    // change it answers.
    connect(&settings.enabled, &SettingBase::changed, this, [self] {
        if (self)
            self->settingsChanged(Settings::shared().enabled.get());
    });

    step("chineseDictionary");
    if (m_hooks.loadChineseDictionary) {
        // Resolved here, before the work may move to another thread.
        const QString path = DataFiles::path(QStringLiteral("cedict.txt"));
        // Copied so that the background work does not reach into the delegate, which could be
        // destroyed while the file loads.
        auto load = m_hooks.loadChineseDictionary;
        QPointer<AppDelegate> self(this);
        background([load, path, self] {
            load(path);
            // Takes the follow-up back to the application's thread, where the delegate can be
            // checked and used. Being queued, it waits for the event loop even when `background`
            // ran the load inline.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self] {
                    if (!self)
                        return;
                    // A rest made while the dictionary loaded was not read,
                    // and with the pointer still the passes may have stopped:
                    // one now reads it.
                    self->wakeHoverTick();
                    // Waits for a quiet pointer, as this work would otherwise compete with a
                    // lookup in progress.
                    if (self->m_hooks.warmUpBubble)
                        self->whenHoverIdle(self->m_hooks.warmUpBubble);
                    // Then what a word of each other language read needs,
                    // off the main thread and at a low priority: its first
                    // word then comes as fast as the later ones.
                    self->warmUpReading();
                },
                Qt::QueuedConnection);
        });
    }
    step("preloadDictionaries");
    // Does not wait for the Chinese dictionary above; with a `background` hook the two may
    // overlap.
    background(m_hooks.preloadDictionaries);

    step("activationPolicy");
    // The connection made in the constructor reports changes only, so the stored value has to be
    // applied once here.
    applyActivationPolicy();

    step("loginItem");
    if (platform.loginItem)
        LoginWish::settle(*platform.loginItem, *platform.defaults);

    step("hotKeys");
    // The keys are registered before the introduction that speaks of them.
    if (m_hooks.registerHotKeys)
        m_hooks.registerHotKeys();
    if (m_hooks.showHotKeyIntro)
        m_hooks.showHotKeyIntro();

    step("accessibility");
    // The answer reaches the callback that `showStatusItem` installed, which is why the icon comes
    // earlier in the sequence.
    if (platform.accessibility)
        platform.accessibility->requestTrust();

    step("monitors");
    if (m_hooks.installMonitors)
        m_hooks.installMonitors();

    step("hoverTimer");
    // Nothing to tick until the lookup is there. The passes rest while the
    // pointer does and nothing is pending; the input monitor wakes them.
    if (m_hooks.hoverTick) {
        // The first function does one pass; the second tells whether the passes may rest. A wrong
        // true would leave the pointer unread until something else wakes the pacer, so each
        // missing hook gives false and the passes go on.
        m_hoverPacer = std::make_unique<HoverPacer>(
            clock, kHoverTickMs,
            [self] {
                if (self && self->m_hooks.hoverTick)
                    self->m_hooks.hoverTick();
            },
            [self](qint64 sinceNs) {
                if (!self)
                    return false;
                const ShellHooks &h = self->m_hooks;
                // With nothing pending, resting also needs `awaitPointerMove` to accept the watch,
                // because a pointer move is then what must wake the passes.
                if (h.hoverIdle && h.hoverIdle())
                    return h.awaitPointerMove && h.awaitPointerMove(sinceNs);
                // Moving, with only its rest to wait for: the rest timer wakes the passes.
                return h.hoverRestTimed && h.hoverRestTimed();
            });
        m_hoverPacer->start();
    }

    step("startToast");
    toast(QStringLiteral("🫧  Orlyn ")
          + Loc::t(settings.enabled.get() ? QStringLiteral("activée") : QStringLiteral("désactivée")));
}

void AppDelegate::showStatusItem()
{
    // Makes a second call harmless, so the icon can be shown ahead of the other start-up steps.
    if (m_statusItem)
        return;
    const Platform &platform = Platform::get();
    QPointer<AppDelegate> self(this);
    g_shared = this;

    // First: the icon is what tells the user the program started; the steps
    // after it only arm later work.
    m_statusItem = new StatusItem(this);
    // The menu is built when it is asked for, so its checks and counts are those of that moment.
    m_statusItem->setMenuSource([self] { return self ? self->buildMenu() : QList<MenuEntry>(); });
    connect(m_statusItem, &StatusItem::clicked, this, &AppDelegate::statusClicked);
    connect(m_statusItem, &StatusItem::middleClicked, this, &AppDelegate::toggle);
    connect(m_statusItem, &StatusItem::menuChosen, this, &AppDelegate::perform);
    // The accessibility answer arrives later than the first drawing.
    if (platform.accessibility)
        platform.accessibility->setChangedCallback([self] {
            if (self)
                self->updateStatusItem();
        });
    // Drawn before it is shown, so the tray never gets an item without its appearance.
    updateStatusItem();
    m_statusItem->show();
    // Reported without stopping the start: the hot keys and the hover passes do not need the tray.
    if (!m_statusItem->isTrayAvailable()) {
        DebugLog::log(QStringLiteral("aucune zone de notification : l'icône d'Orlyn n'est pas visible"));
        qWarning("Orlyn: no system tray on this desktop; the program keeps running without its icon");
    }
}

void AppDelegate::applyActivationPolicy()
{
    if (const auto &switcher = Platform::get().taskSwitcher)
        switcher->setListed(Settings::shared().showInDock.get());
}

// False when there is no pacer, either before its start-up step or without a `hoverTick` hook;
// otherwise what the pacer answers.
bool AppDelegate::wakeHoverTick()
{
    return m_hoverPacer && m_hoverPacer->wake();
}

// Asks for the same warm-up as the end of the dictionary load. Whichever comes first does it.
void AppDelegate::firstRead()
{
    warmUpReading();
}

void AppDelegate::warmUpReading()
{
    if (m_readWarmed)
        return;
    // Set before the work starts, so a second request during the warm-up is ignored too.
    m_readWarmed = true;
    background(m_hooks.warmUpDictionaries);
    // Mode 2 leaves the Japanese warm-up out.
    if (Settings::shared().jaMode.get() != 2)
        background(m_hooks.warmUpJapanese);
}

// Tries at once, then again every `kHoverTickMs` until the hover is idle or `kWarmUpWaitMs` has
// passed. The job is therefore delayed by a busy pointer but not put off for ever; it is dropped
// only if the delegate goes away.
void AppDelegate::whenHoverIdle(std::function<void()> job)
{
    const qint64 due = Platform::get().clock->now().toMSecsSinceEpoch() + kWarmUpWaitMs;
    // The function has to schedule itself again. It holds only a weak pointer to itself, as a
    // strong one would form a cycle and never be freed; the timer's callback owns it between two
    // tries.
    const auto attempt = std::make_shared<std::function<void()>>();
    const QPointer<AppDelegate> self(this);
    *attempt = [self, job = std::move(job), due, weak = std::weak_ptr<std::function<void()>>(attempt)] {
        if (!self)
            return;
        Clock &clock = *Platform::get().clock;
        // Without an idle hook there is nothing to wait for.
        const bool idle = !self->m_hooks.hoverIdle || self->m_hooks.hoverIdle();
        if (idle || clock.now().toMSecsSinceEpoch() >= due) {
            job();
            return;
        }
        if (const std::shared_ptr<std::function<void()>> again = weak.lock())
            clock.after(kHoverTickMs, [again] { (*again)(); });
    };
    (*attempt)();
}

// A pinned bubble stays open unless `force` is true, as when the program is switched off.
void AppDelegate::closeBubble(bool force)
{
    // The bubble's state is the lookup's; the shell only asks it.
    if (!force && m_hooks.bubblePinned && m_hooks.bubblePinned())
        return;
    if (m_hooks.closeBubblePanel)
        m_hooks.closeBubblePanel();
}

// --- Status item ---

void AppDelegate::updateStatusItem()
{
    // Settings can change before the icon exists; `showStatusItem` then draws it with their
    // current values.
    if (!m_statusItem)
        return;
    const Settings &s = Settings::shared();
    const auto &access = Platform::get().accessibility;
    // A platform without an accessibility service needs no permission, so it counts as granted.
    const bool trusted = !access || access->isTrusted();
    // Remembered for `showUpdateNotice`, which redraws only when this differs from the folder's
    // state.
    m_iconShowsUpdate = m_updater.updateReady();
    m_statusItem->setAppearance(StatusAppearance::make(s.enabled.get(), m_iconShowsUpdate, trusted, s.toggleLetter()),
                                StatusItem::glyph());
}

void AppDelegate::showUpdateNotice()
{
    // Asked every minute: the icon is drawn again, and sent to the tray,
    // only when a build came into the update folder or left it.
    const bool ready = m_updater.updateReady();
    if (ready != m_iconShowsUpdate)
        updateStatusItem();
    if (!ready)
        return;
    const std::optional<qint64> build = m_updater.folderBuild();
    // One toast per build: with build 120 in the folder the first check announces it and the later
    // ones stay quiet, until for example 121 replaces it.
    if (!build || *build == notifiedVersion)
        return;
    notifiedVersion = *build;
    toast(QStringLiteral("⬆︎ ") + Loc::t(QStringLiteral("Nouvelle version disponible")) + QStringLiteral(" (")
          + QString::number(*build) + QStringLiteral(") — ") + Loc::t(QStringLiteral("menu Orlyn → Mettre à jour")));
}

void AppDelegate::startUpdateNotice()
{
    // Checks once straight away, then at each interval. The timer goes through `shared()`, so it
    // does nothing once the delegate is gone.
    showUpdateNotice();
    Platform::get().clock->every(kUpdateNoticeEveryMs, [] {
        if (AppDelegate *d = AppDelegate::shared())
            d->showUpdateNotice();
    });
}

// Queued, so the work starts after the code that changed the setting has finished. Each change
// keeps its own value: switching off and quickly on again still closes the bubble for the first
// change, while the icon is drawn from the setting as it then stands.
void AppDelegate::settingsChanged(bool enabled)
{
    QPointer<AppDelegate> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, enabled] {
            if (!self)
                return;
            self->updateStatusItem();
            // Forced, so that a pinned bubble does not stay on screen after the program was
            // switched off.
            if (!enabled)
                self->closeBubble(true);
            if (self->m_hooks.forgetLastRead)
                self->m_hooks.forgetLastRead();
        },
        Qt::QueuedConnection);
}

void AppDelegate::statusClicked()
{
    if (m_hooks.openSettings)
        openSettings();
    else if (m_statusItem)
        m_statusItem->popUpMenu(); // no settings window yet: the menu is the way in
}

bool AppDelegate::applicationShouldHandleReopen()
{
    // Starting the program again opens the same way in as a click on the icon: the settings if
    // there are any, else the menu.
    DebugLog::log(QStringLiteral("Orlyn lancée à nouveau alors qu'elle tourne déjà"));
    if (m_hooks.openSettings)
        openSettings();
    else if (m_statusItem)
        m_statusItem->popUpMenu();
    return false;
}

QSet<MenuAction> AppDelegate::availableActions() const
{
    QSet<MenuAction> a;
    // An action is offered only when its command finds what it needs in the hooks, so the menu
    // follows what the other subsystems have supplied.
    for (const ShellCommand &c : ShellCommands::all())
        if (c.action != MenuAction::None && c.handled(m_hooks))
            a.insert(c.action);
    return a;
}

// Gathers settings, updater state and hook answers into one plain value for the menu builder. A
// missing hook gives a neutral value: false, an empty text or 0.
StatusMenuState AppDelegate::menuState() const
{
    const Settings &s = Settings::shared();
    StatusMenuState state;
    state.enabled = s.enabled.get();
    state.updateReady = m_updater.updateReady();
    state.subtitleBandShown = m_hooks.subtitleBandShown && m_hooks.subtitleBandShown();
    state.autoSpeak = s.autoSpeak.get();
    state.toggleLetter = s.toggleLetter();
    state.todaySummary = m_hooks.todaySummary ? m_hooks.todaySummary() : QString();
    state.reviewCount = m_hooks.reviewCount ? m_hooks.reviewCount() : 0;
    state.versionLine = Loc::versionLine();
    state.hotKeyLabel = m_hooks.hotKeyLabel;
    state.available = availableActions();
    return state;
}

QList<MenuEntry> AppDelegate::buildMenu() const
{
    return StatusMenuModel::build(menuState());
}

void AppDelegate::perform(MenuAction action)
{
    // An action without a command is ignored.
    if (const ShellCommand *c = ShellCommands::forAction(action))
        c->run(*this);
}

// --- Actions ---

void AppDelegate::toggle()
{
    Settings &s = Settings::shared();
    // Setting the value sends `changed`, which redraws the icon and closes the bubble through
    // `settingsChanged`; only the toast is left to do here.
    s.enabled.set(!s.enabled.get());
    toast(QStringLiteral("🫧  Orlyn ")
          + Loc::t(s.enabled.get() ? QStringLiteral("activée") : QStringLiteral("désactivée")));
}

void AppDelegate::toggleAutoSpeak()
{
    Settings &s = Settings::shared();
    s.autoSpeak.set(!s.autoSpeak.get());
    toast(Loc::t(s.autoSpeak.get() ? QStringLiteral("Son automatique activé")
                                   : QStringLiteral("Son automatique désactivé")));
}

void AppDelegate::speakCurrent()
{
    // Both hooks are needed: one tells what the bubble shows, the other speaks it. With nothing
    // shown, no sound and no message follow.
    if (!m_hooks.speak || !m_hooks.shownSpeech)
        return;
    if (const std::optional<std::pair<QString, QString>> speech = m_hooks.shownSpeech())
        m_hooks.speak(speech->first, speech->second);
}

void AppDelegate::keepCurrentWord()
{
    // A missing hook and a hook that kept nothing lead to the same hint.
    if (m_hooks.keepShownWord && m_hooks.keepShownWord())
        return;
    toast(QStringLiteral("☆ ") + Loc::t(QStringLiteral("Survole d'abord un mot")));
}

void AppDelegate::checkUpdates()
{
    // Once started, `AutoUpdate` handles the whole check. Otherwise a build already in the folder
    // is installed, and without one the toast only tells the current state.
    if (AutoUpdate::isStarted())
        AutoUpdate::checkForUpdates();
    else if (m_updater.updateReady())
        m_updater.install();
    else
        toast(m_updater.statusText());
}

void AppDelegate::openSettings(std::optional<int> tab)
{
    // An absent tab number is passed on as it is, leaving the choice of page to the window.
    if (m_hooks.openSettings)
        m_hooks.openSettings(tab);
}

void AppDelegate::openWords()
{
    if (m_hooks.openWords)
        m_hooks.openWords(false, false);
}

void AppDelegate::openReview()
{
    // Differs from `openWords` only in the second flag, which asks for the review.
    if (m_hooks.openWords)
        m_hooks.openWords(false, true);
}

void AppDelegate::openHighlights()
{
    if (!m_hooks.openWords)
        return;
    // The window is opened first and the tab key written after, so it is the change of the key
    // that brings the open window to the tab.
    m_hooks.openWords(false, false);
    Platform::get().defaults->setInteger(QStringLiteral("myWordsTab"), 4); // the open window follows the key
}

void AppDelegate::openContact()
{
    openSettings(4);
}

void AppDelegate::openReport()
{
    if (m_hooks.openReport)
        m_hooks.openReport(QString());
}

// The path of the running program, with no arguments: those of the current run are not carried
// over.
AppDelegate::Command AppDelegate::relaunchCommand()
{
    return {QCoreApplication::applicationFilePath(), {}};
}

void AppDelegate::relaunchNow()
{
    // The new instance starts once this one has left its event loop, so that
    // the two never share the tray.
    m_relaunch = true;
    // Only asks the event loop to end. The start itself is left to `finishRelaunch`, which reads
    // the flag set above.
    quit();
}

// To be called after the event loop has ended. False after an ordinary quit, without a
// `startDetached` hook, or when the start failed; true only when that hook reports a start.
bool AppDelegate::finishRelaunch()
{
    if (!m_relaunch || !m_hooks.startDetached)
        return false;
    const Command c = relaunchCommand();
    return m_hooks.startDetached(c.program, c.arguments); // a failure leaves the user to start it again
}

void AppDelegate::quit()
{
    QCoreApplication::quit();
}
