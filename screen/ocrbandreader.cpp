#include "ocrbandreader.h"

#include "latinreadings.h"
#include "ocrrecognition.h"

#include <algorithm>

OcrBandReader::OcrBandReader(std::shared_ptr<const TextRecognizer> recognizer, std::shared_ptr<ScreenCapture> capture,
                             std::function<QStringList()> languages)
    : m_recognizer(std::move(recognizer)), m_capture(std::move(capture)), m_languages(std::move(languages))
{
}

QStringList OcrBandReader::readLines(const QRect &rect)
{
    if (!m_recognizer || !m_capture || rect.isEmpty() || !m_capture->captureAllowed())
        return {};
    const QRectF area(rect);
    const QImage image = m_capture->capture(area, 1.0);
    if (image.isNull())
        return {};
    const QStringList languages = m_languages ? m_languages() : QStringList();

    // The recogniser reads the line nearest a point: walk a point down the
    // middle of the band, past each line found.
    QList<OCRLine> found;
    const auto known = [&found](const OCRLine &line) {
        const double middle = line.rect.center().y();
        return std::any_of(found.cbegin(), found.cend(), [middle](const OCRLine &f) {
            return middle >= f.rect.top() && middle <= f.rect.bottom();
        });
    };
    for (double y = area.top() + kStep / 2; y < area.bottom();) {
        double next = y + kStep;
        // Of several readings of a line the first found stands: the Latin
        // one whose words its language knows best.
        QList<OCRLine> readings =
            OcrRecognition::recognizeIn(*m_recognizer, image, languages, area, QPointF(area.center().x(), y));
        LatinReadings::order(readings);
        for (const OCRLine &line : std::as_const(readings)) {
            next = std::max(next, line.rect.bottom() + kStep);
            if (!known(line))
                found << line;
        }
        y = next;
    }
    std::sort(found.begin(), found.end(),
              [](const OCRLine &a, const OCRLine &b) { return a.rect.top() < b.rect.top(); });
    QStringList lines;
    for (const OCRLine &line : found)
        lines << line.text;
    return lines;
}
