#pragma once

#include <QDeadlineTimer>
#include <QRegion>
#include <memory>

// Tells when what lay under one of the program's windows has been drawn
// again once that window has left the screen. Without a compositor the
// screen keeps the window's last pixels there until the applications under
// it repaint, and a busy application repaints late: a capture taken a fixed
// while after the window went may still read the window itself.
class ScreenRedrawWatch
{
public:
    // One window's departure, watched from before it leaves.
    class Departure
    {
    public:
        virtual ~Departure() = default;
        // Blocks until the window has left the screen and every pixel of the
        // area asked for has been drawn again since, or until `deadline`;
        // whether it was. Any one thread.
        virtual bool waitRedrawn(QDeadlineTimer deadline) = 0;
    };

    virtual ~ScreenRedrawWatch() = default;
    // Starts watching `window` (the program's own, on screen) and `area`
    // (screen pixels) before the window is hidden: the drawing that follows
    // its departure. Main thread. Null when this desktop cannot tell.
    virtual std::unique_ptr<Departure> watch(quint32 window, const QRegion &area) = 0;
};
