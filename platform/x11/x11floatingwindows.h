#pragma once

#include "../floatingwindows.h"

// Floating windows on X11: a compositing manager owns the selection
// _NET_WM_CM_S<screen>; a window on every desktop has _NET_WM_DESKTOP
// 0xFFFFFFFF. Without an X11 connection nothing is composited and windows
// are left alone.
class X11FloatingWindows : public FloatingWindows
{
public:
    bool compositing() override;
    void showOnAllDesktops(QWindow *window) override;

    // The desktop the X server holds for `window`; none when unset.
    static long desktopOf(QWindow *window);
};
