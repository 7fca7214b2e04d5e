#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// One line recognised in a captured screen rectangle, its rectangle in
// display coordinates (origin top-left of the first screen, y downwards).
struct RegionLine
{
    QString text;
    QRectF rect;
};

// One screen: its bounds in display coordinates and its backing scale.
struct RegionDisplay
{
    QRectF bounds;
    double scale = 1.0;
};

// What reading a chosen screen region asks of the desktop: the screens, a
// capture of a rectangle and text recognition. The program installs the
// desktop's own (X server capture, Tesseract); tests install fakes.
class RegionRecognizer
{
public:
    // The text pieces of an image in reading order, for recognition
    // languages such as "zh-Hans", "en-US"; `confidence` 0 to 100 says how
    // sure the recogniser is of the whole reading.
    struct Reading
    {
        QStringList pieces;
        double confidence = 0.0;
        // Per piece, the box of each of its characters in the image's
        // pixels; empty when the recogniser tells none.
        QList<QList<QRectF>> boxes;
        // Per piece, how sure the recogniser was of each of its characters
        // (0 to 100, below 0 when not told); empty when it tells nothing.
        QList<QList<double>> confidences;
    };

    virtual ~RegionRecognizer() = default;

    virtual Reading recognize(const QImage &image, const QStringList &languages, bool correction) = 0;
    // One reading per pass (a list of languages), in the passes' order; a
    // recogniser that can reads them side by side.
    virtual QList<Reading> recognizeEach(const QImage &image, const QList<QStringList> &passes, bool correction);
    // The lines of a capture of `rect` read with the models of `languages`
    // ("zh-Hans", "fr-FR" …, in order of preference), in the recogniser's
    // order.
    virtual QList<RegionLine> lines(const QImage &image, const QStringList &languages, const QRectF &rect) = 0;
    // Starts a capture of `rect` at `scale`; `done` runs once, on any thread,
    // with the image or nothing (refused, failed). It may run long after the
    // caller stopped waiting, so it must own whatever it writes to.
    virtual void capture(const QRectF &rect, double scale, std::function<void(std::optional<QImage>)> done) = 0;
    virtual QList<RegionDisplay> displays() = 0;
    // The reads of a capture are over: what they loaded (recognition
    // models, tens of megabytes each) is given back now. A capture is a
    // rare, explicit act; the next one loads it again. Blocking; never on
    // the main thread.
    virtual void release() {}

    // The installed recogniser; null when none is. Any thread.
    static std::shared_ptr<RegionRecognizer> installed();
    static void install(std::shared_ptr<RegionRecognizer> recognizer);
};
