#pragma once

class QWindow;

// What the desktop offers windows that float above the others (bubbles).
// Main thread.
class FloatingWindows
{
public:
    virtual ~FloatingWindows() = default;
    // True while a compositing manager runs, so that a translucent window
    // shows what lies under it instead of black.
    virtual bool compositing() = 0;
    // Keeps the window on every virtual desktop, whether or not it is shown.
    virtual void showOnAllDesktops(QWindow *window) = 0;
};
