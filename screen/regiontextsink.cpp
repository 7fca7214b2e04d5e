/*
 * Holds the registered sink in an atomic shared pointer, so a caller's copy stays valid after a
 * later install.
 */
#include "regiontextsink.h"

#include <atomic>

namespace {
std::atomic<std::shared_ptr<RegionTextSink>> &slot()
{
    static std::atomic<std::shared_ptr<RegionTextSink>> s;
    return s;
}
} // namespace

std::shared_ptr<RegionTextSink> RegionTextSink::installed()
{
    return slot().load();
}

void RegionTextSink::install(std::shared_ptr<RegionTextSink> sink)
{
    slot().store(std::move(sink));
}
