#pragma once

#include <QDeadlineTimer>
#include <QThreadPool>
#include <atomic>
#include <functional>

// The threads that prepare the reading of each language before its first
// word: started after the start, at a lower scheduling priority than the
// program's other threads (a rest, the display and the user's own programs
// go first), and ended with the program: what has not begun is dropped,
// what runs is waited for. Any thread.
class PreparationThreads
{
public:
    static PreparationThreads &shared();

    // Runs `job` on one of the threads; nothing once `end` was asked.
    void start(std::function<void()> job);
    // Drops the jobs not begun and waits, until `deadline`, for those that
    // run; true when none runs any more.
    bool end(QDeadlineTimer deadline);

private:
    PreparationThreads();

    QThreadPool m_pool;
    std::atomic<bool> m_ended{false};
};
