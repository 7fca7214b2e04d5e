#pragma once

#include <QString>

// The hook for an update framework. Linux desktops update programs through
// their package manager, so no framework runs here: start-up only says in the
// log where updates come from, and checks fall back to the update folder.
class AutoUpdate
{
public:
    // Logs one line: a development machine (the marker "src/main.cpp" in the
    // update folder) updates locally; any other gets its updates dropped into
    // the update folder.
    static void start(const QString &appFolder);
    static bool isStarted();
    static void checkForUpdates();
    static bool isDevMachine(const QString &appFolder);
};
