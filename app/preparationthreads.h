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
    // The same at once, on a thread of its own beside the preparations and
    // at the program's own priority: a rest of the pointer is soon to wait
    // for this job, so it must neither wait for the preparations queued
    // before it nor run below the read (a job below it that holds what the
    // read needs, such as the dynamic loader's lock, holds the read up
    // too). One such job at a time.
    void startNow(std::function<void()> job);
    // Drops the jobs not begun and waits, until `deadline`, for those that
    // run; true when none runs any more.
    bool end(QDeadlineTimer deadline);

private:
    PreparationThreads();
    // `job`, unless the end was asked; at the preparations' niceness when
    // `lowered`.
    std::function<void()> guarded(std::function<void()> job, bool lowered);

    QThreadPool m_pool;
    QThreadPool m_awaitedJobs; // the jobs a rest is soon to wait for (`startNow`)
    std::atomic<bool> m_ended{false};
};
