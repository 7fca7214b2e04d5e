#pragma once

#include "accessibilitystatus.h"
#include "alertsink.h"
#include "clipboard.h"
#include "clock.h"
#include "httpclient.h"
#include "loginitem.h"
#include "preferredlanguages.h"
#include "taskswitcher.h"
#include "toastsink.h"
#include "urlopener.h"
#include "userdefaults.h"

#include <QString>
#include <memory>

// The platform services the rest of the program uses, installed once at start
// (the real ones by the program, fakes by tests) and read from any thread.
struct Platform
{
    std::shared_ptr<UserDefaults> defaults;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<ToastSink> toasts;
    std::shared_ptr<AlertSink> alerts;
    std::shared_ptr<PreferredLanguages> languages;
    std::shared_ptr<HttpClient> http;
    // Desktop services of the application shell. Those that need the GUI
    // (urls, clipboard, taskSwitcher) are empty until the program adds them.
    std::shared_ptr<UrlOpener> urls;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<LoginItem> loginItem;
    std::shared_ptr<AccessibilityStatus> accessibility;
    std::shared_ptr<TaskSwitcher> taskSwitcher;

    QString homeDir;   // the user's home folder
    QString configDir; // where the user defaults live
    QString dataDir;   // where the stores keep their files
    QString osVersion; // the system's name and version for display

    // The installed services; aborts with a message when nothing is installed.
    static const Platform &get();
    static bool isInstalled();
    // Replaces the installed services. Earlier ones stay alive, so references
    // taken from them never dangle.
    static void install(Platform p);
};
