/*
 * Refuses if either environment variable points to Wayland, and otherwise tries the root window
 * through a temporary X11Windows.
 */
#include "x11screencaptureprobe.h"

#include "x11windows.h"

#include <QtGlobal>

bool X11ScreenCaptureProbe::canCaptureScreen() const
{
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    X11Windows windows;
    return windows.canReadRoot();
}
