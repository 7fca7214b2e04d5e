/*
 * Joins the program's folder to a relative path fixed at build time, and accepts only an
 * executable file there.
 */
#include "launcherpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef ORLYN_PROGRAM_TO_LAUNCHER
#define ORLYN_PROGRAM_TO_LAUNCHER "../bin/orlyn"
#endif

QString LauncherPath::beside()
{
    if (!QCoreApplication::instance())
        return {};
    // cleanPath folds the "..": from /opt/o/libexec, "../bin/orlyn" gives /opt/o/bin/orlyn.
    const QFileInfo launcher(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(ORLYN_PROGRAM_TO_LAUNCHER)));
    if (!launcher.isFile() || !launcher.isExecutable())
        return {};
    return launcher.absoluteFilePath();
}
