#pragma once

// Whether this process may capture the screen, asked without any prompt.
// Callable from any thread.
class ScreenCaptureProbe
{
public:
    virtual ~ScreenCaptureProbe() = default;
    virtual bool canCaptureScreen() const = 0;
};
