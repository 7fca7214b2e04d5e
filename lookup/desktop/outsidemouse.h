#pragma once

#include "clickcounter.h"

#include <memory>

class ActiveWindow;
class InputMonitor;

// The left button in other applications, from the desktop's input monitor,
// handed to the lookup's selection watcher with the click count and the
// class of the window in front. Presses on the program's own windows are
// theirs and are not passed on. Main thread.
class OutsideMouse
{
public:
    OutsideMouse(std::shared_ptr<InputMonitor> monitor, std::shared_ptr<ActiveWindow> front);
    ~OutsideMouse();

    // False when the desktop offers no such watching.
    bool start();

private:
    std::shared_ptr<InputMonitor> m_monitor;
    std::shared_ptr<ActiveWindow> m_front;
    ClickCounter m_clicks;
    bool m_pressOwn = false;
};
