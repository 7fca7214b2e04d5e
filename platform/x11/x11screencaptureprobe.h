#pragma once

#include "screencaptureprobe.h"

// On X11 any client may read the screen back: capture is allowed when a read
// of the root window works. Under a Wayland session the X server only sees
// XWayland's own windows, so capture is not offered there.
class X11ScreenCaptureProbe : public ScreenCaptureProbe
{
public:
    bool canCaptureScreen() const override;
};
