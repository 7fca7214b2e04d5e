#pragma once

#include <QtGlobal>
#include <functional>

// Counts the fingers on the computer's touchpads.
class TouchpadWatcher
{
public:
    virtual ~TouchpadWatcher() = default;
    // Starts watching; `onContacts(fingers, ms)` runs on the main thread
    // whenever the number of fingers on a touchpad changes (`ms` on the
    // device's clock). False when no touchpad can be read: then nothing is
    // ever delivered.
    virtual bool start(std::function<void(int fingers, qint64 ms)> onContacts) = 0;
};

// No touchpad at all.
class NoTouchpad : public TouchpadWatcher
{
public:
    bool start(std::function<void(int, qint64)>) override { return false; }
};
