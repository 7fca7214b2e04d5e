#pragma once

// What the end-to-end tests do most on a session's screen, done over the
// test's own connection to its X server: find a process's windows, move the
// pointer, press its buttons. The test started xdotool for each of these,
// thousands of times a run, and each start cost more than the look or the
// motion itself. The events are the ones xdotool sends (XTest, and a warp of
// the pointer for an absolute move), so the program sees the same hand.
//
// Each call connects anew and waits until the server has handled what it
// sent before it returns, as the ended xdotool process did: a session that
// ends and a new one on the same display number need nothing more. A line of
// moves and clicks starts at least 100 ms after the previous line or look
// ended, as a hand's do.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// A window a process shows: its id, its place on screen and its title.
struct VisibleWindow
{
    QByteArray id;
    QRect frame;
    QString title;
};

namespace DesktopHand {

// Does the xdotool command line `args` on `display` when each of its
// commands is one done here: `mousemove [--sync] X Y`,
// `mousemove_relative [--sync] [--] DX DY`, `click N`, `mousedown N`,
// `mouseup N`, `sleep S`. Whether every command succeeded, as xdotool's exit
// code says; nothing when the line holds another command or form, which is
// xdotool's to run.
std::optional<bool> perform(const QString &display, const QStringList &args);

// The viewable windows on `display` whose _NET_WM_PID is `pid`, found as
// `xdotool search --all --onlyvisible --pid PID --classname ''` finds and
// orders them, each with its place (its origin on the root window, its own
// size) and its title (_NET_WM_NAME, else WM_NAME). Empty when there is none
// or the display cannot be reached.
QList<VisibleWindow> windowsOf(const QString &display, qint64 pid);

// Every viewable window on `display`, in the same order, described alike.
QList<VisibleWindow> viewableWindows(const QString &display);

// Where the pointer is on `display`; nothing when it cannot be reached.
std::optional<QPoint> pointer(const QString &display);

} // namespace DesktopHand
