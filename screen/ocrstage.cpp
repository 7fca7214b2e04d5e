/*
 * Keeps the installed stage in one atomic shared pointer; a reader's copy outlives a later
 * install.
 */
#include "ocrstage.h"

#include <atomic>

namespace {
std::atomic<std::shared_ptr<OcrStage>> &slot()
{
    static std::atomic<std::shared_ptr<OcrStage>> s;
    return s;
}
} // namespace

std::shared_ptr<OcrStage> OcrStage::installed()
{
    return slot().load();
}

void OcrStage::install(std::shared_ptr<OcrStage> stage)
{
    slot().store(std::move(stage));
}
