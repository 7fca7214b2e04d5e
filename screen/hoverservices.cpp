#include "hoverservices.h"

#include <atomic>

namespace {

std::atomic<std::shared_ptr<const HoverServices>> &installed()
{
    static std::atomic<std::shared_ptr<const HoverServices>> s{std::make_shared<const HoverServices>()};
    return s;
}

} // namespace

std::shared_ptr<const HoverServices> HoverServices::get()
{
    return installed().load(std::memory_order_acquire);
}

void HoverServices::install(HoverServices services)
{
    installed().store(std::make_shared<const HoverServices>(std::move(services)), std::memory_order_release);
}
