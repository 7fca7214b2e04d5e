#pragma once

#include "screenredrawwatch.h"

// Watches the drawing on the screen through the X server's damage extension,
// on a connection of each departure's own: the window's top-level ancestor
// (a window manager's frame, or the window itself) is seen to unmap, then
// the drawing into the root (every window drawn on screen, or a compositor's
// output) is gathered until it covers the area.
class X11ScreenRedrawWatch : public ScreenRedrawWatch
{
public:
    std::unique_ptr<Departure> watch(quint32 window, const QRegion &area) override;
};
