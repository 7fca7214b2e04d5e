#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

// The next try of a save that failed, on the platform clock: one waits at a
// time, and none runs after its owner is gone. Main thread.
class RetryTimer
{
public:
    explicit RetryTimer(qint64 delayMs) : m_delayMs(delayMs) {}
    ~RetryTimer();
    RetryTimer(const RetryTimer &) = delete;
    RetryTimer &operator=(const RetryTimer &) = delete;

    // Runs `retry` after the delay, unless a try is waiting already.
    void schedule(std::function<void()> retry);
    void cancel();
    bool waiting() const { return m_timer != 0; }

private:
    qint64 m_delayMs;
    quint64 m_timer = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
