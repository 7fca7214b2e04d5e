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

// A visible window: its id, its frame on the screen and its title.
struct ShownWindow
{
    QByteArray id;
    QRect frame;
    QString title;
};

// The visible windows of the process `pid`, asked in two calls whatever their
// number: the tests ask this in their waits, many times a second, and a tool
// started per window and question took more of the machine than the program
// under test. Empty when none shows.
inline QList<ShownWindow> shownWindowsOf(const HeadlessDesktop &desktop, qint64 pid)
{
    // Finding nothing ends the tool with a failure and no error.
    const auto ask = [&](const QStringList &args, bool &failed) -> QByteArray {
        QProcess p;
        p.setProcessEnvironment(desktop.environment());
        p.start(QStringLiteral("xdotool"), args);
        const bool ended = p.waitForFinished(30000);
        failed = !ended || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0;
        return failed ? p.readAllStandardError() : p.readAllStandardOutput();
    };
    // Asked again when a window went while it was asked about (a tooltip, a
    // bubble closing): the X server's error ends the tool.
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool failed = false;
        const QByteArray searched = ask({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--pid"), QString::number(pid)},
                                        failed);
        if (failed && searched.contains("X Error"))
            continue;
        QList<QByteArray> ids;
        for (const QByteArray &line : failed ? QList<QByteArray>() : searched.split('\n'))
            if (!line.trimmed().isEmpty())
                ids << line.trimmed();
        if (ids.isEmpty())
            return {};
        // Each window's shape as KEY=value lines up to its SCREEN line, then
        // its name on a line: the questions for every window in one call.
        QStringList questions;
        for (const QByteArray &id : std::as_const(ids))
            questions << QStringLiteral("getwindowgeometry") << QStringLiteral("--shell") << QString::fromLatin1(id)
                      << QStringLiteral("getwindowname") << QString::fromLatin1(id);
        const QByteArray answers = ask(questions, failed);
        if (failed)
            continue;
        QList<ShownWindow> found;
        QHash<QByteArray, int> v;
        bool nameNext = false;
        for (const QByteArray &line : answers.split('\n')) {
            if (found.size() == ids.size())
                break;
            if (nameNext) {
                found << ShownWindow{ids.at(found.size()),
                                     QRect(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT")),
                                     QString::fromUtf8(line).trimmed()};
                v.clear();
                nameNext = false;
            } else if (const qsizetype eq = line.indexOf('='); eq > 0) {
                v.insert(line.left(eq), line.mid(eq + 1).toInt());
                nameNext = line.startsWith("SCREEN=");
            }
        }
        return found;
    }
    return {};
}

// The rectangles of the visible windows of the process `pid`.
inline QList<QRect> visibleWindowsOf(const HeadlessDesktop &desktop, qint64 pid)
{
    QList<QRect> found;
    for (const ShownWindow &w : shownWindowsOf(desktop, pid))
        found << w.frame;
    return found;
}
