#pragma once

#include "regionrecognizer.h"

#include <QImage>
#include <QRectF>
#include <optional>

// A screen band captured for a thread that may not wait long: the capture
// runs on its own and hands its image over through a holder that the capture
// and the waiter own together, so a capture that lands after the waiter gave
// up writes into a holder that still exists, and is then dropped with it.
class CaptureWait
{
public:
    static constexpr int kWaitMs = 2000;

    // The image of `rect`, or nothing when the capture failed or took longer
    // than `waitMs`. Blocks the calling thread; never the main thread.
    static std::optional<QImage> capture(RegionRecognizer &recognizer, const QRectF &rect, double scale,
                                         int waitMs = kWaitMs);

    // The band of a line read around a point (display coordinates): the
    // width of the screen under the point, from 110 above it, 150 high, cut
    // to that screen; with that screen's backing scale. Nothing when no
    // screen holds the point or the band is empty.
    struct Band
    {
        QRectF rect;
        double scale = 1.0;
    };
    static std::optional<Band> bandAround(QPointF point, const QList<RegionDisplay> &displays);
};
