#pragma once

#include <functional>

// One mouse button held for the whole desktop: its presses come to the
// program and no longer reach the application under the pointer. Main thread.
class ButtonGrabber
{
public:
    virtual ~ButtonGrabber() = default;
    // Holds `button` (the desktop's number: 2 middle, 8 back, 9 forward),
    // only while Alt is down when `withAlt`, else whatever modifiers are
    // down; every lock-key combination is held or none. Lets any earlier
    // button go first. False when the desktop refused (another program
    // holds the button).
    virtual bool grab(int button, bool withAlt) = 0;
    // Lets the held button go; nothing when none is held.
    virtual void release() = 0;
    // Called on the main thread when the held button goes down.
    std::function<void()> pressed;
};
