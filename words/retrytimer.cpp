/*
 * Keeps at most one callback pending on the platform clock, which checks a weakly held flag before
 * touching the timer.
 */
#include "retrytimer.h"

#include "platform.h"

RetryTimer::~RetryTimer()
{
    *m_alive = false;
    cancel();
}

void RetryTimer::schedule(std::function<void()> retry)
{
    if (m_timer || !Platform::isInstalled())
        return;
    std::weak_ptr<bool> alive = m_alive;
    m_timer = Platform::get().clock->after(m_delayMs, [this, alive, retry = std::move(retry)] {
        const auto a = alive.lock();
        if (!a || !*a)
            return;
        // Cleared first, so `retry` can schedule the next try itself.
        m_timer = 0;
        retry();
    });
}

void RetryTimer::cancel()
{
    if (m_timer && Platform::isInstalled())
        Platform::get().clock->cancel(m_timer);
    m_timer = 0;
}
