#pragma once

#include "screenmagnifier.h"

// A magnifier set by the test; counts how often its factor is read.
class FakeScreenMagnifier : public ScreenMagnifier
{
public:
    bool enabled() override { return on; }
    std::optional<double> factor() override
    {
        ++factorReads;
        return zoom;
    }

    bool on = false;
    std::optional<double> zoom;
    int factorReads = 0;
};
