#pragma once

// Drives a private X session as a user would, with what xdotool does, and
// finds the windows a program shows there.

#include "desktophand.h"
#include "headlessdesktop.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QTest>
#include <optional>

// Runs the xdotool command line `args` in the session; its standard output,
// or none when it failed. The pointer's moves and buttons are done in this
// process (desktophand.h), which prints nothing; the rest by xdotool.
inline std::optional<QByteArray> xdotool(const HeadlessDesktop &desktop, const QStringList &args)
{
    if (const std::optional<bool> done = DesktopHand::perform(desktop.display(), args))
        return *done ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    QProcess p;
    p.setProcessEnvironment(desktop.environment());
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// Rests the pointer on `at`, arriving from the pixel to its left as a hand
// does: the program wakes on a motion, not on a warp alone. Both moves go in
// one command line: between two, a loaded machine may pause past the rest
// delay, and the pixel beside, read then, is too near for `at` to be read
// again. Whether the moves were made.
inline bool restFromLeft(const HeadlessDesktop &desktop, QPoint at)
{
    return xdotool(desktop, {QStringLiteral("mousemove"), QString::number(at.x() - 1), QString::number(at.y()),
                             QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                             QStringLiteral("0")})
        .has_value();
}

// Looks at the screen are spaced at least `kLookGapMs` apart. A wait polls
// its look back to back, and each look walks the server's window tree:
// unspaced, the waits of a few sessions side by side keep the X servers
// busy on the processors that the programs they watch need.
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

// The visible windows of the process `pid`, in the order xdotool's search
// lists them, with their places and titles.
inline QList<VisibleWindow> visibleWindows(const HeadlessDesktop &desktop, qint64 pid)
{
    paceLook();
    return DesktopHand::windowsOf(desktop.display(), pid);
}

// The rectangles of the visible windows of the process `pid`.
inline QList<QRect> visibleWindowsOf(const HeadlessDesktop &desktop, qint64 pid)
{
    QList<QRect> found;
    for (const VisibleWindow &w : visibleWindows(desktop, pid))
        found << w.frame;
    return found;
}
