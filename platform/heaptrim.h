#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The allocator's free pages given back to the system, off the caller's
// thread. A trim walks every heap holding that heap's lock: run on the
// main thread or on a reading thread, it holds up every other thread that
// allocates meanwhile, and run after each of a burst of releases (engines
// ended one after another, a window closed while a read ends) it walks the
// same heaps again for nothing. So every request of the program is served by
// one trim on a thread of its own, at most one every `spacing`: requests
// within it are served together by the next trim.
class HeapTrim
{
public:
    static constexpr std::chrono::milliseconds kSpacing{3000};

    // `trim` gives the free pages back; the system allocator's by default.
    explicit HeapTrim(std::chrono::milliseconds spacing = kSpacing, std::function<void()> trim = {});
    // Serves a request still waiting for its turn at once, then ends the
    // thread.
    ~HeapTrim();
    HeapTrim(const HeapTrim &) = delete;
    HeapTrim &operator=(const HeapTrim &) = delete;

    // The program's own, ended as the program ends.
    static HeapTrim &shared();

    // Asks for the free pages to go back soon: what was just freed (models,
    // a window's drawings, a table built aside) would otherwise stay with the
    // allocator. Returns at once; any thread.
    void request();
    // The trims made so far, and whether a request waits for its trim.
    int trims() const;
    bool waiting() const;

    // Lets the threads of the program share at most `count` heaps, unless
    // the user set their number (MALLOC_ARENA_MAX), which then stands. Call
    // before any thread starts.
    static void limitHeaps(int count);
    // Makes the allocator serve blocks of `bytes` and more from pages of
    // their own, given back as each is freed, and give a heap's free end
    // back as it passes `bytes`, unless the user set either
    // (MALLOC_TRIM_THRESHOLD_, MALLOC_MMAP_THRESHOLD_), which then stands.
    // Left to itself the allocator raises both after each large block freed
    // (a read's images, an engine's network outputs), up to 32 and 64 MiB:
    // the megabytes a read freed after the trim its end asked for (its
    // lines, its images, the band's drawings) then stayed until another
    // trim, a minute later or when the reading thread ended. Call before
    // any thread starts.
    static void fixThresholds(int bytes);

private:
    void run();

    const std::chrono::milliseconds m_spacing;
    const std::function<void()> m_trim;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_wanted = false;
    bool m_ending = false;
    int m_trims = 0;
    std::chrono::steady_clock::time_point m_last; // the last trim's start
    std::thread m_thread;                         // started at the first request
};
