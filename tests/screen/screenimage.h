#pragma once

// A whole screen of pixels held in memory: any rectangle of it is captured,
// as the desktop's capture gives it.

#include "screencapture.h"

#include <QImage>

class ScreenImage : public ScreenCapture
{
public:
    QImage image{1280, 800, QImage::Format_RGB32};
    bool captureAllowed() const override { return true; }
    QList<QRectF> displays() const override { return {QRectF(image.rect())}; }
    QImage capture(const QRectF &rect, double) override { return image.copy(rect.toAlignedRect()); }
};
