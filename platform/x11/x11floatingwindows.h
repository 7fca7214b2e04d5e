#pragma once

#include "../floatingwindows.h"
#include "x11windowplaces.h"

#include <QRectF>

// Floating windows on X11: a compositing manager owns the selection
// _NET_WM_CM_S<screen>; a window on every desktop has _NET_WM_DESKTOP
// 0xFFFFFFFF. Without an X11 connection nothing is composited and windows
// are left alone. While it lives, the toolkit knows where a window manager
// shows the program's windows (see X11WindowPlaces).
class X11FloatingWindows : public FloatingWindows
{
public:
    bool compositing() override;
    void showOnAllDesktops(QWindow *window) override;

    // The desktop the X server holds for `window`; none when unset.
    static long desktopOf(QWindow *window);
    // Where the X server has `window` now, in the toolkit's coordinates,
    // asked after every request the toolkit made; empty while the window is
    // not viewable (a window manager still framing it holds the frame at the
    // screen's corner), when the server does not know it, or without an X11
    // connection. A window manager that framed the window at the screen's
    // corner and moved the frame beside the word afterwards could leave the
    // toolkit believing the corner.
    static QRectF placed(const QWindow *window);

private:
    X11WindowPlaces m_places;
};
