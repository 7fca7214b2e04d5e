#include "ocrpasses.h"

#include "ocrrecognition.h"
#include "wrappedsentence.h"

#include <algorithm>
#include <array>
#include <vector>

// A sentence that the line's end cuts, read on in the lines below it.

namespace {

// The first row of `image` that holds text ink, and the leftmost ink column
// of the glyphs that reach it; none when it holds none. The ground is the
// commonest grey of the columns [groundFrom, groundTo) in the image's first
// rows, right under the text above: the page that text stands on, even where
// another window or the desktop fills most of the image below it (a terminal
// one line high), whose edge is then no line. Another ground beside it or
// below, seen as ink columns or rows that fill nearly the whole image, is no
// text.
std::optional<QPoint> firstInk(const QImage &image, int groundFrom, int groundTo)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width();
    const int h = grey.height();
    groundFrom = std::clamp(groundFrom, 0, w);
    groundTo = std::clamp(groundTo, groundFrom, w);
    std::array<int, 256> counts{};
    constexpr int kUnderText = 2; // rows
    for (int y = 0; y < std::min(h, kUnderText); ++y) {
        const uchar *row = grey.constScanLine(y);
        for (int x = groundFrom; x < groundTo; ++x)
            ++counts[row[x]];
    }
    const int ground = int(std::max_element(counts.cbegin(), counts.cend()) - counts.cbegin());
    constexpr int kInk = 80; // grey levels from the ground: antialiasing's faint edges are no ink
    const auto ink = [&](int x, int y) { return std::abs(int(grey.constScanLine(y)[x]) - ground) >= kInk; };
    std::vector<bool> rule(size_t(w), false);
    int textColumns = 0;
    for (int x = 0; x < w; ++x) {
        int n = 0;
        for (int y = 0; y < h; ++y)
            n += ink(x, y);
        rule[size_t(x)] = n * 10 >= h * 9;
        textColumns += !rule[size_t(x)];
    }
    const auto inkRow = [&](int y, int &left) {
        int n = 0;
        left = -1;
        for (int x = 0; x < w; ++x)
            if (!rule[size_t(x)] && ink(x, y)) {
                ++n;
                if (left < 0)
                    left = x;
            }
        // An edge of another ground across the whole width is no text.
        return n > 0 && n * 10 < textColumns * 9;
    };
    for (int y = 0, left = -1; y < h; ++y) {
        if (!inkRow(y, left))
            continue;
        // The line's left edge: the leftmost ink of the glyphs' next rows.
        int leftmost = left;
        for (int below = y + 1; below < std::min(h, y + 12); ++below)
            if (inkRow(below, left))
                leftmost = std::min(leftmost, left);
        return QPoint(leftmost, y);
    }
    return std::nullopt;
}


} // namespace

QString OcrPasses::withFollowingLines(const OcrHitTest::Hit &hit, const QString &pass, double scale, Seen seen)
{
    const double height = hit.rect.height();
    if (hit.cut || height <= 0 || !m_capture || !m_recognizer || !WrappedSentence::runsOn(hit.text, hit.index))
        return hit.text;
    const OcrRecognition::Reader reader = this->reader();
    // The script the line was read in is the paragraph's.
    const QStringList languages = hit.language.isEmpty()
                                      ? OcrRecognition::languagesOf(pass, m_recognizer->languages(), reader)
                                      : QStringList{hit.language};
    const QList<QRectF> displays = m_capture->displays();
    // Lines from the cache: the pixels they were read from.
    if (seen.image.isNull())
        std::tie(seen.image, seen.rect) = m_cache.pixels(pass);
    QRectF above = hit.rect;
    bool lastCut = false;
    const auto nextLine = [&]() -> std::optional<QString> {
        if (lastCut)
            return std::nullopt;
        // Room for the gap and a line, from a first line's indent left of the
        // hit's line (the paragraph's margin) to a little past its end.
        QRectF band(hit.rect.left() - 3 * height, above.bottom() + 1, hit.rect.width() + 4 * height,
                    (kParagraphGap + 1.5) * height);
        for (const QRectF &d : displays)
            if (d.contains(hit.rect.center()))
                band = band.intersected(d);
        if (band.isEmpty())
            return std::nullopt;
        const QImage image = bandPixels(band, seen, scale);
        if (image.isNull())
            return std::nullopt;
        const double sx = image.width() / band.width();
        const double sy = image.height() / band.height();
        const std::optional<QPoint> ink = firstInk(image, int((hit.rect.left() - band.left()) * sx),
                                                   int((hit.rect.right() - band.left()) * sx));
        if (!ink)
            return std::nullopt;
        const QPointF start(band.left() + ink->x() / sx, band.top() + ink->y() / sy);
        // A gap parts paragraphs; a line that begins farther right than the
        // hit's starts one (or stands in another column).
        if (start.y() - above.bottom() >= kParagraphGap * height || start.x() > hit.rect.left() + height)
            return std::nullopt;
        const QPointF focus(start.x() + height / 2, start.y() + height / 2);
        const QList<OCRLine> lines = OcrRecognition::recognizeIn(*m_recognizer, image, languages, band, focus);
        // The line read at the focus, below the one before.
        const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const OCRLine &l) {
            return l.rect.top() > above.bottom() - height / 4 && l.rect.top() <= focus.y() &&
                   focus.y() <= l.rect.bottom() + height / 4;
        });
        if (line == lines.cend())
            return std::nullopt;
        above = line->rect;
        lastCut = line->cut;
        return line->text;
    };
    return WrappedSentence::continued(hit.text, hit.index, nextLine);
}

QImage OcrPasses::bandPixels(const QRectF &band, const Seen &seen, double scale) const
{
    if (seen.image.isNull() || !seen.rect.contains(band))
        return m_capture->capture(band, scale);
    const double sx = seen.image.width() / seen.rect.width();
    const double sy = seen.image.height() / seen.rect.height();
    const QRect part(int((band.left() - seen.rect.left()) * sx), int((band.top() - seen.rect.top()) * sy),
                     int(band.width() * sx), int(band.height() * sy));
    return seen.image.copy(part);
}
