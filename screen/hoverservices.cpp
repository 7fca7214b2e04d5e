/*
 * Keeps the current set of services as one immutable object behind an atomic shared pointer.
 * Readers take the pointer without a lock of their own; writers publish a whole new set and leave
 * the old one untouched, so a reader's set stays alive and unchanged while it holds the pointer.
 */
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

void HoverServices::update(const std::function<void(HoverServices &)> &change)
{
    auto &slot = installed();
    std::shared_ptr<const HoverServices> current = slot.load(std::memory_order_acquire);
    for (;;) {
        HoverServices next = *current;
        // Runs again after a lost race, so `change` must bear being called several times, each
        // time on a fresh copy.
        change(next);
        auto replacement = std::make_shared<const HoverServices>(std::move(next));
        // Another update in between: apply the change again to its result.
        if (slot.compare_exchange_weak(current, replacement, std::memory_order_acq_rel, std::memory_order_acquire))
            return;
    }
}
