/*
 * Turns a capture that reports through a callback into a call that waits a bounded time, and works
 * out which strip of which display to capture around a point.
 */
#include "capturewait.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
struct Holder
{
    std::mutex mutex;
    std::condition_variable landed;
    bool done = false;
    std::optional<QImage> image;
};
} // namespace

std::optional<QImage> CaptureWait::capture(RegionRecognizer &recognizer, const QRectF &rect, double scale, int waitMs)
{
    auto holder = std::make_shared<Holder>();
    // The holder is captured by value, which keeps it alive after a timeout. The mutex is taken
    // only after this call, so a callback run at once does not deadlock.
    recognizer.capture(rect, scale, [holder](std::optional<QImage> image) {
        const std::lock_guard lock(holder->mutex);
        holder->image = std::move(image);
        holder->done = true;
        holder->landed.notify_all();
    });
    std::unique_lock lock(holder->mutex);
    // The predicate covers an image that landed before the wait began, as well as spurious
    // wake-ups.
    if (!holder->landed.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return holder->done; }))
        return std::nullopt;
    if (!holder->image || holder->image->isNull())
        return std::nullopt;
    return holder->image;
}

std::optional<CaptureWait::Band> CaptureWait::bandAround(QPointF point, const QList<RegionDisplay> &displays)
{
    for (const RegionDisplay &d : displays) {
        if (!d.bounds.contains(point))
            continue;
        // At y 50 on a display starting at 0, the strip from -60 to 90 is cut to 0 to 90.
        const QRectF band = QRectF(d.bounds.left(), point.y() - 110, d.bounds.width(), 150).intersected(d.bounds);
        if (band.isEmpty())
            return std::nullopt;
        return Band{band, d.scale};
    }
    return std::nullopt;
}
