#pragma once

#include "lookupports.h"

// The pointer as the X server sees it, over the whole desktop. Main thread.
class DesktopPointer : public PointerSource
{
public:
    PointerState state() const override;
    std::optional<qint64> msSinceMove() const override;
};
