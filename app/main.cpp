// Program entry: installs the desktop's services, creates the application
// delegate and keeps Orlyn in the tray until the user quits.
#include "appdelegate.h"
#include "commandline.h"
#include "debuglog.h"
#include "openplugs.h"
#include "desktopselection.h"
#include "desktopurlopener.h"
#include "durablefile.h"
#include "heaptrim.h"
#include "messageboxalertsink.h"
#include "platform.h"
#include "platformsetup.h"
#include "programhooks.h"
#include "screenrecognition.h"
#include "programplugs.h"
#include "qttranslations.h"
#include "quitsignals.h"
#include "settings.h"
#include "singleinstance.h"
#include "systemclipboard.h"
#include "x11taskswitcher.h"
#include "modulebackends.h"
#include "platformmodule.h"
#include "launcherpath.h"
#include "screenzoom.h"
#include "scrollareaaccessibility.h"
#include "toast.h"
#include "popup.h"
#include "x11floatingwindows.h"
#include "xdgautostartloginitem.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QDeadlineTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace {

// How long the end waits for a read of the screen still running. Stopped,
// a read ends within milliseconds, but a model being loaded cannot be
// stopped and can take a second: the process then ends without waiting.
constexpr int kReadsEndMs = 300;

} // namespace

int main(int argc, char *argv[])
{
    // Few heaps for every thread: the recognition models (10 to 50 MiB
    // each) are loaded and ended on short-lived reading threads, and with a
    // heap per thread their freed pages stayed split over dozens of heaps,
    // which the next models, loaded on other threads, did not reuse: the
    // program grew by a tenth a cycle of use. But not two: a first read's
    // Chinese and Japanese models load side by side, each making millions of
    // small allocations, and three loads on two heaps waited on each other's
    // locks (a first read of pixels took 150 ms longer). New threads take
    // the heaps in turn, so those three loads each have one of their own;
    // six or eight heaps grew a cycle of use by a tenth again. A user who
    // chose the number of heaps keeps it.
    HeapTrim::limitHeaps(4);
    // Past 1 MiB, freed memory goes back to the system as it is freed, on
    // every thread's heap; below it, blocks stay in the heaps for reuse.
    HeapTrim::fixThresholds(1 << 20);
    // The command line first: --help and --version answer without a display
    // and without starting anything.
    CommandLine command;
    if (argc > 1) {
        const QCoreApplication probe(argc, argv);
        command = CommandLine::parse(QCoreApplication::arguments());
    }
    if (command.action == CommandLine::Action::Exit) {
        std::fputs(command.output.toLocal8Bit().constData(), command.toStandardError ? stderr : stdout);
        return command.exitCode;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orlyn"));
    QApplication::setDesktopFileName(QStringLiteral("orlyn"));
    // A tray program: closing its last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before any window shows: accessibility clients may walk every scroll
    // area while its content changes.
    ScrollAreaAccessibility::install();

    // "--lookup-selection": the entry a desktop keyboard shortcut runs.
    const bool lookupSelection = command.action == CommandLine::Action::LookupSelection;
    // "--review": the words window on its review page, here or in the running copy.
    const bool review = command.action == CommandLine::Action::OpenReview;
    // Before anything reads or writes the preferences: a second copy would
    // overwrite the first one's settings and add a second tray icon.
    SingleInstance instance;
    switch (instance.claim(lookupSelection ? SingleInstance::Request::LookupSelection
                           : review        ? SingleInstance::Request::OpenReview
                                           : SingleInstance::Request::Reopen)) {
    case SingleInstance::Claim::Running: break;
    case SingleInstance::Claim::HandedOver:
        if (lookupSelection)
            qInfo("Orlyn: already running; asked it to look up the selection");
        else if (review)
            qInfo("Orlyn: already running; asked it to open the review page");
        else
            qInfo("Orlyn: already running; asked it to show itself");
        return 0;
    case SingleInstance::Claim::Unreachable:
        qWarning("Orlyn: already running, but it does not answer");
        return 1;
    }

    installLinuxPlatform(std::make_shared<MessageBoxAlertSink>(), [](Platform &p) {
        p.urls = std::make_shared<DesktopUrlOpener>();
        p.clipboard = std::make_shared<SystemClipboard>();
        p.taskSwitcher = std::make_shared<X11TaskSwitcher>();
        p.toasts = std::make_shared<ToastWindowSink>();
        // Started at login through the `orlyn` command when there is one.
        p.loginItem = std::make_shared<XdgAutostartLoginItem>(
            QFileInfo(p.configDir).path() + QStringLiteral("/autostart"),
            [](const QString &path, const QByteArray &bytes) { return DurableFile::write(path, bytes); },
            LauncherPath::beside());
    });
    // A module that cannot be opened says so in the diagnostic log too.
    PlatformModule::setReporter([](const QString &message) { DebugLog::log(message); });
    ScreenZoom::installMagnifier(std::make_shared<ModuleScreenMagnifier>());
    Popup::installFloatingWindows(std::make_shared<X11FloatingWindows>());
    Settings::shared();
    QtTranslations qtTexts;
    qtTexts.follow();

    // The program's hooks come once the icon shows (see below).
    AppDelegate delegate(ShellHooks{});
    AppDelegate::applyActivationPolicy();
    QuitSignals quitSignals([&delegate] { delegate.quit(); });
    // A second start's request made before the start-up has ended waits for
    // its end: what it reaches is made then.
    bool started = false;
    std::vector<std::function<void()>> early;
    const auto request = [&started, &early](std::function<void()> answer) {
        if (started)
            answer();
        else
            early.push_back(std::move(answer));
    };
    QObject::connect(&instance, &SingleInstance::reopenRequested, &delegate, [&delegate, request] {
        qInfo("Orlyn: started again while running");
        request([&delegate] { delegate.applicationShouldHandleReopen(); });
    });
    QObject::connect(&instance, &SingleInstance::lookupSelectionRequested, &delegate,
                     [request] { request([] { DesktopSelection::lookupSelection(); }); });
    QObject::connect(&instance, &SingleInstance::reviewRequested, &delegate,
                     [&delegate, request] { request([&delegate] { delegate.openReview(); }); });

    QTimer::singleShot(0, &delegate, [&delegate, review, &started, &early] {
        // The icon first: it is what tells the user the program started.
        // The reading services and the program's hooks, which nothing
        // reaches before the rest of the start-up arms it, are made on the
        // next turn of the event loop, once the icon's request for its
        // place has gone to the tray.
        delegate.showStatusItem();
        QTimer::singleShot(0, &delegate, [&delegate, review, &started, &early] {
            installTextServices();
            installScreenRecognition();
            delegate.setHooks(programHooks());
            delegate.applicationDidFinishLaunching();
            // What nothing fills yet, in one line the program's tests compare
            // with the list of what is not built.
            noteProgramPlugs(delegate.hooks());
            DebugLog::log(OpenPlugs::line());
            qInfo("%s", qPrintable(OpenPlugs::line()));
            DebugLog::log(QStringLiteral("Orlyn démarrée"));
            qInfo("Orlyn: started");
            if (review)
                delegate.openReview();
            started = true;
            for (const std::function<void()> &answer : std::exchange(early, {}))
                answer();
        });
    });
    const int code = app.exec();
    // Reads of the screen still running use the recognition library, its
    // models and the program's tables: they end before any of that is torn
    // down.
    const bool readsEnded = endScreenReading(QDeadlineTimer(kReadsEndMs));
    if (!readsEnded)
        DebugLog::log(QStringLiteral("sortie : une lecture de l'écran court encore"));
    // Everything changed is on disk and logged before the process ends, and
    // before a relaunched instance reads it.
    Platform::get().defaults->flush();
    DebugLog::shutdown();
    instance.release(); // a relaunched instance must find the place free
    delegate.finishRelaunch();
    // What the standard streams still buffer (the diagnostics on stderr's
    // pipe or file, a redirected stdout) is not flushed by `_Exit`. Only
    // those two: flushing every stream takes each one's lock, and a thread
    // blocked reading a pipe of its own (a sound capture's) holds that lock
    // for good, so the quit hung.
    std::fflush(stdout);
    std::fflush(stderr);
    // Everything kept is written: the process ends without destroying what
    // it holds. A read still running would use what that destroys (the
    // library, its locks, the tables), and the tables of every language read
    // took hundreds of milliseconds to free.
    std::_Exit(code);
}
