#pragma once

#include "clock.h"
#include "inputevent.h"

#include <functional>
#include <optional>

// Recognises Alt held alone for 0.6 s. Each modifier change cancels the
// pending check; Alt alone schedules a new one, which acts only if Alt is
// still alone when it runs. Main thread.
class OptionHold
{
public:
    static constexpr qint64 kHoldMs = 600;

    // `current` answers the modifier keys down at the moment it is asked.
    OptionHold(Clock &clock, std::function<ModifierKeys()> current, std::function<void()> onHold);
    ~OptionHold();

    void handle(ModifierKeys m);
    void cancel();

private:
    Clock &m_clock;
    std::function<ModifierKeys()> m_current;
    std::function<void()> m_onHold;
    std::optional<Clock::TimerId> m_work;
};
