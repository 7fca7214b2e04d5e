#include "ocrpasses.h"

#include "cedict.h"
#include "charscripts.h"
#include "hoverlookup.h"
#include "ocrrecognition.h"
#include "snapshot.h"
#include "textcuts.h"

#include <functional>
#include <future>
#include <vector>

OcrPasses::OcrPasses(std::shared_ptr<const TextRecognizer> recognizer, std::shared_ptr<ScreenCapture> capture,
                     OCRCache &cache, std::function<QString()> chineseScript)
    : m_recognizer(std::move(recognizer)), m_capture(std::move(capture)), m_cache(cache),
      m_chineseScript(std::move(chineseScript))
{
}

QRectF OcrPasses::captureRect(QPointF point, const QList<QRectF> &displays)
{
    const QRectF rect(point.x() - kCaptureWidth / 2, point.y() - kCaptureHeight / 2, kCaptureWidth, kCaptureHeight);
    for (const QRectF &d : displays) {
        const bool holds = point.x() >= d.left() && point.x() < d.right() && point.y() >= d.top() &&
                           point.y() < d.bottom();
        if (holds)
            return rect.intersected(d);
    }
    return rect;
}

QHash<QString, OcrHitTest::Hit> OcrPasses::ocrHits(const QStringList &passes, QPointF point, double scale,
                                                   const QStringList &latin)
{
    QHash<QString, OcrHitTest::Hit> hits;
    QStringList toRead;
    for (const QString &pass : passes) {
        // A capture is read at the line under the point only: beside a
        // cached line may lie another line that was never read, so the
        // cache answers only for points on its lines.
        const std::optional<QList<OCRLine>> cached = m_cache.lines(pass, point);
        const std::optional<OcrHitTest::Hit> hit = cached ? OcrHitTest::nearHit(*cached, point) : std::nullopt;
        if (hit)
            hits.insert(pass, *hit);
        else
            toRead << pass;
    }
    if (toRead.isEmpty() || !m_capture || !m_recognizer)
        return hits;

    const QRectF rect = captureRect(point, m_capture->displays());
    if (rect.isEmpty() || !m_capture->captureAllowed())
        return hits;
    // Taken before the capture: a clear from now on makes these lines stale.
    const quint64 generation = m_cache.generation();
    const QImage image = m_capture->capture(rect, scale);
    if (image.isNull())
        return hits;

    OcrRecognition::Reader reader;
    reader.latin = latin;
    if (m_chineseScript && !m_chineseScript().isEmpty())
        reader.chineseScript = m_chineseScript();
    // One worker per pass on the one image; each fills its own slot.
    std::vector<std::future<QList<OCRLine>>> reads;
    for (const QString &pass : toRead)
        reads.push_back(std::async(std::launch::async, [this, &image, &reader, pass, rect, point] {
            return OcrRecognition::recognize(*m_recognizer, image, pass, rect, point, reader);
        }));
    for (qsizetype i = 0; i < toRead.size(); ++i) {
        const QList<OCRLine> lines = reads[i].get();
        m_cache.store(lines, toRead[i], rect, generation);
        if (const auto hit = OcrHitTest::hitTest(lines, point))
            hits.insert(toRead[i], *hit);
    }
    return hits;
}

bool OcrPasses::isDictionaryWord(const HoverResult &result)
{
    if (result.isChinese())
        return !result.entries.isEmpty();
    return (result.html && !result.html->isEmpty()) || (result.def && !result.def->senses.isEmpty());
}

bool OcrPasses::kanaNear(const OcrHitTest::Hit &hit)
{
    const QList<QStringView> chars = TextCuts::characters(hit.text);
    qsizetype at = 0;
    for (qsizetype offset = 0; at < chars.size(); ++at) {
        offset += chars[at].size();
        if (offset > hit.index)
            break;
    }
    for (qsizetype i = std::max<qsizetype>(0, at - kKanaReach); i <= at + kKanaReach && i < chars.size(); ++i)
        if (isKana(chars[i]))
            return true;
    return false;
}

OcrStage::Outcome OcrPasses::lookupOCR(const QStringList &passes, QPointF point, double scale, const CEDict &dict,
                                       const Snapshot &snapshot)
{
    QStringList latin;
    if (snapshot.fr)
        latin << QStringLiteral("fr");
    if (snapshot.en)
        latin << QStringLiteral("en");
    if (snapshot.pl)
        latin << QStringLiteral("pl");
    const QHash<QString, OcrHitTest::Hit> hits = ocrHits(passes, point, scale, latin);

    // The Japanese model reads kana into Chinese text (a glyph cut at the
    // capture's edge becomes one): only kana at the pointer tell that the
    // text is Japanese, so that the Chinese reading is not wanted.
    bool skipChinese = false;
    if (snapshot.ja && hits.contains(QStringLiteral("ja")))
        skipChinese = kanaNear(hits.value(QStringLiteral("ja")));

    struct Weighed
    {
        const char *pass;
        bool taken;
        std::function<bool(QStringView)> script;
        bool tokenWhenEmpty;
    };
    const auto han = [](QStringView c) { return CEDict::isHan(c); };
    const std::vector<Weighed> order{
        {"zh", snapshot.zh && !skipChinese, han, true},
        {"th", snapshot.th, [](QStringView c) { return isThai(c); }, true},
        {"ja", snapshot.ja, [](QStringView c) { return isKana(c) || CEDict::isHan(c); }, false},
        {"ru", snapshot.ru, [](QStringView c) { return isCyrillic(c); }, false},
        {"latin", snapshot.fr || snapshot.en || snapshot.pl, [](QStringView) { return true; }, true},
    };

    // Every pass whose reading holds a dictionary word at the pointer is a
    // candidate; a pass that reads its own script into foreign text (Thai
    // letters in a Chinese line) rarely makes a word, and when it does it is
    // less sure than the right model. The first candidate in the order
    // stands unless a later one is clearly surer.
    struct Candidate
    {
        QString pass;
        HoverResult result;
        QString step;
        double confidence;
    };
    std::optional<Candidate> chosen;
    QStringList steps; // one per pass weighed, in order
    qsizetype chosenStep = -1;
    for (const Weighed &w : order) {
        if (!w.taken)
            continue;
        const QString pass = QLatin1String(w.pass);
        const auto it = hits.constFind(pass);
        if (it == hits.cend()) {
            if (w.tokenWhenEmpty)
                steps << QStringLiteral("OCR-") + pass + QStringLiteral(" vide");
            continue;
        }
        const QString step = QStringLiteral("OCR-") + pass + QStringLiteral(" «") +
                             HoverLookup::excerpt(it->text, it->index) + QStringLiteral("»");
        steps << step;
        if (it->index >= it->text.size() || !w.script(TextCuts::characterAt(it->text, it->index)))
            continue;
        std::optional<HoverResult> result = HoverLookup::result(it->text, it->index, dict, snapshot);
        if (!result || !isDictionaryWord(*result))
            continue;
        const bool surer = chosen && it->confidence >= 0 && chosen->confidence >= 0 &&
                           it->confidence > chosen->confidence + kClearlySurer;
        if (!chosen || surer) {
            chosen = Candidate{pass, std::move(*result), step, it->confidence};
            chosenStep = steps.size() - 1;
        }
    }
    if (!chosen) {
        QString trace;
        for (const QString &step : steps)
            trace += step + QStringLiteral(" ; ");
        return {std::nullopt, trace};
    }
    // The passes before the one that answered, then its own step.
    QString trace;
    for (qsizetype i = 0; i < chosenStep; ++i)
        trace += steps[i] + QStringLiteral(" ; ");
    return {std::move(chosen->result), trace + chosen->step};
}
