#include "ocrpasses.h"

#include "cedict.h"
#include "characteralignment.h"
#include "charscripts.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "readingchoice.h"
#include "textcuts.h"

#include <algorithm>

// How the passes' readings of a line are weighed: whether a word read is
// sure, in its model's script, contradicted by another reading, and which
// reading has the better claim to the line.

namespace {

// The UTF-16 range of the result's word in the hit's line; the character
// under the pointer for a word the line does not hold as such (a dictionary
// form).
std::pair<qsizetype, qsizetype> wordRange(const OcrHitTest::Hit &hit, const HoverResult &result)
{
    const auto span = result.isChinese() ? OcrPasses::wordSpan(hit, result.text) : std::nullopt;
    return span ? *span
                : std::pair(hit.index, hit.index + TextCuts::characterAt(hit.text, hit.index).size());
}


} // namespace

QRectF OcrPasses::wordPlace(const OcrHitTest::Hit &hit, const HoverResult &result)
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
        // Han characters are Japanese where kana stand in their sentence or
        // beside them, as a text's are judged: a Japanese reading elsewhere
        // on the line, however sure, says nothing of a Chinese sentence.
        if (ranked[at].pass == u"zh" && other.pass == u"ja"
            && !kanaAround(other.hit.text, other.hit.index, kKanaReach,
                           HoverLookup::sentenceRange(other.hit.text, other.hit.index)))
            continue;
        // The two readings are matched character to character: a character
        // one model dropped or added (他 read 他和) shifts nothing after it.
        const QList<QStringView> theirs = TextCuts::characters(other.hit.text);
        const QList<qsizetype> partner = CharacterAlignment::of(mine, theirs, [&](QStringView a, QStringView b) {
                                             return simplified(a) == simplified(b);
                                         }).partner;
        for (qsizetype i = first; i <= last && i < mine.size(); ++i) {
            const qsizetype j = partner[i];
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
            // Beside kana, a character a Chinese model is unsure of tells
            // nothing against the Japanese reading: it reads a glyph only
            // Japanese writes (駅 before まで) as one of its own, unsurely.
            // A look-alike without kana is still contradicted.
            const QList<double> &sure = other.hit.charConfidences;
            const bool unsureBesideKana = other.pass == u"zh" && ranked[at].pass == u"ja" && kanaNear(hit)
                                          && sure.size() == theirs.size() && sure[j] >= 0
                                          && sure[j] < kSureCharacter;
            if (claims && !unsureBesideKana)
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
                scored.append(
                    {ReadingChoice::chineseScore({h.text, h.confidence, h.language}, dict), Reading{pass, h}});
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

bool OcrPasses::isDictionaryWord(const HoverResult &result)
{
    if (result.isChinese())
        return !result.entries.isEmpty();
    return (result.html && !result.html->isEmpty()) || (result.def && !result.def->senses.isEmpty());
}

bool OcrPasses::isKnownWord(const HoverResult &result)
{
    if (isDictionaryWord(result))
        return true;
    if (result.isChinese())
        return false;
    const auto services = HoverServices::get();
    std::function<bool(const QString &)> has;
    if (result.lang == u"en")
        has = services->englishLexiconHas;
    else if (result.lang == u"fr")
        has = services->frenchLexiconHas;
    else if (result.lang == u"pl")
        has = services->polishLexiconHas;
    const QString &word = result.written.isEmpty() ? result.text : result.written;
    return has && !word.isEmpty() && has(word);
}

bool OcrPasses::kanaNear(const OcrHitTest::Hit &hit)
{
    return kanaAround(hit.text, hit.index, kKanaReach);
}

double OcrPasses::nearConfidence(const OcrHitTest::Hit &hit)
{
    const QList<QStringView> chars = TextCuts::characters(hit.text);
    if (hit.charConfidences.size() != chars.size())
        return hit.confidence;
    double sum = 0;
    int told = 0;
    for (const qsizetype i : nearCharacters(chars, characterIndex(chars, hit.index), kKanaReach))
        if (hit.charConfidences[i] >= 0) {
            sum += hit.charConfidences[i];
            ++told;
        }
    return told ? sum / told : hit.confidence;
}
