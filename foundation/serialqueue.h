#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// One worker thread that runs submitted jobs one after another, in order.
// Once stopped, jobs run at once on the thread that submits them, still one
// at a time.
class SerialQueue
{
public:
    SerialQueue();
    ~SerialQueue();
    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    void async(std::function<void()> job);
    // Runs `job` after everything queued before it and waits for it. Must not
    // be called from a job of this queue.
    void sync(const std::function<void()> &job);
    // Runs every job queued so far, then ends and joins the worker thread.
    // Idempotent; must not be called from a job of this queue.
    void stop();

private:
    void run();
    // False once stopped; the job is then left to the caller.
    bool enqueue(std::function<void()> &job);
    void runAfterStop(const std::function<void()> &job);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stop = false;
    bool m_workerDone = false;
    std::mutex m_afterStop; // serialises the jobs run by their callers once stopped
    std::thread m_thread;
};
