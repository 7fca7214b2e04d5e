#pragma once

#include "floatingwindows.h"

#include <QList>

// Answers `compositing` as set by the test and notes the windows it was given.
class FakeFloatingWindows : public FloatingWindows
{
public:
    bool compositing() override { return composited; }
    void showOnAllDesktops(QWindow *window) override { onAllDesktops.append(window); }

    bool composited = false;
    QList<QWindow *> onAllDesktops;
};
