// What the allocator does once the program has set it up, in a process of
// its own: its settings are the process's, and the user's (variables,
// tunables) are read as it starts.
// Usage: orlyn_test_heapprobe block BYTES: the thresholds fixed at 1 MiB,
//        prints "own pages" when a block of BYTES is served from pages of
//        its own, else "heap";
//        orlyn_test_heapprobe heaps: at most 2 heaps asked for, prints how
//        many heaps 4 threads allocating together use.
#include "heaptrim.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Where each block goes: the compiler may not leave out a block it sees
// freed unread, nor its allocation.
void *volatile g_block = nullptr;

int heapCount()
{
    char *text = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&text, &size);
    malloc_info(0, out);
    std::fclose(out);
    int count = 0;
    for (const char *at = text; (at = std::strstr(at, "<heap nr=")); ++at)
        ++count;
    std::free(text);
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "block" && argc > 2) {
        HeapTrim::fixThresholds(1 << 20);
        const size_t bytes = std::strtoull(argv[2], nullptr, 10);
        const size_t before = mallinfo2().hblkhd;
        char *block = static_cast<char *>(std::malloc(bytes));
        std::memset(block, 1, bytes);
        g_block = block;
        const bool own = mallinfo2().hblkhd > before;
        std::free(block);
        std::puts(own ? "own pages" : "heap");
        return 0;
    }
    if (mode == "heaps") {
        HeapTrim::limitHeaps(2);
        std::mutex mutex;
        std::condition_variable changed;
        int started = 0;
        std::vector<std::thread> threads;
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([&] {
                void *block = std::malloc(1000);
                g_block = block;
                std::unique_lock lock(mutex);
                ++started;
                changed.notify_all();
                changed.wait(lock, [&] { return started < 0; });
                std::free(block);
            });
        int heaps = 0;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return started == 4; });
            heaps = heapCount();
            started = -1;
        }
        changed.notify_all();
        for (std::thread &t : threads)
            t.join();
        std::printf("%d\n", heaps);
        return 0;
    }
    std::fputs("usage: orlyn_test_heapprobe block BYTES | heaps\n", stderr);
    return 2;
}
