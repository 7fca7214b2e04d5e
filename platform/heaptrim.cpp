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

void HeapTrim::limitHeaps(int count)
{
#if defined(__GLIBC__)
    // The allocator read the variable itself as it started; the user's
    // choice is theirs to make.
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    if (std::getenv("MALLOC_ARENA_MAX") || (tunables && std::strstr(tunables, "glibc.malloc.arena_max")))
        return;
    mallopt(M_ARENA_MAX, count);
#else
    (void)count;
#endif
}
