#pragma once

#include <QImage>
#include <QList>
#include <QRectF>

// Pixels of the screen for text recognition. Rectangles are in the
// Accessibility screen space: logical pixels, origin at the top-left of the
// first screen, y downwards. The program's own windows are never part of an
// image: what they cover is left blank, so a bubble is never read back.
class ScreenCapture
{
public:
    virtual ~ScreenCapture() = default;

    // Whether this session lets the program read the screen's pixels at all
    // (a Wayland session does not).
    virtual bool captureAllowed() const = 0;
    // The displays' rectangles.
    virtual QList<QRectF> displays() const = 0;
    // The pixels of `rect`, `scale` pixels per logical pixel; a null image
    // when they cannot be had. Any thread.
    virtual QImage capture(const QRectF &rect, double scale) = 0;
};
