#include "heaptrim.h"

#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

void systemTrim()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

HeapTrim::HeapTrim(std::chrono::milliseconds spacing, std::function<void()> trim)
    : m_spacing(spacing), m_trim(trim ? std::move(trim) : std::function<void()>(systemTrim))
{
}

HeapTrim::~HeapTrim()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

HeapTrim &HeapTrim::shared()
{
    static HeapTrim trim;
    return trim;
}

void HeapTrim::request()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_ending)
            return;
        m_wanted = true;
        // A program that never frees much never starts the thread.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_all();
}

int HeapTrim::trims() const
{
    const std::lock_guard lock(m_mutex);
    return m_trims;
}

bool HeapTrim::waiting() const
{
    const std::lock_guard lock(m_mutex);
    return m_wanted;
}

void HeapTrim::run()
{
    std::unique_lock lock(m_mutex);
    bool first = true;
    for (;;) {
        m_wake.wait(lock, [this] { return m_wanted || m_ending; });
        if (!m_wanted)
            return;
        // Its turn, unless the program ends: then the pages go at once.
        if (!first)
            m_wake.wait_until(lock, m_last + m_spacing, [this] { return m_ending; });
        first = false;
        m_wanted = false;
        m_last = std::chrono::steady_clock::now();
        lock.unlock();
        m_trim();
        lock.lock();
        ++m_trims;
    }
}

namespace {

// Whether the user chose the allocator's setting, by its variable or its
// tunable: the allocator read them itself as it started.
bool userChose(const char *variable, const char *tunable)
{
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    return std::getenv(variable) || (tunables && std::strstr(tunables, tunable));
}

} // namespace

void HeapTrim::limitHeaps(int count)
{
#if defined(__GLIBC__)
    if (!userChose("MALLOC_ARENA_MAX", "glibc.malloc.arena_max"))
        mallopt(M_ARENA_MAX, count);
#else
    (void)count;
#endif
}

void HeapTrim::fixThresholds(int bytes)
{
#if defined(__GLIBC__)
    // Either one set stops the allocator from moving both.
    if (userChose("MALLOC_TRIM_THRESHOLD_", "glibc.malloc.trim_threshold")
        || userChose("MALLOC_MMAP_THRESHOLD_", "glibc.malloc.mmap_threshold"))
        return;
    mallopt(M_TRIM_THRESHOLD, bytes);
    mallopt(M_MMAP_THRESHOLD, bytes);
#else
    (void)bytes;
#endif
}
