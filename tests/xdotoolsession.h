#pragma once

// Drives a private X session with xdotool as a user would, and finds the
// windows a program shows there.

#include "headlessdesktop.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QTest>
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

// A window a process shows: its id, its place on screen and its title.
struct VisibleWindow
{
    QByteArray id;
    QRect frame;
    QString title;
};

// Looks at the screen are spaced at least `kLookGapMs` apart. A wait polls
// its look back to back, and each look starts a process and walks the
// server's window tree: unspaced, the waits of a few sessions side by side
// take the processors that the programs they watch need.
inline constexpr int kLookGapMs = 60;

// Waits, handling events, until `kLookGapMs` have passed since the last
// look of this process.
inline void paceLook()
{
    static QElapsedTimer last;
    if (last.isValid() && last.elapsed() < kLookGapMs)
        QTest::qWait(int(kLookGapMs - last.elapsed()));
    last.start();
}

// The visible windows of the process `pid`, found in one run of xdotool:
// its search, then the geometry and the title of each window found.
inline QList<VisibleWindow> visibleWindows(const HeadlessDesktop &desktop, qint64 pid)
{
    paceLook();
    // The search takes a pattern when other commands follow it: the empty
    // class name, which every window a toolkit makes has, so that the
    // process's windows are found as by its id alone.
    const QStringList look{QStringLiteral("search"),
                           QStringLiteral("--all"),
                           QStringLiteral("--onlyvisible"),
                           QStringLiteral("--pid"),
                           QString::number(pid),
                           QStringLiteral("--classname"),
                           QString(),
                           QStringLiteral("getwindowgeometry"),
                           QStringLiteral("--shell"),
                           QStringLiteral("%@"),
                           QStringLiteral("getwindowname"),
                           QStringLiteral("%@")};
    // Asked again when the look fails: a window that goes while it looks (a
    // tooltip, a bubble closing) may end it with an error, as finding
    // nothing does.
    std::optional<QByteArray> out;
    for (int attempt = 0; attempt < 3 && !out; ++attempt)
        out = xdotool(desktop, look);
    // The geometries come first, six lines a window from "WINDOW=" to
    // "SCREEN=", then a title a line, in the same order.
    QList<VisibleWindow> found;
    const QList<QByteArray> lines = out.value_or(QByteArray()).split('\n');
    qsizetype at = 0;
    while (at + 6 <= lines.size() && lines.at(at).startsWith("WINDOW=")) {
        QHash<QByteArray, int> v;
        for (qsizetype i = at + 1; i < at + 6; ++i)
            if (const qsizetype eq = lines.at(i).indexOf('='); eq > 0)
                v.insert(lines.at(i).left(eq), lines.at(i).mid(eq + 1).toInt());
        found << VisibleWindow{lines.at(at).mid(7), QRect(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT")),
                               {}};
        at += 6;
    }
    for (VisibleWindow &w : found)
        if (at < lines.size())
            w.title = QString::fromUtf8(lines.at(at++)).trimmed();
    return found;
}

// The rectangles of the visible windows of the process `pid`.
inline QList<QRect> visibleWindowsOf(const HeadlessDesktop &desktop, qint64 pid)
{
    QList<QRect> found;
    for (const VisibleWindow &w : visibleWindows(desktop, pid))
        found << w.frame;
    return found;
}
