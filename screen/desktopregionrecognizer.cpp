/*
 * Turns captures of the screen into text, with boxes either in image pixels or in the screen
 * coordinates of the captured rectangle. Recognition goes through the shared recogniser on the
 * calling thread, or on one thread per pass when several language lists are read, and each
 * recognised line then passes through the line builder. Captures run apart on a small pool and
 * answer through a callback. The scale is read once at construction and given with each display.
 */
#include "desktopregionrecognizer.h"

#include "ocrlinebuilder.h"

#include <QGuiApplication>
#include <future>
#include <vector>

DesktopRegionRecognizer::DesktopRegionRecognizer(std::shared_ptr<const TextRecognizer> recognizer,
                                                 std::shared_ptr<ScreenCapture> capture)
    : m_recognizer(std::move(recognizer)), m_capture(std::move(capture))
{
    // The X server scales every screen alike; the factor is fixed at start.
    if (qGuiApp)
        m_scale = qGuiApp->devicePixelRatio();
    // At most two captures run at once; a further one queues until a thread is free.
    m_captures.setMaxThreadCount(2);
}

DesktopRegionRecognizer::~DesktopRegionRecognizer()
{
    // Queued captures count too, so every callback has returned before the members go. A callback
    // that destroyed this object would wait for itself.
    m_captures.waitForDone();
}

RegionRecognizer::Reading DesktopRegionRecognizer::recognize(const QImage &image, const QStringList &languages, bool)
{
    const TextRecognizer::Block block = m_recognizer->recognizeBlock(image, languages);
    Reading reading;
    reading.confidence = block.confidence;
    for (const TextRecognizer::Line &line : block.lines) {
        // A line the builder gives nothing for adds to none of the three lists, which keeps them
        // in step.
        if (const auto built = OcrLineBuilder::build(line, image.size())) {
            reading.pieces << built->text;
            reading.boxes << built->boxes;
            reading.confidences << built->confidences;
        }
    }
    return reading;
}

QList<RegionRecognizer::Reading> DesktopRegionRecognizer::recognizeEach(const QImage &image,
                                                                         const QList<QStringList> &passes,
                                                                         bool correction)
{
    // Each pass reads pixels of its own, copied here before any pass starts:
    // no two threads hold the same image data, so nothing one pass converts,
    // enlarges or detaches can reach another pass's input or the caller's.
    std::vector<std::future<Reading>> reads;
    for (const QStringList &languages : passes)
        reads.push_back(std::async(std::launch::async, [this, own = image.copy(), languages, correction] {
            return recognize(own, languages, correction);
        }));
    QList<Reading> readings;
    // Collected in the order of `passes`, whichever ends first, so a caller can match readings to
    // language lists by index.
    for (auto &read : reads)
        readings << read.get();
    return readings;
}

QList<RegionLine> DesktopRegionRecognizer::lines(const QImage &image, const QStringList &languages,
                                                const QRectF &rect)
{
    const QSet<QString> installed = m_recognizer->languages();
    QStringList read;
    for (const QString &l : languages)
        if (installed.contains(l))
            read << l;
    // Also keeps the divisions below from a zero width or height.
    if (image.isNull() || rect.isEmpty() || read.isEmpty())
        return {};
    // Screen units per image pixel: an 800-pixel image of a 400-wide rectangle gives 0.5, so a box
    // at x 100 lands 50 right of the rectangle's left edge.
    const double sx = rect.width() / image.width();
    const double sy = rect.height() / image.height();
    QList<RegionLine> out;
    for (const TextRecognizer::Line &line : m_recognizer->recognizeBlock(image, read).lines) {
        const auto built = OcrLineBuilder::build(line, image.size());
        if (!built)
            continue;
        const QRectF box = built->box;
        out << RegionLine{built->text, QRectF(rect.left() + box.left() * sx, rect.top() + box.top() * sy,
                                              box.width() * sx, box.height() * sy)};
    }
    return out;
}

void DesktopRegionRecognizer::capture(const QRectF &rect, double scale, std::function<void(std::optional<QImage>)> done)
{
    // The task holds its own share of the capturer and uses no member of this object.
    std::shared_ptr<ScreenCapture> capture = m_capture;
    m_captures.start([capture, rect, scale, done = std::move(done)] {
        // `done` runs once on either path, on the pool's thread; a refusal and a null image both
        // answer with none.
        if (!capture || !capture->captureAllowed()) {
            done(std::nullopt);
            return;
        }
        const QImage image = capture->capture(rect, scale);
        done(image.isNull() ? std::nullopt : std::optional<QImage>(image));
    });
}

QList<RegionDisplay> DesktopRegionRecognizer::displays()
{
    QList<RegionDisplay> out;
    if (m_capture) {
        for (const QRectF &bounds : m_capture->displays())
            out << RegionDisplay{bounds, m_scale};
    }
    return out;
}

void DesktopRegionRecognizer::release()
{
    if (m_recognizer)
        m_recognizer->release();
}
