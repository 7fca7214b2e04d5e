#pragma once

#include "clock.h"

#include <functional>

// Paces the pointer-rest tick: one pass every interval while the pointer
// moves or something is pending, none while it rests and nothing is. A rest
// ends when the desktop's input monitor wakes the passes (a move, a key, a
// button). Main thread.
class HoverPacer
{
public:
    // `pass` runs one tick pass. `maySleep(sinceNs)` is asked after a pass:
    // true when a wake-up is arranged instead of the next pass: for the next
    // move when nothing is pending, provided the pointer did not move after
    // `sinceNs` (steady clock, the start of the pass before), so a pointer
    // still moving is followed without a wake-up per move; or the tick's own
    // rest timer when the moving pointer's rest is all it waits for.
    HoverPacer(Clock &clock, qint64 intervalMs, std::function<void()> pass,
               std::function<bool(qint64 sinceNs)> maySleep);
    ~HoverPacer();
    HoverPacer(const HoverPacer &) = delete;
    HoverPacer &operator=(const HoverPacer &) = delete;

    // The regular passes begin, the first one interval from now.
    void start();
    // While the passes rest: one now, and the regular ones again; true.
    // Nothing while they run: false.
    bool wake();
    bool resting() const { return m_resting; }

    static qint64 steadyNs();

private:
    void runPass();

    Clock &m_clock;
    qint64 m_intervalMs;
    std::function<void()> m_pass;
    std::function<bool(qint64)> m_maySleep;
    Clock::TimerId m_timer = 0;
    bool m_resting = false;
    qint64 m_previousPassNs = 0;
};
