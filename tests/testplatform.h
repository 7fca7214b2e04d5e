/*
 * Owns one set of fakes and hands them to the process-wide Platform through install(). Ownership
 * is shared, so a test goes on scripting and reading the very objects the program uses, for
 * instance to advance the clock or count the toasts. install() has to run before the code under
 * test asks the platform for a service.
 */
#pragma once

// Installs fake platform services for a test process: nothing touches the
// real home folder, the network, the desktop or the clock.

#include "desktopfakes.h"
#include "fakeclock.h"
#include "fakes.h"
#include "memoryuserdefaults.h"
#include "platform.h"
#include "preferredlanguages.h"

#include <QTemporaryDir>
#include <memory>

struct TestPlatform
{
    std::shared_ptr<MemoryUserDefaults> defaults = std::make_shared<MemoryUserDefaults>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<RecordingToastSink> toasts = std::make_shared<RecordingToastSink>();
    std::shared_ptr<ScriptedAlertSink> alerts = std::make_shared<ScriptedAlertSink>();
    std::shared_ptr<FixedLanguages> languages = std::make_shared<FixedLanguages>(QStringList{QStringLiteral("fr-FR")});
    std::shared_ptr<FakeHttpClient> fakeHttp = std::make_shared<FakeHttpClient>();
    std::shared_ptr<RecordingUrlOpener> urls = std::make_shared<RecordingUrlOpener>();
    std::shared_ptr<MemoryClipboard> clipboard = std::make_shared<MemoryClipboard>();
    std::shared_ptr<MemoryLoginItem> loginItem = std::make_shared<MemoryLoginItem>();
    std::shared_ptr<FakeAccessibilityStatus> accessibility = std::make_shared<FakeAccessibilityStatus>();
    std::shared_ptr<MemoryTaskSwitcher> taskSwitcher = std::make_shared<MemoryTaskSwitcher>();
    // Deleted with this object, so the three paths given out below are good only while it lives.
    QTemporaryDir home;

    // `http` replaces the fake HTTP client, for tests that talk to a local server.
    void install(std::shared_ptr<HttpClient> http = nullptr)
    {
        Platform p;
        p.defaults = defaults;
        p.clock = clock;
        p.toasts = toasts;
        p.alerts = alerts;
        p.languages = languages;
        // With a client passed in, `fakeHttp` still exists but is not the one the platform holds.
        p.http = http ? std::move(http) : fakeHttp;
        p.urls = urls;
        p.clipboard = clipboard;
        p.loginItem = loginItem;
        p.accessibility = accessibility;
        p.taskSwitcher = taskSwitcher;
        p.homeDir = home.path();
        // Only a name, like the data folder: neither is created here.
        p.configDir = home.path() + QStringLiteral("/config");
        p.dataDir = home.path() + QStringLiteral("/data");
        p.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        Platform::install(std::move(p));
    }
};
