/*
 * Turns a captured image into lines of text with one screen box per character. A pass is first
 * resolved to its recognition languages, which are normally read in one call; when the Chinese
 * script is only a guess, two models read the image at the same time and the glyph shapes, then
 * the confidences, order their results. Line boxes are normalised to the image and then placed on
 * screen through the captured rectangle, while the glyph vote maps them back to pixels. Nothing is
 * kept between calls.
 */
#include "ocrrecognition.h"

#include "cedict.h"
#include "glyphshapes.h"
#include "linemodels.h"
#include "ocrboxes.h"
#include "ocrlinebuilder.h"
#include "textcuts.h"

#include <algorithm>
#include <future>

namespace {

// Ink this close to a side of the capture (logical pixels) may go on past it.
constexpr double kEdge = 2;

} // namespace

QStringList OcrRecognition::languagesOf(const QString &pass, const QSet<QString> &supported, const Reader &reader)
{
    const QStringList all = LineModels::ofPass(pass, reader);
    if (supported.isEmpty())
        return all;
    QStringList kept;
    for (const QString &l : all)
        if (supported.contains(l))
            kept << l;
    return kept.isEmpty() ? QStringList{QStringLiteral("en-US")} : kept;
}

QList<OCRLine> OcrRecognition::recognize(const TextRecognizer &recognizer, const QImage &image, const QString &pass,
                                         const QRectF &rect, QPointF point, const Reader &reader)
{
    const QStringList languages = languagesOf(pass, recognizer.languages(), reader);
    // Two languages must be left: when `supported` holds only one Chinese model there is nothing
    // to compare, and the single read below serves.
    const bool bothScripts = !reader.chineseScriptKnown && languages.size() == 2 &&
                             std::all_of(languages.cbegin(), languages.cend(),
                                         [](const QString &l) { return l.startsWith(u"zh-"); });
    if (!bothScripts)
        return recognizeIn(recognizer, image, languages, rect, point);
    // Each script's model alone, side by side: together, the second is read
    // only when the first is unsure, and each is sure of its own misreading.
    std::future<QList<OCRLine>> other = std::async(std::launch::async, [&] {
        // The task borrows this call's locals by reference, which holds because `other.get()`
        // waits for it before they go. The recogniser is therefore used from two threads at once.
        return recognizeIn(recognizer, image, {languages.last()}, rect, point);
    });
    QList<OCRLine> lines = recognizeIn(recognizer, image, {languages.first()}, rect, point);
    QList<OCRLine> second = other.get();
    // The reading whose characters look like the glyphs where the two
    // differ comes first; else the surer one, as a recogniser gives them.
    const int votes = glyphVotes(image, rect, point, lines, second);
    const auto surest = [](const QList<OCRLine> &ls) {
        // A reading without lines stays at -1, so it never beats one that has any confidence from
        // 0 up.
        double best = -1;
        for (const OCRLine &l : ls)
            best = std::max(best, l.confidence);
        return best;
    };
    // Negative votes favour the second reading. On a tie of both votes and confidence the order
    // stays, so the reader's preferred script remains first.
    if (votes < 0 || (votes == 0 && surest(second) > surest(lines)))
        std::swap(lines, second);
    // The losing reading is kept behind the winner, so the same line can appear twice, told apart
    // by its language.
    return lines + second;
}

int OcrRecognition::glyphVotes(const QImage &image, const QRectF &rect, QPointF point, const QList<OCRLine> &first,
                               const QList<OCRLine> &second)
{
    const auto at = [&](const QList<OCRLine> &lines) -> const OCRLine * {
        for (const OCRLine &l : lines)
            if (l.rect.top() <= point.y() && point.y() <= l.rect.bottom())
                return &l;
        return nullptr;
    };
    const OCRLine *a = at(first);
    const OCRLine *b = at(second);
    // Without a line at the point's height in both readings there is nothing to compare; 0 leaves
    // the choice to the confidences.
    if (!a || !b || rect.isEmpty())
        return 0;
    const double sx = image.width() / rect.width();
    const double sy = image.height() / rect.height();
    const auto inImage = [&](const OCRLine &line) {
        // Boxes go from screen to image pixels: with a 400 wide `rect` starting at 100 and an 800
        // pixel image, `sx` is 2 and a left edge at 110 becomes 20.
        GlyphShapes::Reading reading{TextCuts::characters(line.text), {}};
        for (const QRectF &r : line.charRects)
            reading.boxes << QRectF((r.left() - rect.left()) * sx, (r.top() - rect.top()) * sy, r.width() * sx,
                                    r.height() * sy);
        return reading;
    };
    return GlyphShapes::votes(image, inImage(*a), inImage(*b));
}

QList<OCRLine> OcrRecognition::recognizeIn(const TextRecognizer &recognizer, const QImage &image,
                                           const QStringList &languages, const QRectF &rect, QPointF point)
{
    QList<OCRLine> out;
    if (image.isNull() || rect.isEmpty())
        return out;
    const double sx = image.width() / rect.width();
    const double sy = image.height() / rect.height();
    const QPointF focus((point.x() - rect.left()) * sx, (point.y() - rect.top()) * sy);
    for (const TextRecognizer::Line &line : recognizer.recognize(image, languages, focus)) {
        const std::optional<OcrLineBuilder::Built> built = OcrLineBuilder::build(line, image.size());
        if (!built || TextCuts::count(built->text) == 0)
            continue;
        const QRectF lineBox = OcrLineBuilder::normalised(built->box, image.size());
        const QList<QRectF> boxes = OcrBoxes::characterBoxes(
            built->text, lineBox, [&](int i) -> std::optional<QRectF> {
                // There may be fewer boxes than characters asked for; such a character is reported
                // as having none.
                if (i >= built->boxes.size())
                    return std::nullopt;
                return OcrLineBuilder::normalised(built->boxes[i], image.size());
            });
        OCRLine l{built->text, OcrBoxes::toDisplay(lineBox, rect), {}, line.confidence, built->confidences,
                  line.language};
        for (const QRectF &b : boxes)
            l.charRects.append(OcrBoxes::toDisplay(b, rect));
        // Only the left and right sides count: with `rect` starting at 100, a line starting at 102
        // is cut, one at 103 is not.
        l.cut = l.rect.left() <= rect.left() + kEdge || l.rect.right() >= rect.right() - kEdge;
        out.append(std::move(l));
    }
    return out;
}
