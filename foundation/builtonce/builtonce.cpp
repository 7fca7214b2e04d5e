#include "builtonce.h"

#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

int ThreadPriority::niceness()
{
    // -1 is a niceness too: errno tells a failure apart.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    return errno == 0 ? nice : 0;
}
