#include "ocrpasses.h"

#include "cedict.h"
#include "charscripts.h"
#include "hoverlookup.h"
#include "latinreadings.h"
#include "linemodels.h"
#include "ocrrecognition.h"
#include "snapshot.h"
#include "textcuts.h"

#include <algorithm>
#include <functional>
#include <future>
#include <vector>

// The read's course: the passes' lines from the cache or from one capture
// read by every pass at once, and the word chosen as their reads end. How
// the readings are weighed is in ocrpasses_weighing.cpp, the lines a
// sentence runs on into in ocrpasses_followinglines.cpp.

OcrPasses::OcrPasses(std::shared_ptr<const TextRecognizer> recognizer, std::shared_ptr<ScreenCapture> capture,
                     OCRCache &cache, std::function<QString()> chineseScript,
                     std::function<bool()> chineseScriptKnown)
    : m_recognizer(std::move(recognizer)), m_capture(std::move(capture)), m_cache(cache),
      m_chineseScript(std::move(chineseScript)), m_chineseScriptKnown(std::move(chineseScriptKnown))
{
}

OcrRecognition::Reader OcrPasses::reader() const
{
    OcrRecognition::Reader reader;
    if (m_chineseScript && !m_chineseScript().isEmpty())
        reader.chineseScript = m_chineseScript();
    reader.chineseScriptKnown = !m_chineseScriptKnown || m_chineseScriptKnown();
    return reader;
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

namespace {

// One hit per reading of the lines at the point, in the readings' order: a
// recogniser unsure of its first reading may add another language's.
QList<OcrHitTest::Hit> readingHits(const QList<OCRLine> &lines, QPointF point, bool nearOnly)
{
    QStringList languages;
    for (const OCRLine &l : lines)
        if (!languages.contains(l.language))
            languages << l.language;
    QList<OcrHitTest::Hit> hits;
    for (const QString &language : std::as_const(languages)) {
        QList<OCRLine> reading;
        for (const OCRLine &l : lines)
            if (l.language == language)
                reading << l;
        if (auto hit = nearOnly ? OcrHitTest::nearHit(reading, point) : OcrHitTest::hitTest(reading, point))
            hits << *hit;
    }
    return hits;
}

} // namespace

QHash<QString, QList<OcrHitTest::Hit>> OcrPasses::ocrHits(const QStringList &passes, QPointF point, double scale,
                                                          const QStringList &latin)
{
    return ocrHits(passes, point, scale, latin, nullptr);
}

QHash<QString, QList<OcrHitTest::Hit>> OcrPasses::ocrHits(const QStringList &passes, QPointF point, double scale,
                                                          const QStringList &latin, Seen *seen)
{
    Reads reads = startReads(passes, point, scale, latin, seen);
    while (!reads.pending.isEmpty())
        collectNext(reads);
    return reads.hits;
}

OcrPasses::Reads OcrPasses::startReads(const QStringList &passes, QPointF point, double scale,
                                       const QStringList &latin, Seen *seen)
{
    Reads reads;
    reads.point = point;
    for (const QString &pass : passes) {
        // A capture is read at the line under the point only: beside a
        // cached line may lie another line that was never read, so the
        // cache answers only for points on its lines.
        const std::optional<QList<OCRLine>> cached = m_cache.lines(pass, point);
        const QList<OcrHitTest::Hit> found = cached ? readingHits(*cached, point, true) : QList<OcrHitTest::Hit>();
        if (!found.isEmpty())
            reads.hits.insert(pass, found);
        else
            reads.pending << pass;
    }
    if (reads.pending.isEmpty() || !m_capture || !m_recognizer) {
        reads.pending.clear();
        return reads;
    }

    reads.rect = captureRect(point, m_capture->displays());
    if (reads.rect.isEmpty() || !m_capture->captureAllowed()) {
        reads.pending.clear();
        return reads;
    }
    // Taken before the capture: a clear from now on makes these lines stale.
    reads.generation = m_cache.generation();
    reads.image = m_capture->capture(reads.rect, scale);
    if (reads.image.isNull()) {
        reads.pending.clear();
        return reads;
    }
    if (seen)
        *seen = Seen{reads.image, reads.rect};
    // Flat pixels around the point (the desktop's background beside a
    // window): no line there can hold the point, and no pass loads a model.
    const QPointF focus((point.x() - reads.rect.left()) * reads.image.width() / reads.rect.width(),
                        (point.y() - reads.rect.top()) * reads.image.height() / reads.rect.height());
    if (!m_recognizer->holdsLineAt(reads.image, focus)) {
        reads.pending.clear();
        return reads;
    }

    OcrRecognition::Reader reader = this->reader();
    reader.latin = latin;
    // No answer comes before the Chinese and Japanese readings (settles):
    // while they are read, the models of the other passes wait to load.
    const auto first = [](const QString &pass) { return pass == u"zh" || pass == u"ja"; };
    QStringList firstLanguages;
    for (const QString &pass : std::as_const(reads.pending))
        if (first(pass))
            firstLanguages << OcrRecognition::languagesOf(pass, m_recognizer->languages(), reader);
    const bool others = !std::all_of(reads.pending.cbegin(), reads.pending.cend(), first);
    const std::shared_ptr<const void> hold =
        !firstLanguages.isEmpty() && others ? m_recognizer->loadFirst(firstLanguages) : nullptr;
    // One worker per pass on the one image; each fills its own slot.
    for (const QString &pass : std::as_const(reads.pending))
        reads.lines.insert(pass, std::async(std::launch::async, [recognizer = m_recognizer, image = reads.image, reader,
                                                                 pass, rect = reads.rect, point,
                                                                 hold = first(pass) ? hold : nullptr]() mutable {
            QList<OCRLine> lines = OcrRecognition::recognize(*recognizer, image, pass, rect, point, reader);
            // Ended with the read, not with the worker's future.
            hold.reset();
            return lines;
        }).share());
    return reads;
}

QStringList OcrPasses::answerLanguages(const QStringList &passes, const QStringList &latin) const
{
    if (!m_recognizer)
        return {};
    OcrRecognition::Reader reader = this->reader();
    reader.latin = latin;
    const QSet<QString> supported = m_recognizer->languages();
    QStringList first, others, latinFirst;
    for (const QString &pass : passes) {
        const QStringList languages = OcrRecognition::languagesOf(pass, supported, reader);
        if (pass == u"ja")
            first << languages;
        else if (pass == u"zh")
            first << (reader.chineseScriptKnown ? languages.mid(0, 1) : languages);
        else
            others << languages.mid(0, 1);
        if (pass == u"latin")
            latinFirst = languages.mid(0, 1);
    }
    // A line of Chinese or Japanese with Latin words after it is weighed
    // with its Latin reading too: that model, left to the rest, made the
    // first read of such a line wait for it.
    return first.isEmpty() ? others : first + latinFirst;
}

bool OcrPasses::readPrepared(const QStringList &passes, const QStringList &latin) const
{
    return !m_recognizer || m_recognizer->prepared(answerLanguages(passes, latin));
}

QStringList OcrPasses::prepareRead(const QStringList &passes, const QStringList &latin)
{
    if (!m_recognizer || !m_capture || !m_capture->captureAllowed())
        return {};
    const QStringList languages = answerLanguages(passes, latin);
    m_recognizer->prepareAhead(languages);
    return languages;
}

void OcrPasses::collectNext(Reads &reads)
{
    const QString pass = reads.pending.takeFirst();
    const QList<OCRLine> lines = reads.lines.take(pass).get();
    m_cache.store(lines, pass, reads.rect, reads.generation, reads.image);
    if (const QList<OcrHitTest::Hit> found = readingHits(lines, reads.point, false); !found.isEmpty())
        reads.hits.insert(pass, found);
}

OcrStage::Outcome OcrPasses::lookupOCR(const QStringList &passes, QPointF point, double scale, const CEDict &dict,
                                       const Snapshot &snapshot)
{
    return lookupOCRAsDecided(passes, point, scale, dict, snapshot, {});
}

OcrStage::Outcome OcrPasses::lookupOCRAsDecided(const QStringList &passes, QPointF point, double scale,
                                                const CEDict &dict, const Snapshot &snapshot,
                                                const std::function<void(const Outcome &)> &decided)
{
    // The capture read, kept even when a clear kept the cache from storing
    // its lines.
    Seen seen;
    Reads reads = startReads(passes, point, scale, LineModels::latinOf(snapshot), &seen);
    // The passes are weighed as their reads end, in their order: as soon as
    // those still being read cannot change the word chosen, it is the
    // answer, and the others' lines only go to the cache.
    Choice choice = choose(reads.hits, reads.pending, dict, snapshot);
    while (!choice.settled) {
        collectNext(reads);
        choice = choose(reads.hits, reads.pending, dict, snapshot);
    }
    const Outcome outcome = outcomeOf(std::move(choice), scale, seen);
    if (decided)
        decided(outcome);
    while (!reads.pending.isEmpty())
        collectNext(reads);
    return outcome;
}

bool OcrPasses::settles(const std::vector<QString> &order, qsizetype chosen, double confidence,
                        const QStringList &pending)
{
    // The Chinese and the Japanese readings are ranked together, and the
    // Japanese one may come first: neither is known without the other.
    if (pending.contains(QStringLiteral("zh")) || pending.contains(QStringLiteral("ja")))
        return false;
    if (pending.isEmpty())
        return true;
    // A pass still read that comes first in the order would have the first
    // word; one that comes after replaces the chosen word only when clearly
    // surer, which a word sure to within that margin of 100 leaves no room
    // for, nor a word whose confidence the recogniser did not tell.
    if (chosen < 0 || (confidence >= 0 && confidence + kClearlySurer < 100))
        return false;
    for (qsizetype i = 0; i <= chosen && i < qsizetype(order.size()); ++i)
        if (pending.contains(order[size_t(i)]))
            return false;
    return true;
}

OcrPasses::Choice OcrPasses::choose(const QHash<QString, QList<OcrHitTest::Hit>> &hits, const QStringList &pending,
                                    const CEDict &dict, const Snapshot &snapshot) const
{
    Choice choice;
    // Nothing to weigh before both the Chinese and the Japanese readings are in.
    if (pending.contains(QStringLiteral("zh")) || pending.contains(QStringLiteral("ja")))
        return choice;

    // Both Chinese scripts' models and the Japanese one read a Chinese line,
    // each as its own script; where they disagree, the reading that forms
    // more words of its script has the better claim.
    const OcrRecognition::Reader user = reader();
    const QList<Reading> ranked = rankedReadings(hits, snapshot.zh, snapshot.ja,
                                                 user.chineseScriptKnown ? user.chineseScript : QString(), dict);
    // The Japanese model reads kana into Chinese text (a glyph cut at the
    // capture's edge becomes one, a stroke another): kana at the pointer
    // put its reading first only where no Chinese reading has the better
    // claim to the line.
    const auto japanese = std::find_if(ranked.cbegin(), ranked.cend(), [](const Reading &r) { return r.pass == u"ja"; });
    bool japaneseFirst = japanese != ranked.cend() && kanaNear(japanese->hit);
    for (qsizetype k = 0; japaneseFirst && k < ranked.size(); ++k)
        japaneseFirst = ranked[k].pass != u"zh" || !claimsOver(ranked, k, japanese - ranked.cbegin());

    struct Weighed
    {
        const char *pass;
        bool taken;
        std::function<bool(QStringView)> script;
        bool tokenWhenEmpty;
    };
    const auto han = [](QStringView c) { return CEDict::isHan(c); };
    const Weighed zhPass{"zh", snapshot.zh, han, true};
    const Weighed jaPass{"ja", snapshot.ja, [](QStringView c) { return isKana(c) || CEDict::isHan(c); }, false};
    const std::vector<Weighed> order{
        japaneseFirst ? jaPass : zhPass,
        {"th", snapshot.th, [](QStringView c) { return isThai(c); }, true},
        japaneseFirst ? zhPass : jaPass,
        {"ru", snapshot.ru, [](QStringView c) { return isCyrillic(c); }, false},
        {"latin", snapshot.fr || snapshot.en || snapshot.pl, [](QStringView) { return true; }, true},
    };

    // Every pass whose reading holds a dictionary word at the pointer is a
    // candidate; a pass that reads its own script into foreign text (Thai
    // letters in a Chinese line) rarely makes a word, and when it does it is
    // less sure than the right model. The first candidate in the order
    // stands unless a later one is clearly surer.
    std::optional<Candidate> &chosen = choice.chosen;
    QStringList &steps = choice.steps; // one per pass weighed, in order
    qsizetype chosenAt = -1;           // the chosen pass's place in the order
    for (size_t at = 0; at < order.size(); ++at) {
        const Weighed &w = order[at];
        const QString pass = QLatin1String(w.pass);
        // A pass still being read is weighed once it is read.
        if (!w.taken || pending.contains(pass))
            continue;
        const auto found = hits.constFind(pass);
        if (found == hits.cend()) {
            if (w.tokenWhenEmpty)
                steps << QStringLiteral("OCR-") + pass + QStringLiteral(" vide");
            continue;
        }
        // The pass's readings in order: the first that shows a word whose
        // characters are sure, written in the script of the model that read
        // it, is the pass's; a confident wrong word is worse than none.
        const auto stepOf = [&](const OcrHitTest::Hit &h) {
            return QStringLiteral("OCR-") + pass + QStringLiteral(" «") + HoverLookup::excerpt(h.text, h.index) +
                   QStringLiteral("»");
        };
        // The Chinese and Japanese readings in their rank.
        QList<OcrHitTest::Hit> readings;
        QList<qsizetype> ranks;
        for (qsizetype k = 0; k < ranked.size(); ++k)
            if (ranked[k].pass == pass) {
                readings << ranked[k].hit;
                ranks << k;
            }
        if (readings.isEmpty())
            readings = *found;
        // Each Latin model reads the others' lines too, sometimes surer of
        // a misreading: the reading whose words its language knows leads.
        if (readings.size() > 1 && pass == u"latin")
            LatinReadings::order(readings);
        steps << stepOf(readings.first());
        for (qsizetype r = 0; r < readings.size(); ++r) {
            const OcrHitTest::Hit &hit = readings[r];
            if (hit.index >= hit.text.size() || !w.script(TextCuts::characterAt(hit.text, hit.index)))
                continue;
            // Where the Japanese reading leads, kana beside the pointer, the
            // line is Japanese: its Han words read by a Chinese model are
            // Japanese words, not Chinese ones, whether or not the Japanese
            // dictionaries know them.
            if (japaneseFirst && pass == u"zh")
                continue;
            std::optional<HoverResult> result = HoverLookup::result(hit.text, hit.index, dict, snapshot);
            if (!result || !isKnownWord(*result) || !confidentWord(hit, *result) || !inScriptRead(hit, *result)
                || (r < ranks.size() && contradicted(*result, ranked, ranks[r], dict)))
                continue;
            // The Chinese and Japanese models read the same Han characters:
            // which is surer is told by the characters near the pointer, not
            // by a sentence of the other language beside them on the line.
            const bool cjkPair = (pass == u"zh" || pass == u"ja") && chosen &&
                                 (chosen->pass == u"zh" || chosen->pass == u"ja");
            const double mine = cjkPair ? nearConfidence(hit) : hit.confidence;
            const double theirs = cjkPair ? nearConfidence(chosen->hit) : (chosen ? chosen->confidence : -1);
            const bool surer = chosen && mine >= 0 && theirs >= 0 && mine > theirs + kClearlySurer;
            if (!chosen || surer) {
                steps.last() = stepOf(hit);
                chosen = Candidate{pass, std::move(*result), steps.last(), hit.confidence, hit};
                choice.chosenStep = steps.size() - 1;
                chosenAt = qsizetype(at);
            }
            break;
        }
    }
    std::vector<QString> passOrder;
    for (const Weighed &w : order)
        passOrder.push_back(QLatin1String(w.pass));
    choice.settled = settles(passOrder, chosenAt, chosen ? chosen->confidence : -1, pending);
    return choice;
}

OcrStage::Outcome OcrPasses::outcomeOf(Choice choice, double scale, const Seen &seen)
{
    std::optional<Candidate> &chosen = choice.chosen;
    // The models are kept for the next rests while they read words.
    if (m_recognizer)
        m_recognizer->noteOutcome(chosen.has_value());
    if (!chosen) {
        QString trace;
        for (const QString &step : std::as_const(choice.steps))
            trace += step + QStringLiteral(" ; ");
        return {std::nullopt, trace};
    }
    // A sentence cut at the line's end goes on below.
    const QString text = withFollowingLines(chosen->hit, chosen->pass, scale, seen);
    if (text != chosen->hit.text)
        chosen->result = chosen->result.withContext(HoverLookup::sentenceRange(text, chosen->hit.index));
    HoverLookup::setLastWordRect(wordPlace(chosen->hit, chosen->result));
    // The passes before the one that answered, then its own step.
    QString trace;
    for (qsizetype i = 0; i < choice.chosenStep; ++i)
        trace += choice.steps[i] + QStringLiteral(" ; ");
    return {std::move(chosen->result), trace + chosen->step};
}
