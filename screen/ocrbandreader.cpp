#include "ocrbandreader.h"

#include "latinreadings.h"
#include "ocrrecognition.h"

#include <algorithm>

OcrBandReader::OcrBandReader(std::shared_ptr<const TextRecognizer> recognizer, std::shared_ptr<ScreenCapture> capture,
                             std::function<QStringList()> languages)
    : m_recognizer(std::move(recognizer)), m_capture(std::move(capture)), m_languages(std::move(languages))
{
}

void OcrBandReader::prepare()
{
    const std::lock_guard lock(m_models);
    if (m_recognizer)
        m_recognizer->prepare(m_languages ? m_languages() : QStringList());
}

void OcrBandReader::release()
{
    const std::lock_guard lock(m_models);
    if (m_recognizer)
        m_recognizer->release();
}

bool OcrBandReader::shapedAsWords(const QString &text)
{
    const QList<uint> chars = text.toUcs4();
    int written = 0, lettersAndMarks = 0;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const uint c = chars[i];
        if (QChar::isSpace(c))
            continue;
        ++written;
        if (QChar::isMark(c)) {
            if (i == 0 || !(QChar::isLetter(chars[i - 1]) || QChar::isMark(chars[i - 1])))
                return false;
            ++lettersAndMarks;
        } else if (QChar::isLetter(c)) {
            ++lettersAndMarks;
        }
    }
    return written > 0 && lettersAndMarks * 2 >= written;
}

bool OcrBandReader::plausible(const OCRLine &line)
{
    if (LatinReadings::knownWords(line.text, line.language) > 0)
        return true;
    // A recogniser that tells no confidence makes no claim either way.
    return shapedAsWords(line.text) && (line.confidence < 0 || line.confidence >= kLeastConfidence);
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
    // middle of the band, past each line found. Lines no model reads as text
    // are set aside.
    QList<OCRLine> found, unsure;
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
                (plausible(line) ? found : unsure) << line;
        }
        y = next;
    }
    // They stand only when nothing else was read: one would decide the
    // language of the whole text.
    if (found.isEmpty())
        for (const OCRLine &line : std::as_const(unsure))
            if (!known(line))
                found << line;
    std::sort(found.begin(), found.end(),
              [](const OCRLine &a, const OCRLine &b) { return a.rect.top() < b.rect.top(); });
    QStringList lines;
    for (const OCRLine &line : found)
        lines << line.text;
    return lines;
}
