#include "guardedmapping.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The guarded ranges, read by the handler: a fixed table of atomics, since a
// signal handler may neither lock nor allocate. A few tens of data files are
// mapped at most.
constexpr int kSlots = 256;
enum SlotState : int { Free, Claimed, Live };

struct Slot
{
    std::atomic<int> state{Free};
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> damaged{false};
};

Slot guarded[kSlots];
std::uintptr_t pageSize = 4096;
struct sigaction previous = {};

void onBusError(int signal, siginfo_t *info, void *context)
{
    const int savedErrno = errno;
    const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Slot &slot : guarded) {
        if (slot.state.load(std::memory_order_acquire) != Live)
            continue;
        const std::uintptr_t begin = slot.begin.load(std::memory_order_relaxed);
        const std::uintptr_t end = slot.end.load(std::memory_order_relaxed);
        if (at < begin || at >= end)
            continue;
        // mmap is a system call of its own on Linux, with no lock of the C
        // library's: it may be made here. The pages from the fault on are
        // replaced, not the fault's alone: a shrunk file lost its whole end.
        const std::uintptr_t page = at & ~(pageSize - 1);
        void *zeros = ::mmap(reinterpret_cast<void *>(page), end - page, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros == MAP_FAILED)
            break;
        slot.damaged.store(true, std::memory_order_release);
        errno = savedErrno;
        return;
    }
    // Not a guarded mapping's fault: what would have happened without this
    // handler happens.
    errno = savedErrno;
    if ((previous.sa_flags & SA_SIGINFO) && previous.sa_sigaction) {
        previous.sa_sigaction(signal, info, context);
        return;
    }
    if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
        return;
    }
    // The faulting instruction runs again on return and ends the program.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(SIGBUS, &fallback, nullptr);
}

bool installHandler()
{
    static const bool installed = [] {
        const long page = ::sysconf(_SC_PAGESIZE);
        if (page > 0)
            pageSize = std::uintptr_t(page);
        struct sigaction action = {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, &previous) == 0;
    }();
    return installed;
}

} // namespace

GuardedMapping::~GuardedMapping()
{
    unmap();
}

bool GuardedMapping::map(int fd, qint64 size)
{
    unmap();
    if (fd < 0 || size <= 0 || !installHandler())
        return false;
    int slot = 0;
    for (; slot < kSlots; ++slot) {
        int expected = Free;
        if (guarded[slot].state.compare_exchange_strong(expected, Claimed, std::memory_order_acq_rel))
            break;
    }
    if (slot == kSlots)
        return false;
    void *mapped = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) {
        guarded[slot].state.store(Free, std::memory_order_release);
        return false;
    }
    Slot &s = guarded[slot];
    s.begin.store(reinterpret_cast<std::uintptr_t>(mapped), std::memory_order_relaxed);
    s.end.store(reinterpret_cast<std::uintptr_t>(mapped) + std::uintptr_t(size), std::memory_order_relaxed);
    s.damaged.store(false, std::memory_order_relaxed);
    s.state.store(Live, std::memory_order_release);
    m_data = static_cast<const char *>(mapped);
    m_size = size;
    m_slot = slot;
    return true;
}

bool GuardedMapping::damaged() const
{
    return m_slot >= 0 && guarded[m_slot].damaged.load(std::memory_order_acquire);
}

void GuardedMapping::unmap()
{
    if (m_slot < 0)
        return;
    // Out of the handler's table before the pages go.
    guarded[m_slot].state.store(Claimed, std::memory_order_release);
    ::munmap(const_cast<char *>(m_data), size_t(m_size));
    guarded[m_slot].state.store(Free, std::memory_order_release);
    m_data = nullptr;
    m_size = 0;
    m_slot = -1;
}
