/*
 * Connects the kept words to settings, AI requests, clock, selections and windows. The theme
 * runner starts without a store, and install() supplies it; the review reaches the same runner
 * through themes(). Services are mostly lambdas that look up settings and shared objects when
 * called, so later changes take effect without wiring again.
 */
#include "keptwordswiring.h"

#include "accessibleselection.h"
#include "ai.h"
#include "aiavailability.h"
#include "appdelegate.h"
#include "debuglog.h"
#include "hotkeyprefs.h"
#include "keptwordsplugs.h"
#include "localmodel.h"
#include "platform.h"
#include "primaryselection.h"
#include "reviewneighbours.h"
#include "savepassagewindow.h"
#include "settings.h"
#include "themes.h"
#include "wordstore.h"
#include "x11activewindow.h"
#include "x11floatingwindows.h"

#include <QCoreApplication>

std::shared_ptr<ThemeRunner> KeptWordsWiring::themes()
{
    static std::shared_ptr<ThemeRunner> runner = [] {
        ThemeRunner::Services s;
        s.enabled = [] { return Settings::shared().autoThemes.get(); };
        s.canUseAI = [] { return Grammar::canUseAI(); };
        // A cloud provider is preferred, and is chosen anew for each request. On the other path a
        // missing answer reaches `done` as an empty string, so the runner is still told that the
        // request ended.
        s.ask = [](const QString &prompt, const QString &system, int maxTokens, std::function<void(QString)> done) {
            if (Grammar::canUseCloudAI()) {
                AI::ask(AI::effectiveProvider(), prompt, system, maxTokens, std::nullopt, std::move(done));
                return;
            }
            Grammar::askAppleModel(prompt, [done = std::move(done)](std::optional<QString> answer) {
                done(answer.value_or(QString()));
            });
        };
        s.log = [](const QString &line) { DebugLog::log(line); };
        // The store is made later, with this runner as its scheduler.
        return std::make_shared<ThemeRunner>(nullptr, Platform::get().clock.get(), std::move(s));
    }();
    return runner;
}

void KeptWordsWiring::fillReviewThemes(ReviewNeighbours &review)
{
    review.themeIds = &Themes::ids;
    // None for an id outside the table: the review says "Autre" itself.
    review.themeLabel = &Themes::tableLabel;
    review.classifyUnthemed = [] { themes()->classifyUnthemed(); };
}

std::function<void()> KeptWordsWiring::install()
{
    // themes() is evaluated before its argument, so the runner exists even if this call is what
    // makes the shared store.
    themes()->setStore(&WordStore::shared());
    KeptWordsPlugs::install({[] { return HotKeyPrefs::label(HotKey::SavePassage); },
                             [] {
                                 if (AppDelegate *d = AppDelegate::shared())
                                     d->openHighlights();
                             }});
    SavePassageWindow::Services s;
    // The lambdas below share ownership of both readers, which live as long as the window's
    // services.
    auto primary = std::make_shared<PrimarySelection>();
    auto accessible = std::make_shared<AccessibleSelection>();
    s.primary = [primary](QPointF at) { return primary->selectedText(at); };
    s.accessible = [accessible](QPointF at) { return accessible->selectedText(at); };
    s.windows = std::make_shared<X11ActiveWindow>();
    s.floating = std::make_shared<X11FloatingWindows>();
    auto *window = new SavePassageWindow(std::move(s));
    // Nothing else owns the window. It goes while the application still lives, and the function
    // returned below holds a bare pointer to it, so it must not be called after aboutToQuit.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [window] { delete window; });
    return [window] { window->show(); };
}
