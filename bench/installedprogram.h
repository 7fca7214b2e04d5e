#pragma once

// The program laid out as a package installs it, for the benchmarks that
// start it: its data folder beside it, where its word lists are mapped rather
// than read.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <unistd.h>

// The program as installed: "bin/orlyn" (a hard link, since the program
// finds its folder through the link's own path) with its modules and
// "share/orlyn/data" (the built data) in `root`; the data folder's path,
// empty on failure.
inline QString installedCopy(const QString &root)
{
    const QString data = QFileInfo(QStringLiteral(ORLYN_BUILT_DATA)).canonicalFilePath();
    if (data.isEmpty() || !QDir(root).mkpath(QStringLiteral("bin")) || !QDir(root).mkpath(QStringLiteral("share/orlyn")))
        return {};
    const QString program = root + QStringLiteral("/bin/orlyn");
    if (::link(ORLYN_PROGRAM, QFile::encodeName(program).constData()) != 0
        && !QFile::copy(QStringLiteral(ORLYN_PROGRAM), program))
        return {};
    // Its modules beside it, where it looks for them first.
    const QDir built = QFileInfo(QStringLiteral(ORLYN_PROGRAM)).dir();
    for (const QString &module : built.entryList({QStringLiteral("orlyn-*.so")}, QDir::Files))
        if (!QFile::link(built.filePath(module), root + QStringLiteral("/bin/") + module))
            return {};
    const QString installed = root + QStringLiteral("/share/orlyn/data");
    return QFile::link(data, installed) ? installed : QString();
}

