#pragma once

// The program's windows driven as a user drives them, each control found as a
// screen reader finds it and clicked where it shows. Include before any Qt
// header that uses the "signals" keyword, with QT_NO_KEYWORDS defined (GLib's
// headers use the word).

#include "accessibletree.h"
#include "orlynsession.h"

#include <QDeadlineTimer>
#include <functional>
#include <optional>

namespace AccessibleClicks {

constexpr int kWaitMs = 30000;

// The program's object of `role` and `name`, waited for.
inline std::optional<AccessibleTree::Found> waitFor(OrlynSession &s, AtspiRole role, const QString &name)
{
    std::optional<AccessibleTree::Found> found;
    const QDeadlineTimer limit(kWaitMs);
    while (!(found = AccessibleTree::findNamed(s.orlyn.processId(), role, name)) && !limit.hasExpired())
        s.orlyn.waitForReadyRead(200);
    return found;
}

inline bool click(const OrlynSession &s, const QRect &r, const QString &button = QStringLiteral("1"),
                  const QString &modifier = QString())
{
    const QPoint c = r.center();
    QStringList args{QStringLiteral("mousemove"), QString::number(c.x()), QString::number(c.y())};
    if (!modifier.isEmpty())
        args << QStringLiteral("keydown") << modifier;
    args << QStringLiteral("click") << button;
    if (!modifier.isEmpty())
        args << QStringLiteral("keyup") << modifier;
    // A move of our own after the warp, as a mouse makes.
    args << QStringLiteral("mousemove_relative") << QStringLiteral("--") << QStringLiteral("1") << QStringLiteral("0");
    return s.xdotool(args);
}

// A control by its name, whatever the role the toolkit gives it (a label excepted).
inline bool clickControl(OrlynSession &s, const QString &name)
{
    std::optional<AccessibleTree::Found> found;
    const QDeadlineTimer limit(kWaitMs);
    while (!(found = AccessibleTree::findIn(s.orlyn.processId(), [&](AtspiRole r, const QString &n) {
                 return n == name && r != ATSPI_ROLE_LABEL && r != ATSPI_ROLE_FILLER;
             }))
           && !limit.hasExpired())
        s.orlyn.waitForReadyRead(200);
    return found && click(s, found->extents);
}

inline bool clickNamed(OrlynSession &s, AtspiRole role, const QString &name, const QString &button = QStringLiteral("1"),
                       const QString &modifier = QString())
{
    const auto found = waitFor(s, role, name);
    return found && click(s, found->extents, button, modifier);
}

// Opens a menu with `open`, then chooses its item `name` with a click where
// the item shows. The first item takes the focus with a key, as a keyboard
// user starts, so the menu makes itself known.
inline bool chooseFromMenu(OrlynSession &s, const QString &name, const std::function<bool()> &open)
{
    AccessibleTree::FocusWatch watch(s.orlyn.processId());
    const QDeadlineTimer limit(2 * kWaitMs);
    while (!limit.hasExpired()) {
        if (!open())
            return false;
        const QDeadlineTimer shown(10000);
        while (!shown.hasExpired()) {
            s.xdotool({QStringLiteral("key"), QStringLiteral("Down")});
            for (int i = 0; i < 10; ++i) {
                s.orlyn.waitForReadyRead(100);
                if (const auto item = watch.menuItem(name))
                    return click(s, item->extents);
            }
        }
        s.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    }
    return false;
}

// The docked tray icon, once the tray host shows it.
inline QRect trayIcon(OrlynSession &s)
{
    QRect icon;
    const QDeadlineTimer docked(2 * kWaitMs);
    while (icon.isEmpty() && !docked.hasExpired()) {
        for (const OrlynSession::Shown &w : s.windows())
            if (w.frame.width() > 0 && w.frame.width() <= 64 && w.frame.height() <= 64)
                icon = w.frame;
        if (icon.isEmpty())
            s.orlyn.waitForReadyRead(200);
    }
    return icon;
}

} // namespace AccessibleClicks
