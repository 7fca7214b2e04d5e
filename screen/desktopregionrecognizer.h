#pragma once

#include "regionrecognizer.h"
#include "screencapture.h"
#include "textrecognizer.h"

#include <QThreadPool>
#include <functional>
#include <memory>

// Reading a chosen screen region on this desktop: the captures of the screen
// the hover read uses, read by its text recogniser as whole blocks of lines.
// Made on the main thread; every other call from any thread.
class DesktopRegionRecognizer : public RegionRecognizer
{
public:
    DesktopRegionRecognizer(std::shared_ptr<const TextRecognizer> recognizer, std::shared_ptr<ScreenCapture> capture);
    // Waits for captures still running.
    ~DesktopRegionRecognizer() override;

    // The recogniser's models always read with their word lists: there is no
    // correction to switch off.
    Reading recognize(const QImage &image, const QStringList &languages, bool correction) override;
    // The passes read side by side, each on a copy of the image of its own.
    QList<Reading> recognizeEach(const QImage &image, const QList<QStringList> &passes, bool correction) override;
    // Only the installed models of `languages` read: none when none is.
    QList<RegionLine> lines(const QImage &image, const QStringList &languages, const QRectF &rect) override;
    // On a thread of its own, so that a waiter that gives up is never held.
    void capture(const QRectF &rect, double scale, std::function<void(std::optional<QImage>)> done) override;
    QList<RegionDisplay> displays() override;
    void release() override;

private:
    std::shared_ptr<const TextRecognizer> m_recognizer;
    std::shared_ptr<ScreenCapture> m_capture;
    double m_scale = 1.0;
    QThreadPool m_captures;
};
