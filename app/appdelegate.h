#pragma once

#include "shellhooks.h"
#include "statusmenumodel.h"
#include "updater.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <memory>
#include <optional>

class HoverPacer;
class MainMenu;
class StatusItem;

// The program's one long-lived controller: runs the start-up sequence, owns
// the tray icon and its menu, and holds the actions that the menu, the hot
// keys and the gestures share. Main thread.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    // Delays and intervals of the start-up, in milliseconds.
    static constexpr qint64 kConsentMs = 25000;
    static constexpr qint64 kRatesMs = 20000;
    static constexpr qint64 kPingMs = 30000;
    static constexpr qint64 kPeriodicMs = 21600000;
    static constexpr qint64 kTipsMs = 90000;
    static constexpr qint64 kUpdateNoticeMs = 3000;
    static constexpr qint64 kUpdateNoticeEveryMs = 60000;
    static constexpr qint64 kHoverTickMs = 30;
    // How long a warm-up on the main thread waits for the pointer-rest tick
    // to have nothing pending; then it runs anyway.
    static constexpr qint64 kWarmUpWaitMs = 2000;
    static constexpr double kToastSeconds = 1.4;

    explicit AppDelegate(ShellHooks hooks, QObject *parent = nullptr);
    ~AppDelegate() override;

    // Set by the first step of the start-up, never cleared while it lives.
    static AppDelegate *shared();

    ShellHooks &hooks() { return m_hooks; }
    // The program's hooks, made once the tray icon shows.
    void setHooks(ShellHooks hooks) { m_hooks = std::move(hooks); }
    // The folder update to check; the user's own by default.
    void setUpdater(const Updater &updater) { m_updater = updater; }
    const Updater &updater() const { return m_updater; }

    // The start-up sequence, once the event loop runs; the tray icon first,
    // unless showStatusItem made it already.
    void applicationDidFinishLaunching();
    // The start-up's first step alone: the tray icon, shown before the
    // program's services and hooks are made. Later calls do nothing.
    void showStatusItem();

    // The "show in Dock" setting: windows listed in the task switcher or not.
    static void applyActivationPolicy();
    // Closes the bubble unless it is pinned and `force` is false.
    void closeBubble(bool force);
    // Input came from the desktop, or a rest is due: the pointer-rest tick
    // runs a pass and its regular ones again if it rested (true).
    bool wakeHoverTick();
    // The first word of the session was read: the data reads use is loaded
    // now, when a word came before the start had it loaded. Later calls do
    // nothing.
    void firstRead();
    // The data each language read uses, loaded off the main thread once the
    // Chinese dictionary is in: the first word of each language, as the
    // later ones, then finds it loaded. Runs once.
    void warmUpReading();
    // Runs `job`, work on the main thread that no rest needs at once (a
    // bubble built unseen), when the pointer-rest tick has nothing pending:
    // a rest being timed or read must not wait for it. Waits at most
    // kWarmUpWaitMs, asking again at every tick.
    void whenHoverIdle(std::function<void()> job);

    // Status item.
    StatusItem *statusItem() const { return m_statusItem; }
    MainMenu *mainMenu() const { return m_mainMenu; }
    void updateStatusItem();
    void showUpdateNotice();
    void startUpdateNotice();
    void settingsChanged(bool enabled);
    void statusClicked();
    // The program was started again while running: show the settings window
    // (the menu while there is none). Answers false, like the left click.
    bool applicationShouldHandleReopen();
    StatusMenuState menuState() const;
    QList<MenuEntry> buildMenu() const;
    void perform(MenuAction action);

    // Actions of the menu, the hot keys and the gestures.
    void toggle();
    void toggleAutoSpeak();
    void speakCurrent();
    void keepCurrentWord();
    void checkUpdates();
    void openSettings(std::optional<int> tab = std::nullopt);
    void openWords();
    void openReview();
    void openHighlights();
    void openContact();
    void openReport();
    void relaunchNow();
    void quit();

    // The new instance a relaunch starts: this program's file, no arguments.
    struct Command
    {
        QString program;
        QStringList arguments;
    };
    static Command relaunchCommand();
    // After the event loop has ended: starts the new instance if a relaunch
    // was asked for. Answers whether one was started.
    bool finishRelaunch();

    qint64 notifiedVersion = 0;

private:
    void step(const char *name);
    void background(const std::function<void()> &work);
    using Hook = std::function<void()> ShellHooks::*;
    // Runs the hooks that are set, in order.
    void runHooks(const QList<Hook> &hooks);
    // Runs the hooks on the main thread after `ms`, in one wake-up.
    void mainAfter(qint64 ms, QList<Hook> hooks);
    void toast(const QString &text) const;
    QSet<MenuAction> availableActions() const;

    ShellHooks m_hooks;
    std::unique_ptr<HoverPacer> m_hoverPacer;
    Updater m_updater;
    StatusItem *m_statusItem = nullptr;
    MainMenu *m_mainMenu = nullptr;
    bool m_started = false;
    bool m_readWarmed = false;
    bool m_iconShowsUpdate = false; // the icon as last drawn has the update badge
    bool m_relaunch = false;
};
