/*
 * Logs where updates come from, judged by one marker file; nothing ever starts, so isStarted stays
 * false and checkForUpdates does nothing.
 */
#include "autoupdate.h"

#include "debuglog.h"

#include <QFileInfo>

void AutoUpdate::start(const QString &appFolder)
{
    if (isDevMachine(appFolder)) {
        DebugLog::log(QStringLiteral("mises à jour : machine de développement, mises à jour locales"));
        return;
    }
    DebugLog::log(QStringLiteral("mises à jour : par le dossier ~/Applications/Orlyn"));
}

bool AutoUpdate::isStarted()
{
    return false;
}

void AutoUpdate::checkForUpdates() {}

bool AutoUpdate::isDevMachine(const QString &appFolder)
{
    // A missing file or a directory of that name answers false.
    return QFileInfo(appFolder + QStringLiteral("/src/main.cpp")).isFile();
}
