/*
 * Publishes the current services through an atomic pointer, so readers take no lock; the mutex
 * only orders installers.
 */
#include "platform.h"

#include <QMutex>
#include <atomic>
#include <vector>

namespace {
std::atomic<const Platform *> g_current{nullptr};
QMutex g_installMutex;
std::vector<std::unique_ptr<Platform>> g_installed;
}

const Platform &Platform::get()
{
    const Platform *p = g_current.load(std::memory_order_acquire);
    if (!p)
        qFatal("Orlyn: platform services used before they were installed");
    return *p;
}

bool Platform::isInstalled()
{
    return g_current.load(std::memory_order_acquire) != nullptr;
}

void Platform::install(Platform p)
{
    QMutexLocker lock(&g_installMutex);
    g_installed.push_back(std::make_unique<Platform>(std::move(p)));
    // Stored last, with release, so a reader's acquire sees a complete Platform. Growing the
    // vector moves the owning pointers, not the objects.
    g_current.store(g_installed.back().get(), std::memory_order_release);
}
