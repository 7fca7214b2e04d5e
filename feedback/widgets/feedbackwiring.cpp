/*
 * Connects the feedback windows and the two settings tabs to the shell through callbacks.
 * install() fills the hooks and the tab factories and keeps a copy of the services; each factory
 * completes that copy from the shell's hooks when its tab is built, and generalServices() does the
 * same on request.
 */
#include "feedbackwiring.h"

#include "accounttab.h"
#include "appdelegate.h"
#include "consentwindow.h"
#include "generaltab.h"
#include "reportdesktop.h"
#include "reportwindow.h"
#include "settingstabviews.h"
#include "shellhooks.h"
#include "updater.h"
#include "weeklystats.h"

namespace FeedbackWiring {

namespace {

// The windows other subsystems open, as the shell has them once started:
// a tab is built after the start-up, when every hook is in place.
GeneralTabServices withShellWindows(GeneralTabServices services)
{
    AppDelegate *d = AppDelegate::shared();
    if (!d)
        return services;
    const ShellHooks &h = d->hooks();
    // A service supplied by the caller wins; the shell's hook only fills an empty one.
    if (!services.openTips)
        services.openTips = h.openTips;
    if (!services.openGrammarGuide)
        services.openGrammarGuide = h.openGrammarGuide;
    if (!services.showShortcuts)
        services.showShortcuts = h.showShortcuts;
    // Tested before wrapping: a lambda around an empty function would look usable and throw when
    // called.
    if (!services.hotKeyLabel && h.hotKeyLabel)
        services.hotKeyLabel = [label = h.hotKeyLabel](quint32 hotKey) { return label(HotKey(hotKey)); };
    return services;
}

GeneralTabServices &installed()
{
    static GeneralTabServices services;
    return services;
}

} // namespace

void install(ShellHooks &hooks, SettingsTabViews &views, GeneralTabServices services,
             std::shared_ptr<ScreenCapture> capture)
{
    ReportWindow::install(std::make_shared<QtReportDesktop>(std::move(capture)));
    hooks.showConsent = [] { ConsentWindow::offer(); };
    hooks.pingStats = [] { WeeklyStats::pingIfDue(WeeklyStats::Sources::shared()); };
    // The hook is copied, so it has to be filled first.
    ConsentWindow::setAccepted(hooks.pingStats);
    hooks.openReport = [](const QString &prefill) { ReportWindow::open(prefill); };
    services.openReport = [] { ReportWindow::open(QString()); };
    // Copied once openReport is set, so that generalServices() and both factories carry it.
    installed() = services;
    views.general = [services] { return new GeneralTab(withShellWindows(services)); };
    views.account = [services] { return new AccountTab(withShellWindows(services), Updater::shared()); };
}

GeneralTabServices generalServices()
{
    return withShellWindows(installed());
}

} // namespace FeedbackWiring
