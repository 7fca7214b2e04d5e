#pragma once

// Windows shown only as pixels beside the real program: what their
// processes are started with, and when they are drawn.

#include "orlynsession.h"
#include "pixeltextwindow.h"
#include "x11screencapture.h"

#include <QProcessEnvironment>

namespace PixelsOnly {

// The process environment of a window without accessibility: no
// accessibility bus to be found, nor a session bus to ask for one.
inline QProcessEnvironment withoutAccessibility(const OrlynSession &s)
{
    QProcessEnvironment env = s.desktop.environment();
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("0"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

// Whether the screen shows ink at `point` against its ground: the window is
// drawn. Dark pixels alone are no proof: the desktop's bare background is
// black, and a text is drawn in contrast to its window's ground.
inline bool inkAt(QPointF point)
{
    X11ScreenCapture screen;
    const QImage image = screen.capture(QRectF(point - QPointF(10, 10), QSizeF(20, 20)), 1.0);
    bool light = false;
    for (int y = 0; y < image.height() && !light; ++y)
        for (int x = 0; x < image.width() && !light; ++x)
            light = qGray(image.pixel(x, y)) > 160;
    return light && hasInk(image);
}

} // namespace PixelsOnly
