#pragma once

// The region capture as a user starts it in a private X session: the hot key
// until the rubber band shows, and a drag over what is to be read.

#include "headlessdesktop.h"
#include "xdotoolsession.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QTest>
#include <algorithm>
#include <optional>

// Whether the program shows its rubber band (a window over the whole screen).
inline bool regionBandShown(const HeadlessDesktop &desktop, const QProcess &program)
{
    const QList<QRect> shown = visibleWindowsOf(desktop, program.processId());
    return std::any_of(shown.cbegin(), shown.cend(), [](const QRect &r) { return r.width() >= 1280 && r.height() >= 800; });
}

// The region hot key, again until the rubber band shows (the program may
// still be grabbing its keys, or still reading the last region), while the
// program runs and for at most `limitMs`.
inline bool startRegionCapture(const HeadlessDesktop &desktop, const QProcess &program, int limitMs)
{
    const QDeadlineTimer deadline(limitMs);
    while (!deadline.hasExpired() && program.state() == QProcess::Running) {
        // Alt is let go before Ctrl: Alt left alone and let go at once is
        // the gesture that closes the bubble.
        if (!xdotool(desktop, {QStringLiteral("keydown"), QStringLiteral("ctrl"), QStringLiteral("keydown"),
                               QStringLiteral("alt"), QStringLiteral("key"), QStringLiteral("a"), QStringLiteral("keyup"),
                               QStringLiteral("alt"), QStringLiteral("keyup"), QStringLiteral("ctrl")}))
            return false;
        for (int i = 0; i < 20 && !regionBandShown(desktop, program); ++i)
            QTest::qWait(100);
        if (regionBandShown(desktop, program))
            return true;
    }
    return false;
}

// A drag from a little above and left of `over` to a little below and right
// of it, through its middle. With `thenAt`, the pointer goes there as soon
// as the button is up, before it can rest where the drag ended, beside
// what it read.
inline bool dragOver(const HeadlessDesktop &desktop, const QRect &over, std::optional<QPoint> thenAt = std::nullopt)
{
    const QRect r = over.adjusted(-12, -10, 12, 10);
    const auto n = [](int v) { return QString::number(v); };
    QStringList end{QStringLiteral("mousemove"), QStringLiteral("--sync"), n(r.right()), n(r.bottom()),
                    QStringLiteral("mouseup"), QStringLiteral("1")};
    if (thenAt)
        end << QStringLiteral("mousemove") << n(thenAt->x()) << n(thenAt->y());
    return xdotool(desktop, {QStringLiteral("mousemove"), QStringLiteral("--sync"), n(r.left()), n(r.top()),
                             QStringLiteral("mousedown"), QStringLiteral("1")})
        && xdotool(desktop, {QStringLiteral("mousemove"), QStringLiteral("--sync"), n(r.center().x()),
                             n(r.center().y())})
        && xdotool(desktop, end);
}
