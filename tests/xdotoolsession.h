#pragma once

// Drives a private X session with xdotool as a user would, and finds the
// windows a program shows there.

#include "headlessdesktop.h"

#include <QHash>
#include <QProcess>
#include <QRect>
#include <optional>

// Runs xdotool in the session; its standard output, or none when it failed.
inline std::optional<QByteArray> xdotool(const HeadlessDesktop &desktop, const QStringList &args)
{
    QProcess p;
    p.setProcessEnvironment(desktop.environment());
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// The rectangles of the visible windows of the process `pid`.
inline QList<QRect> visibleWindowsOf(const HeadlessDesktop &desktop, qint64 pid)
{
    QList<QRect> found;
    const QStringList search{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                             QString::number(pid)};
    // Asked again when the search fails: a window that goes while it
    // searches (a notice closing) may end it with an error, as finding
    // nothing does.
    std::optional<QByteArray> ids;
    for (int attempt = 0; attempt < 3 && !ids; ++attempt)
        ids = xdotool(desktop, search);
    for (const QByteArray &id : ids.value_or(QByteArray()).split('\n')) {
        if (id.trimmed().isEmpty())
            continue;
        const QByteArray shape = xdotool(desktop, {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                                                   QString::fromLatin1(id.trimmed())})
                                     .value_or(QByteArray());
        QHash<QByteArray, int> v;
        for (const QByteArray &line : shape.split('\n'))
            if (const qsizetype eq = line.indexOf('='); eq > 0)
                v.insert(line.left(eq), line.mid(eq + 1).toInt());
        found << QRect(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT"));
    }
    return found;
}
