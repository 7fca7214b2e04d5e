#include "preparationthreads.h"

#include <QThread>
#include <algorithm>
#include <climits>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// How much nicer than the program a preparing thread is: it yields to the
// program's other threads and to the user's programs, yet still runs on a
// busy machine, where a first word may wait for a table it loads.
constexpr int kNiceness = 5;
// The scheduler's lowest priority.
constexpr int kLowestPriority = 19;
// How long a thread with nothing to prepare waits before it ends.
constexpr int kExpiryMs = 1000;

} // namespace

PreparationThreads &PreparationThreads::shared()
{
    static PreparationThreads threads;
    return threads;
}

PreparationThreads::PreparationThreads()
{
    // Half the cores at most: a rest while they load still finds the others
    // free for the bubble, the reading thread and the display server.
    m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
    // The preparation done, its threads end within the start rather than
    // wake the idle program 30 s later to end.
    m_pool.setExpiryTimeout(kExpiryMs);
    m_awaitedJobs.setMaxThreadCount(1);
    m_awaitedJobs.setExpiryTimeout(kExpiryMs);
}

void PreparationThreads::start(std::function<void()> job)
{
    if (job && !m_ended)
        m_pool.start(guarded(std::move(job), true));
}

void PreparationThreads::startNow(std::function<void()> job)
{
    if (job && !m_ended)
        m_awaitedJobs.start(guarded(std::move(job), false));
}

std::function<void()> PreparationThreads::guarded(std::function<void()> job, bool lowered)
{
    return [this, job = std::move(job), lowered] {
        if (m_ended)
            return;
        // Linux schedules each thread on its own niceness. Below the
        // program's own (its main thread's), whatever it was started with:
        // a program started at 10, its preparation set to 5, ran it above
        // its rests where it could.
        if (lowered) {
            const int program = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), std::min(program + kNiceness, kLowestPriority));
        }
        job();
    };
}

bool PreparationThreads::end(QDeadlineTimer deadline)
{
    m_ended = true;
    m_pool.clear();
    m_awaitedJobs.clear();
    const auto waitFor = [&deadline](QThreadPool &pool) {
        const qint64 left = deadline.remainingTime();
        return pool.waitForDone(left < 0 ? -1 : int(std::min<qint64>(left, INT_MAX)));
    };
    const bool prepared = waitFor(m_pool);
    return waitFor(m_awaitedJobs) && prepared;
}
