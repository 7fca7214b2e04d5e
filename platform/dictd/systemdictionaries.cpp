/*
 * Holds the one backend shared by the whole process, creating a DictdDictionaries when installed()
 * finds none.
 */
#include "systemdictionaries.h"

#include "dictddictionaries.h"

#include <mutex>

namespace {
std::mutex g_lock;
std::shared_ptr<SystemDictionaries> g_backend;
} // namespace

std::shared_ptr<SystemDictionaries> SystemDictionaries::installed()
{
    std::lock_guard guard(g_lock);
    if (!g_backend)
        g_backend = std::make_shared<DictdDictionaries>();
    return g_backend;
}

void SystemDictionaries::install(std::shared_ptr<SystemDictionaries> backend)
{
    std::lock_guard guard(g_lock);
    // After a null backend, the next installed() creates the default again.
    g_backend = std::move(backend);
}
