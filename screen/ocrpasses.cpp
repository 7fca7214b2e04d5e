#include "ocrpasses.h"

#include "cedict.h"
#include "charscripts.h"
#include "hoverlookup.h"
#include "latinreadings.h"
#include "ocrrecognition.h"
#include "snapshot.h"
#include "textcuts.h"
#include "wrappedsentence.h"

#include <algorithm>
#include <array>
#include <functional>
#include <future>
#include <vector>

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

// The index in `chars` of the character that holds the UTF-16 `offset`;
// their count when none does.
qsizetype characterIndex(const QList<QStringView> &chars, qsizetype offset)
{
    qsizetype at = 0;
    for (qsizetype end = 0; at < chars.size(); ++at) {
        end += chars[at].size();
        if (end > offset)
            break;
    }
    return at;
}

// The UTF-16 range of the result's word in the hit's line; the character
// under the pointer for a word the line does not hold as such (a dictionary
// form).
std::pair<qsizetype, qsizetype> wordRange(const OcrHitTest::Hit &hit, const HoverResult &result)
{
    const auto span = result.isChinese() ? OcrPasses::wordSpan(hit, result.text) : std::nullopt;
    return span ? *span
                : std::pair(hit.index, hit.index + TextCuts::characterAt(hit.text, hit.index).size());
}

// Where the result's word stands on screen: the boxes of its characters in
// the hit's line (the character under the pointer for a word the line does
// not hold as such); the line's rectangle when the recogniser told no box
// per character. The bubble goes beside it, not beside the whole line.
QRectF wordPlace(const OcrHitTest::Hit &hit, const HoverResult &result)
{
    const std::optional<std::pair<qsizetype, qsizetype>> written =
        OcrPasses::wordSpan(hit, result.isChinese() ? result.text : result.written);
    const auto [from, to] = written ? *written : wordRange(hit, result);
    const QList<QStringView> chars = TextCuts::characters(hit.text);
    if (hit.charRects.size() != chars.size())
        return hit.rect;
    QRectF place;
    qsizetype offset = 0;
    for (qsizetype i = 0; i < chars.size(); offset += chars[i].size(), ++i)
        if (offset >= from && offset < to)
            place = place.isNull() ? hit.charRects[i] : place.united(hit.charRects[i]);
    return place.isNull() ? hit.rect : place;
}

// The first row of `image` that holds text ink, and the leftmost ink column
// of the glyphs that reach it; none when it holds none. The ground is the
// commonest grey of the columns [groundFrom, groundTo), which lie under the
// text above; another window's ground beside it or below, seen as ink
// columns or rows that fill nearly the whole image, is no text.
std::optional<QPoint> firstInk(const QImage &image, int groundFrom, int groundTo)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width();
    const int h = grey.height();
    groundFrom = std::clamp(groundFrom, 0, w);
    groundTo = std::clamp(groundTo, groundFrom, w);
    std::array<int, 256> counts{};
    for (int y = 0; y < h; ++y) {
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

QStringList OcrPasses::answerLanguages(const QStringList &passes) const
{
    if (!m_recognizer)
        return {};
    const OcrRecognition::Reader reader = this->reader();
    const QSet<QString> supported = m_recognizer->languages();
    QStringList first, others;
    for (const QString &pass : passes) {
        const QStringList languages = OcrRecognition::languagesOf(pass, supported, reader);
        if (pass == u"ja")
            first << languages;
        else if (pass == u"zh")
            first << (reader.chineseScriptKnown ? languages.mid(0, 1) : languages);
        else
            others << languages.mid(0, 1);
    }
    return first.isEmpty() ? others : first;
}

bool OcrPasses::readPrepared(const QStringList &passes) const
{
    return !m_recognizer || m_recognizer->prepared(answerLanguages(passes));
}

QStringList OcrPasses::prepareRead(const QStringList &passes)
{
    if (!m_recognizer || !m_capture || !m_capture->captureAllowed())
        return {};
    const QStringList languages = answerLanguages(passes);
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

std::optional<std::pair<qsizetype, qsizetype>> OcrPasses::wordSpan(const OcrHitTest::Hit &hit, const QString &word)
{
    if (word.isEmpty())
        return std::nullopt;
    for (qsizetype from = hit.text.indexOf(word); from >= 0; from = hit.text.indexOf(word, from + 1))
        if (from <= hit.index && hit.index < from + word.size())
            return std::pair(from, from + word.size());
    return std::nullopt;
}

bool OcrPasses::confidentWord(const OcrHitTest::Hit &hit, const HoverResult &result)
{
    // The characters of the word as it stands in the line; a word the line
    // does not hold as such (a dictionary form) is judged by the character
    // under the pointer.
    const auto [from, to] = wordRange(hit, result);
    const QList<QStringView> chars = TextCuts::characters(hit.text);
    if (hit.charConfidences.size() != chars.size())
        return true; // nothing told per character
    qsizetype offset = 0;
    for (qsizetype i = 0; i < chars.size(); offset += chars[i].size(), ++i) {
        if (offset < from || offset >= to)
            continue;
        // Spaced scripts are told per word already; a CJK character is
        // read alone, and one misread makes another word.
        const bool cjk = CEDict::isHan(chars[i]) || isKana(chars[i]);
        const double c = hit.charConfidences[i];
        if (cjk && c >= 0 && c < kSureCharacter)
            return false;
    }
    return true;
}

bool OcrPasses::inScriptRead(const OcrHitTest::Hit &hit, const HoverResult &result)
{
    if (!result.isChinese())
        return true;
    const bool simplified = hit.language == u"zh-Hans";
    const bool traditional = hit.language == u"zh-Hant";
    if (!simplified && !traditional)
        return true;
    return std::any_of(result.entries.cbegin(), result.entries.cend(), [&](const Entry &e) {
        return (simplified ? e.simp : e.trad) == result.text;
    });
}

bool OcrPasses::contradicted(const HoverResult &result, const QList<Reading> &ranked, qsizetype at,
                             const CEDict &dict)
{
    const OcrHitTest::Hit &hit = ranked[at].hit;
    const auto simplified = [&](QStringView c) { return dict.convertScript(c, CEDict::Script::Simplified); };
    // A character that only the script of the model that read it has.
    const auto ownForm = [&](QStringView c, const QString &language) {
        if (language == u"zh-Hans")
            return dict.convertScript(c, CEDict::Script::Traditional) != c;
        return language == u"zh-Hant" && simplified(c) != c;
    };
    const auto cjk = [](QStringView c) { return CEDict::isHan(c) || isKana(c); };
    const auto [from, to] = wordRange(hit, result);
    const QList<QStringView> mine = TextCuts::characters(hit.text);
    const qsizetype pointer = characterIndex(mine, hit.index);
    const qsizetype first = characterIndex(mine, from);
    const qsizetype last = characterIndex(mine, to - 1);
    for (qsizetype k = 0; k < ranked.size(); ++k) {
        const Reading &other = ranked[k];
        if (k == at || (other.pass == ranked[at].pass && other.hit.language == hit.language))
            continue;
        const bool bothChinese = other.pass == u"zh" && ranked[at].pass == u"zh";
        const bool claims = claimsOver(ranked, k, at);
        if (!bothChinese && !claims)
            continue;
        // The two readings are laid side by side at the pointer: a character
        // one model dropped farther along shifts nothing here.
        const QList<QStringView> theirs = TextCuts::characters(other.hit.text);
        const qsizetype theirsAt = characterIndex(theirs, other.hit.index);
        for (qsizetype i = first; i <= last && i < mine.size(); ++i) {
            const qsizetype j = theirsAt + (i - pointer);
            if (j < 0 || j >= theirs.size() || !cjk(mine[i]) || !cjk(theirs[j]))
                continue;
            if (simplified(mine[i]) == simplified(theirs[j]))
                continue;
            if (bothChinese) {
                const bool mineOwn = ownForm(mine[i], hit.language);
                const bool theirsOwn = ownForm(theirs[j], other.hit.language);
                if (mineOwn != theirsOwn) {
                    if (theirsOwn)
                        return true;
                    continue;
                }
            }
            if (claims)
                return true;
        }
    }
    return false;
}

bool OcrPasses::claimsOver(const QList<Reading> &ranked, qsizetype k, qsizetype at)
{
    if (ranked[k].pass == u"zh" && ranked[at].pass == u"zh")
        return k < at;
    // Between passes, as when they are weighed, the one clearly surer of its
    // line has the better claim; else the one ranked first. Untold
    // confidences make no claim: each pass keeps its own reading.
    const double theirs = ranked[k].hit.confidence;
    const double mine = ranked[at].hit.confidence;
    if (theirs < 0 || mine < 0)
        return false;
    return theirs > mine + kClearlySurer || (k < at && theirs + kClearlySurer >= mine);
}

QList<OcrPasses::Reading> OcrPasses::rankedReadings(const QHash<QString, QList<OcrHitTest::Hit>> &hits, bool chinese,
                                                    bool japanese, const QString &userScript, const CEDict &dict)
{
    QList<std::pair<int, Reading>> scored;
    for (const auto &[pass, taken] : {std::pair(QStringLiteral("zh"), chinese), std::pair(QStringLiteral("ja"), japanese)})
        if (taken)
            for (const OcrHitTest::Hit &h : hits.value(pass))
                scored.append({chineseScore(h, dict), Reading{pass, h}});
    std::stable_sort(scored.begin(), scored.end(), [&](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first > b.first;
        if (a.second.pass != b.second.pass)
            return a.second.pass == u"zh";
        return !userScript.isEmpty() && a.second.hit.language == userScript && b.second.hit.language != userScript;
    });
    QList<Reading> ranked;
    for (const auto &[score, r] : std::as_const(scored))
        ranked << r;
    return ranked;
}

int OcrPasses::chineseScore(const OcrHitTest::Hit &hit, const CEDict &dict)
{
    const bool simplified = hit.language == u"zh-Hans";
    const bool traditional = hit.language == u"zh-Hant";
    const auto inScript = [&](const QString &word) {
        const EntryList entries = dict.lookup(word);
        return std::any_of(entries.cbegin(), entries.cend(), [&](const Entry &e) {
            return (!simplified && !traditional) || (simplified ? e.simp : e.trad) == word;
        });
    };
    int score = 0;
    for (const QString &word : dict.segment(hit.text)) {
        const QList<QStringView> chars = TextCuts::characters(word);
        if (chars.isEmpty() || !std::all_of(chars.cbegin(), chars.cend(), [](QStringView c) { return CEDict::isHan(c); }))
            continue;
        const bool known = inScript(word);
        if (chars.size() >= 2)
            score += known ? 2 * int(chars.size()) : -int(chars.size());
        else
            score += known ? 1 : -2;
    }
    return score;
}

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

bool OcrPasses::isDictionaryWord(const HoverResult &result)
{
    if (result.isChinese())
        return !result.entries.isEmpty();
    return (result.html && !result.html->isEmpty()) || (result.def && !result.def->senses.isEmpty());
}

bool OcrPasses::kanaNear(const OcrHitTest::Hit &hit)
{
    const QList<QStringView> chars = TextCuts::characters(hit.text);
    const qsizetype at = characterIndex(chars, hit.index);
    for (qsizetype i = std::max<qsizetype>(0, at - kKanaReach); i <= at + kKanaReach && i < chars.size(); ++i)
        if (isKana(chars[i]))
            return true;
    return false;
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
    QStringList latin;
    if (snapshot.fr)
        latin << QStringLiteral("fr");
    if (snapshot.en)
        latin << QStringLiteral("en");
    if (snapshot.pl)
        latin << QStringLiteral("pl");
    // The capture read, kept even when a clear kept the cache from storing
    // its lines.
    Seen seen;
    Reads reads = startReads(passes, point, scale, latin, &seen);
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
            std::optional<HoverResult> result = HoverLookup::result(hit.text, hit.index, dict, snapshot);
            if (!result || !isDictionaryWord(*result) || !confidentWord(hit, *result) || !inScriptRead(hit, *result)
                || (r < ranks.size() && contradicted(*result, ranked, ranks[r], dict)))
                continue;
            const bool surer = chosen && hit.confidence >= 0 && chosen->confidence >= 0 &&
                               hit.confidence > chosen->confidence + kClearlySurer;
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
