#pragma once

#include <optional>

// The desktop's screen magnifier, as the user set it up. Main thread.
class ScreenMagnifier
{
public:
    virtual ~ScreenMagnifier() = default;
    // True while the desktop magnifies the screen.
    virtual bool enabled() = 0;
    // The magnification; none when it cannot be read.
    virtual std::optional<double> factor() = 0;
};
