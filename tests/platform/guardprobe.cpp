// A bus error outside every guarded mapping, in a process of its own: the
// guard's handler is installed once per process, over whatever handler the
// process had, and a fault that is not a guarded mapping's must reach that
// one as it would have without the guard.
// Usage: orlyn_test_guardprobe HANDLER FOLDER, HANDLER one of
//          details  a handler that takes the fault's details: exits 3 when
//                   they name the faulting address, else 5;
//          signal   a handler that takes the signal alone: exits 4;
//          none     no handler: the signal ends the process;
//        the files it maps are made in FOLDER. It prints "guarded" once a
//        guarded mapping cut short has read as zeros, before the fault.
#include "guardedmapping.h"

#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Where the fault outside the guard is made, for the handler to compare.
void *volatile g_faultAt = nullptr;

void withDetails(int, siginfo_t *info, void *)
{
    _exit(info->si_addr == g_faultAt ? 3 : 5);
}

void signalAlone(int)
{
    _exit(4);
}

// A file of two pages of 'x' at `path`, open for reading; -1 when it cannot be made.
int twoPages(const std::string &path, long page)
{
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0)
        return -1;
    const std::string bytes(size_t(2 * page), 'x');
    const bool written = ::write(out, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    ::close(out);
    return written ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const std::string handler = argv[1], folder = argv[2];
    struct sigaction action = {};
    sigemptyset(&action.sa_mask);
    if (handler == "details") {
        action.sa_sigaction = withDetails;
        action.sa_flags = SA_SIGINFO;
    } else if (handler == "signal") {
        action.sa_handler = signalAlone;
    } else if (handler == "none") {
        action.sa_handler = SIG_DFL;
    } else {
        return 2;
    }
    if (::sigaction(SIGBUS, &action, nullptr) != 0)
        return 2;

    const long page = ::sysconf(_SC_PAGESIZE);
    const std::string guardedPath = folder + "/guarded.bin", plainPath = folder + "/plain.bin";
    const int guardedFd = twoPages(guardedPath, page), plainFd = twoPages(plainPath, page);
    if (guardedFd < 0 || plainFd < 0)
        return 2;
    // The guard in place, over the handler above, and at work.
    GuardedMapping guarded;
    if (!guarded.map(guardedFd, 2 * page) || ::truncate(guardedPath.c_str(), 0) != 0)
        return 2;
    if (static_cast<const volatile char *>(guarded.data())[page] != 0 || !guarded.damaged())
        return 2;
    std::puts("guarded");
    std::fflush(stdout);

    // A mapping of no guard's, cut short, read past its end.
    void *plain = ::mmap(nullptr, size_t(2 * page), PROT_READ, MAP_SHARED, plainFd, 0);
    if (plain == MAP_FAILED || ::truncate(plainPath.c_str(), 0) != 0)
        return 2;
    g_faultAt = static_cast<char *>(plain) + page;
    const char read = *static_cast<const volatile char *>(g_faultAt);
    // Past the fault only when no handler ran: the read found a byte.
    return read == 'x' ? 6 : 7;
}
