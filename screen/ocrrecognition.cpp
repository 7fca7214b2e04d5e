#include "ocrrecognition.h"

#include "ocrboxes.h"
#include "ocrlinebuilder.h"
#include "textcuts.h"

namespace {

// Ink this close to a side of the capture (logical pixels) may go on past it.
constexpr double kEdge = 2;

} // namespace

QStringList OcrRecognition::languagesOf(const QString &pass, const QSet<QString> &supported, const Reader &reader)
{
    QStringList all;
    if (pass == u"th")
        all = {QStringLiteral("th-TH"), QStringLiteral("en-US")};
    else if (pass == u"latin")
        all = {QStringLiteral("fr-FR"), QStringLiteral("en-US"), QStringLiteral("pl-PL")};
    else if (pass == u"ja")
        all = {QStringLiteral("ja-JP")};
    else if (pass == u"ru")
        all = {QStringLiteral("ru-RU"), QStringLiteral("en-US")};
    else
        all = {QStringLiteral("zh-Hant"), QStringLiteral("zh-Hans")};
    if (pass == u"latin" && !reader.latin.isEmpty())
        all.removeIf([&](const QString &l) { return !reader.latin.contains(l.left(2)); });
    // Each Chinese model reads the other script as its own, confidently: the
    // user's script has the first word.
    if (all.size() == 2 && all.first() == u"zh-Hant" && reader.chineseScript != u"zh-Hant")
        std::swap(all[0], all[1]);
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
    return recognizeIn(recognizer, image, languagesOf(pass, recognizer.languages(), reader), rect, point);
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
                if (i >= built->boxes.size())
                    return std::nullopt;
                return OcrLineBuilder::normalised(built->boxes[i], image.size());
            });
        OCRLine l{built->text, OcrBoxes::toDisplay(lineBox, rect), {}, line.confidence, built->confidences,
                  line.language};
        for (const QRectF &b : boxes)
            l.charRects.append(OcrBoxes::toDisplay(b, rect));
        l.cut = l.rect.left() <= rect.left() + kEdge || l.rect.right() >= rect.right() - kEdge;
        out.append(std::move(l));
    }
    return out;
}
