#pragma once

#include <QDateTime>
#include <functional>

// Wall-clock time and the program's timers. Callbacks run on the main thread,
// whatever thread scheduled them.
class Clock
{
public:
    using TimerId = quint64;

    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    // Runs `fn` once, `ms` milliseconds from now.
    virtual TimerId after(qint64 ms, std::function<void()> fn) = 0;
    // As `after`, kept to the millisecond: for a wait whose end the user
    // feels (the rest before a bubble), which the system must not shift by a
    // few milliseconds to join other wake-ups, as it may with `after`.
    virtual TimerId afterExactly(qint64 ms, std::function<void()> fn) = 0;
    // Runs `fn` every `ms` milliseconds, the first time `ms` from now.
    virtual TimerId every(qint64 ms, std::function<void()> fn) = 0;
    virtual void cancel(TimerId id) = 0;
};
