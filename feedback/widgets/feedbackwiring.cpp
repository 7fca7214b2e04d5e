#include "feedbackwiring.h"

#include "accounttab.h"
#include "consentwindow.h"
#include "generaltab.h"
#include "reportdesktop.h"
#include "reportwindow.h"
#include "settingstabviews.h"
#include "shellhooks.h"
#include "updater.h"
#include "weeklystats.h"

namespace FeedbackWiring {

void install(ShellHooks &hooks, SettingsTabViews &views, GeneralTabServices services,
             std::shared_ptr<ScreenCapture> capture)
{
    ReportWindow::install(std::make_shared<QtReportDesktop>(std::move(capture)));
    hooks.showConsent = [] { ConsentWindow::offer(); };
    hooks.pingStats = [] { WeeklyStats::pingIfDue(WeeklyStats::Sources::shared()); };
    ConsentWindow::setAccepted(hooks.pingStats);
    hooks.openReport = [](const QString &prefill) { ReportWindow::open(prefill); };
    services.openReport = [] { ReportWindow::open(QString()); };
    views.general = [services] { return new GeneralTab(services); };
    views.account = [services] { return new AccountTab(services, Updater::shared()); };
}

} // namespace FeedbackWiring
