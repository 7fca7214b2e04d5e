#pragma once

#include "inputevent.h"

#include <functional>

// Watches the input of the whole desktop (every application, the program's
// own windows included) and hands each event to the main thread.
class InputMonitor
{
public:
    virtual ~InputMonitor() = default;
    // Starts watching; `handler` runs on the main thread for every event.
    // False when the desktop offers no such watching (nothing is delivered).
    virtual bool start(std::function<void(const InputEvent &)> handler) = 0;
    virtual void stop() = 0;
    // The modifier keys down now, as far as the monitor has seen.
    virtual ModifierKeys modifiers() const = 0;
    // For a monitor that watches pointer moves: once a `PointerMoved` event
    // was handed on, the next comes only after this asks for it again. False,
    // asking nothing, when the pointer moved after `sinceNs` (steady clock)
    // or the monitor does not watch pointer moves: the pointer is to be
    // polled on.
    virtual bool awaitPointerMove(qint64 sinceNs)
    {
        Q_UNUSED(sinceNs);
        return false;
    }
};
