#include "regionrecognizer.h"

#include <atomic>

namespace {
std::atomic<std::shared_ptr<RegionRecognizer>> &slot()
{
    static std::atomic<std::shared_ptr<RegionRecognizer>> s;
    return s;
}
} // namespace

std::shared_ptr<RegionRecognizer> RegionRecognizer::installed()
{
    return slot().load();
}

void RegionRecognizer::install(std::shared_ptr<RegionRecognizer> recognizer)
{
    slot().store(std::move(recognizer));
}
