#include "ocrbandreader.h"

#include "cedict.h"
#include "charscripts.h"
#include "latinreadings.h"
#include "ocrrecognition.h"
#include "readingchoice.h"
#include "textcuts.h"
#include "unsureglyphs.h"

#include <algorithm>
#include <future>

namespace {

// Whether two readings are of one line: the middle of either lies within the
// other's height.
bool sameLine(const OCRLine &a, const OCRLine &b)
{
    const auto holds = [](const OCRLine &outer, const OCRLine &inner) {
        const double middle = inner.rect.center().y();
        return middle >= outer.rect.top() && middle <= outer.rect.bottom();
    };
    return holds(a, b) || holds(b, a);
}

bool holdsKana(const QString &text)
{
    const QList<QStringView> chars = TextCuts::characters(text);
    return std::any_of(chars.cbegin(), chars.cend(), [](QStringView c) { return isKana(c); });
}

// A line's reading as its characters with their boxes in the pixels of
// `image`, which shows the screen rectangle `area`.
UnsureGlyphs::Reading inImage(const OCRLine &line, const QImage &image, const QRectF &area)
{
    UnsureGlyphs::Reading out;
    for (QStringView c : TextCuts::characters(line.text))
        out.characters << c.toString();
    const double sx = image.width() / area.width();
    const double sy = image.height() / area.height();
    for (const QRectF &r : line.charRects)
        out.boxes << QRectF((r.left() - area.left()) * sx, (r.top() - area.top()) * sy, r.width() * sx,
                            r.height() * sy);
    out.confidences = line.charConfidences;
    return out;
}

} // namespace

OcrBandReader::OcrBandReader(std::shared_ptr<const TextRecognizer> recognizer, std::shared_ptr<ScreenCapture> capture,
                             std::function<QStringList()> languages, const CEDict *dict)
    : m_recognizer(std::move(recognizer)), m_capture(std::move(capture)), m_languages(std::move(languages)),
      m_dict(dict)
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

QList<OCRLine> OcrBandReader::readAt(const QImage &image, const QRectF &area, QPointF point,
                                     const QStringList &languages) const
{
    QStringList together = languages;
    const QString japanese = QStringLiteral("ja-JP");
    if (together.removeAll(japanese) == 0 || together.isEmpty())
        return OcrRecognition::recognizeIn(*m_recognizer, image, languages, area, point);
    std::future<QList<OCRLine>> apart = std::async(std::launch::async, [&] {
        return OcrRecognition::recognizeIn(*m_recognizer, image, {japanese}, area, point);
    });
    QList<OCRLine> readings = OcrRecognition::recognizeIn(*m_recognizer, image, together, area, point);
    return readings + apart.get();
}

QString OcrBandReader::inDrawnScript(QList<OCRLine> &readings, const QImage &image, const QRectF &area,
                                     QPointF point, const QStringList &languages) const
{
    const QString hans = QStringLiteral("zh-Hans");
    const QString hant = QStringLiteral("zh-Hant");
    const auto read = [&](const QString &language) {
        QList<OCRLine> lines;
        for (const OCRLine &l : std::as_const(readings))
            if (l.language == language)
                lines << l;
        return lines;
    };
    QList<OCRLine> simplified = read(hans);
    QList<OCRLine> traditional = read(hant);
    if (!languages.contains(hans) || !languages.contains(hant) || (simplified.isEmpty() && traditional.isEmpty()))
        return {};
    // The script read behind the first is read only when the first was
    // unsure; a sure reading may still be the other script's glyphs.
    if (simplified.isEmpty())
        readings << (simplified = OcrRecognition::recognizeIn(*m_recognizer, image, {hans}, area, point));
    else if (traditional.isEmpty())
        readings << (traditional = OcrRecognition::recognizeIn(*m_recognizer, image, {hant}, area, point));
    // The point looked from may lie above or below the line it found.
    const OCRLine &found = simplified.isEmpty() ? traditional.first() : simplified.first();
    const QPointF middle(point.x(), found.rect.center().y());
    const int votes = OcrRecognition::glyphVotes(image, area, middle, simplified, traditional);
    if (votes == 0)
        return {};
    const QString drawn = votes > 0 ? hans : hant;
    const QString other = votes > 0 ? hant : hans;
    // Among the places the Chinese readings hold, the drawn script's come
    // first: the first reading of a line is the one that stands. Other
    // languages' readings keep their places.
    QList<qsizetype> places;
    QList<OCRLine> chinese;
    for (const QString &language : {drawn, other})
        for (qsizetype i = 0; i < readings.size(); ++i)
            if (readings[i].language == language) {
                places << i;
                chinese << readings[i];
            }
    std::sort(places.begin(), places.end());
    for (qsizetype k = 0; k < places.size(); ++k)
        readings[places[k]] = chinese[k];
    return drawn;
}

void OcrBandReader::standingFirst(QList<OCRLine> &readings, const QString &drawn, const CEDict *dict)
{
    static const CEDict none;
    QList<OCRLine> ordered;
    QList<bool> taken(readings.size(), false);
    for (qsizetype i = 0; i < readings.size(); ++i) {
        if (taken[i])
            continue;
        QList<qsizetype> line;
        for (qsizetype j = i; j < readings.size(); ++j)
            if (!taken[j] && sameLine(readings[i], readings[j])) {
                line << j;
                taken[j] = true;
            }
        QList<ReadingChoice::Reading> read;
        for (const qsizetype j : std::as_const(line))
            read << ReadingChoice::Reading{readings[j].text, readings[j].confidence, readings[j].language};
        // A line read with Han is decided as the region capture decides;
        // other lines keep their order (the Latin readings' own).
        qsizetype chosen = 0;
        const std::optional<qsizetype> surest = ReadingChoice::surest(read);
        const auto han = [](const QString &text) {
            const QList<QStringView> chars = TextCuts::characters(text);
            return std::any_of(chars.cbegin(), chars.cend(), [](QStringView c) { return CEDict::isHan(c); });
        };
        if (surest && ReadingChoice::standsAsRead(read[*surest])) {
            // Kana without Han stand too: the Japanese reading of a line of
            // kana follows the other languages' readings of it.
            if (han(read[*surest].text) || holdsKana(read[*surest].text))
                chosen = *surest;
        } else if (surest) {
            QList<ReadingChoice::Reading> texts{read[*surest]};
            QList<qsizetype> from{*surest};
            std::optional<qsizetype> drawnAt;
            if (!drawn.isEmpty() && read[*surest].language == drawn)
                drawnAt = 0;
            for (qsizetype k = 0; k < read.size(); ++k) {
                if (k == *surest || !read[k].language.startsWith(QLatin1String("zh-")))
                    continue;
                if (!drawnAt && read[k].language == drawn)
                    drawnAt = texts.size();
                texts << read[k];
                from << k;
            }
            chosen = from[ReadingChoice::chinese(texts, drawnAt, dict ? *dict : none)];
        }
        ordered << readings[line[chosen]];
        for (qsizetype k = 0; k < line.size(); ++k)
            if (k != chosen)
                ordered << readings[line[k]];
    }
    readings = ordered;
}

void OcrBandReader::mendUnsure(QList<OCRLine> &readings, const QImage &image, const QRectF &area, const CEDict &dict)
{
    for (qsizetype i = 0; i < readings.size(); ++i) {
        OCRLine &standing = readings[i];
        const bool simplified = standing.language == u"zh-Hans";
        if (!simplified && standing.language != u"zh-Hant")
            continue;
        // Only the reading that stands, the first of its line.
        if (std::any_of(readings.cbegin(), readings.cbegin() + i,
                        [&standing](const OCRLine &l) { return sameLine(l, standing); }))
            continue;
        const QString other = simplified ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
        const auto theirs = std::find_if(readings.cbegin() + i + 1, readings.cend(), [&](const OCRLine &l) {
            return l.language == other && sameLine(l, standing);
        });
        if (theirs == readings.cend())
            continue;
        const QStringList mended =
            UnsureGlyphs::mended(inImage(standing, image, area), inImage(*theirs, image, area), image, dict);
        standing.text = mended.join(QString());
    }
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
        // Of several readings of a line the first found stands: for Han,
        // the one ReadingChoice takes, as a region capture would; else the
        // Latin one whose words its language knows best.
        const QPointF point(area.center().x(), y);
        QList<OCRLine> readings = readAt(image, area, point, languages);
        const QString drawn = inDrawnScript(readings, image, area, point, languages);
        LatinReadings::order(readings);
        standingFirst(readings, drawn, m_dict);
        if (m_dict)
            mendUnsure(readings, image, area, *m_dict);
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
