#pragma once

#include "inputids.h"
#include "plugpoints.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the application shell asks of the subsystems around it. The program
// fills each hook as the subsystem behind it is built; an empty hook means
// "not there": its start-up step is skipped and its menu entry is disabled.
struct ShellHooks
{
    // --- How the shell runs things (filled with real defaults by main) ---
    // Runs work off the main thread: the dictionary loads and warm-ups.
    std::function<void(std::function<void()>)> background;
    // Starts a program, detached, with an argument list (no shell).
    std::function<bool(const QString &program, const QStringList &arguments)> startDetached;
    // Called with the name of each immediate start-up step as it begins.
    std::function<void(const QString &step)> startupStep;

    // --- Dictionaries (background) ---
    // Loads the Chinese dictionary from the file at `path` ("" when missing).
    std::function<void(const QString &path)> loadChineseDictionary;
    // System dictionaries list, character data.
    std::function<void()> preloadDictionaries;
    // Once the Chinese dictionary is in (`AppDelegate::warmUpReading`):
    // conjugation, pronunciation lexicons, French-Chinese, places and
    // English-Chinese first lookups, a sample word of each language read,
    // and the recognition library opened.
    std::function<void()> warmUpDictionaries;
    // The Japanese word list and its reading index, likewise, unless
    // Japanese is off.
    std::function<void()> warmUpJapanese;
    // Main thread, once the Chinese dictionary is in: a bubble built and
    // painted unseen.
    std::function<void()> warmUpBubble;

    // --- Screen reading ---
    std::function<void()> armSubtitleBand;
    std::function<void()> toggleSubtitleBand;
    std::function<bool()> subtitleBandShown;
    std::function<void()> captureRegion;

    // --- Lookup and bubble ---
    std::function<void()> hoverTick;
    // After a pass: the pointer rests, the tick has nothing pending and the
    // bubble shown, if any, is painted.
    std::function<bool()> hoverIdle;
    // After a pass: the pointer moves and the tick's rest timer will run the
    // pass its rest needs; the regular passes may stop meanwhile.
    std::function<bool()> hoverRestTimed;
    // Asks the input monitor for the next pointer move (see
    // `InputMonitor::awaitPointerMove`); false when the pointer is to be polled.
    std::function<bool(qint64 sinceNs)> awaitPointerMove;
    std::function<void()> closeBubblePanel; // closes and drops the bubble on screen
    std::function<void()> closeAllBubbles;
    // Keeps the word shown in the bubble (one more star when already kept);
    // false when no bubble shows a word.
    std::function<bool()> keepShownWord;
    std::function<void(const QString &text, const QString &language)> speak;
    // Whether the bubble on screen is pinned: it stays unless closed by force.
    std::function<bool()> bubblePinned;
    // Text and language of the bubble shown, for the speak command; none
    // while nothing was shown.
    std::function<std::optional<std::pair<QString, QString>>()> shownSpeech;
    // Forgets where the pointer was read last, so the word under it is read again.
    std::function<void()> forgetLastRead;

    // --- Input ---
    std::function<void()> registerHotKeys;
    std::function<void()> showHotKeyIntro;
    // Event monitors, application-activation observer, click shield, gestures.
    std::function<void()> installMonitors;
    // Label of a hot key ("Alt+D"); empty when switched off.
    std::function<QString(HotKey id)> hotKeyLabel;
    // Empties the screen-reading cache (a click or scroll elsewhere).
    std::function<void()> clearScreenCache;
    // Closes the shortcuts list if it is open.
    std::function<void()> closeShortcuts;
    // Removes one star from the word shown in the bubble.
    std::function<void()> unkeepShownWord;
    // Another application came to the front (its process id, 0 when unknown).
    std::function<void(qint64 pid)> applicationActivated;

    // --- Windows ---
    std::function<void(std::optional<int> tab)> openSettings;
    std::function<void(bool firstTab, bool review)> openWords;
    std::function<void()> openGrammarGuide;
    std::function<void()> showShortcuts;
    std::function<void()> openTips;
    std::function<void(const QString &prefill)> openReport;
    std::function<void()> savePassage;

    // --- Words and review ---
    std::function<QString()> todaySummary;
    std::function<qint64()> reviewCount;
    std::function<void()> checkDailyReview;

    // --- Onboarding, statistics, extras ---
    std::function<void()> showWelcomeIfNeeded;
    std::function<void()> showConsent;
    std::function<void()> pingStats;
    std::function<void()> inviteToTips;
    std::function<void()> refreshRates;
};

// Every hook above by name. A hook added to the struct and not to this list
// fails the size check below; the start-up names the empty ones from it.
#define ORLYN_SHELL_HOOKS(X)                                                                                       \
    X(background) X(startDetached) X(startupStep)                                                                  \
    X(loadChineseDictionary) X(preloadDictionaries) X(warmUpDictionaries) X(warmUpJapanese) X(warmUpBubble)        \
    X(armSubtitleBand) X(toggleSubtitleBand) X(subtitleBandShown) X(captureRegion)                               \
    X(hoverTick) X(hoverIdle) X(hoverRestTimed) X(awaitPointerMove) X(closeBubblePanel) X(closeAllBubbles) X(keepShownWord) X(speak) X(bubblePinned) X(shownSpeech)   \
    X(forgetLastRead)                                                                                              \
    X(registerHotKeys) X(showHotKeyIntro) X(installMonitors) X(hotKeyLabel) X(clearScreenCache) X(closeShortcuts)  \
    X(unkeepShownWord) X(applicationActivated)                                                                     \
    X(openSettings) X(openWords) X(openGrammarGuide) X(showShortcuts) X(openTips) X(openReport) X(savePassage)     \
    X(todaySummary) X(reviewCount) X(checkDailyReview)                                                             \
    X(showWelcomeIfNeeded) X(showConsent) X(pingStats) X(inviteToTips) X(refreshRates)

ORLYN_PLUG_POINTS(ShellHooks, ORLYN_SHELL_HOOKS)
