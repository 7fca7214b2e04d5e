/*
 * Runs submitted functions one at a time on a worker thread, in the order they were queued.
 * Callers and worker share the deque and the stop flag under m_mutex. After stop() the worker
 * drains the deque and sets m_workerDone; later callers wait for that, then run their own jobs
 * under m_afterStop.
 */
#include "serialqueue.h"

#include <future>

// m_thread is declared last, so the mutexes, deque and flags exist before run() touches them.
SerialQueue::SerialQueue() : m_thread([this] { run(); }) {}

SerialQueue::~SerialQueue()
{
    stop();
}

void SerialQueue::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    std::lock_guard joining(m_afterStop);
    // m_afterStop keeps two stop() calls from joining at once; the second finds nothing joinable.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

bool SerialQueue::enqueue(std::function<void()> &job)
{
    {
        std::lock_guard lock(m_mutex);
        // Refused before the move, so the caller still holds the job for runAfterStop().
        if (m_stop)
            return false;
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
    return true;
}

void SerialQueue::runAfterStop(const std::function<void()> &job)
{
    // Everything queued before the stop runs first: wait for the worker to
    // have drained and ended.
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_workerDone; });
    }
    std::lock_guard lock(m_afterStop);
    job();
}

void SerialQueue::async(std::function<void()> job)
{
    if (!enqueue(job))
        runAfterStop(job);
}

void SerialQueue::sync(const std::function<void()> &job)
{
    std::promise<void> done;
    std::function<void()> wrapped = [&] {
        job();
        done.set_value();
    };
    if (!enqueue(wrapped)) {
        runAfterStop(job);
        return;
    }
    // `wrapped` refers to this frame's locals, which must live until the job has run.
    done.get_future().wait();
}

void SerialQueue::run()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_jobs.empty()) {
                m_workerDone = true; // stopping, and everything queued has run
                lock.unlock();
                m_wake.notify_all();
                return;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
}
