// Sentences, word tokens, readings and the small Japanese text pieces.
#include "hoverlookup.h"

#include "cedict.h"
#include "charscripts.h"
#include "textcuts.h"
#include "hoverservices.h"
#include "transliteration.h"
#include "trim.h"

#include <QHash>
#include <QRegularExpression>

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

namespace {

// A line break ends a sentence as a full stop does, so text laid out in lines is read line by
// line.
bool isSentenceEnder(QChar c)
{
    static const QString enders = QStringLiteral(".!?。！？\n…");
    // Surrogate halves never compare equal to these, so a pair never ends a sentence.
    return enders.contains(c);
}

// Blanks as the word trimming means them: spaces and tabs, not line breaks.
bool isBlankOrPunct(QChar c)
{
    return c.isPunct() || c.category() == QChar::Separator_Space || c == u'\t';
}

// Gives the calling thread's own iterator for a locale, still owned by the map here. An iterator
// carries its text and position, so two threads could not share one.
icu::BreakIterator *wordIterator(const QString &locale)
{
    thread_local QHash<QString, std::shared_ptr<icu::BreakIterator>> byLocale;
    auto it = byLocale.constFind(locale);
    if (it != byLocale.cend())
        return it->get();
    UErrorCode status = U_ZERO_ERROR;
    std::shared_ptr<icu::BreakIterator> bi(
        icu::BreakIterator::createWordInstance(icu::Locale(locale.toUtf8().constData()), status));
    if (U_FAILURE(status))
        bi.reset();
    // A failed creation is stored as null too, so it is not tried again on this thread; wordToken
    // then yields no token.
    byLocale.insert(locale, bi);
    return bi.get();
}

// True for empty text, which has no character to fail the test.
bool allKana(const QString &text)
{
    for (QStringView c : TextCuts::characters(text))
        if (!isKana(c))
            return false;
    return true;
}

} // namespace

// Widens from `index` to just after the ender before it and through the next one. In "Oui. Il
// part." index 6 gives start 4 and end 13, trimmed to "Il part."; an index on an ender belongs to
// the sentence it closes.
QString HoverLookup::sentenceRange(const QString &text, qsizetype index)
{
    const qsizetype len = text.size();
    if (len == 0)
        return text;
    // An index outside the text counts as its nearest end; the bounds hold only because empty text
    // has already returned.
    const qsizetype p = std::clamp<qsizetype>(index, 0, len - 1);
    qsizetype s = p;
    while (s > 0 && !isSentenceEnder(text[s - 1]))
        --s;
    qsizetype e = p;
    while (e < len) {
        const QChar u = text[e++];
        if (isSentenceEnder(u))
            break;
    }
    // An ender followed by a combining mark: the mark stays with the ender.
    s = TextCuts::ceil(text, s);
    e = TextCuts::ceil(text, e);
    const QString sentence = text.mid(s, std::max<qsizetype>(0, e - s)).trimmed();
    // A blank stretch, such as the second of two line breaks, falls back to the whole text.
    return sentence.isEmpty() ? text : sentence;
}

// With no index to go by, takes the occurrence of the word nearest the middle of the text, or the
// middle itself when there is none.
QString HoverLookup::context(const QString &word, const QString &text)
{
    const qsizetype len = text.size();
    if (len == 0)
        return QString();
    const qsizetype mid = len / 2;
    qsizetype pos = text.indexOf(word, 0, Qt::CaseInsensitive);
    if (pos < 0) {
        pos = mid;
    } else {
        // Stepping by at least one keeps an empty word, which matches everywhere, from looping for
        // ever.
        qsizetype from = pos + std::max<qsizetype>(word.size(), 1);
        while (from < len) {
            const qsizetype at = text.indexOf(word, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            // With a middle of 10, an occurrence at 12 replaces one at 2; at equal distance the
            // earlier one stays.
            if (std::abs(at - mid) < std::abs(pos - mid))
                pos = at;
            from = at + std::max<qsizetype>(word.size(), 1);
        }
    }
    QString sentence = sentenceRange(text, pos);
    if (TextCuts::count(sentence) >= kLongSentence) {
        const qsizetype slen = sentence.size();
        // Searched anew, since `pos` counts from the start of the text and not of the trimmed
        // sentence.
        qsizetype p = sentence.indexOf(word, 0, Qt::CaseInsensitive);
        if (p < 0)
            p = slen / 2;
        // Cut on character boundaries: an emoji or a rare character at the
        // cut stays whole (the kept side grows by its other half).
        const qsizetype start = TextCuts::floor(sentence, std::max<qsizetype>(0, p - kContextBefore));
        const qsizetype end = TextCuts::ceil(sentence, std::min(p + kContextFromWord, slen));
        QString cut = sentence.mid(start, end - start);
        if (start > 0)
            cut.prepend(QChar(0x2026));
        if (end < slen)
            cut.append(QChar(0x2026));
        sentence = cut;
    }
    // Line breaks can remain inside when sentenceRange fell back to the whole text.
    sentence.replace(u'\n', u' ');
    return sentence;
}

// About ten UTF-16 units from three before the index: index 7 of 20 gives units 4 to 13, moved to
// character boundaries where needed.
QString HoverLookup::excerpt(const QString &text, qsizetype index)
{
    const qsizetype len = text.size();
    const qsizetype start = TextCuts::floor(text, std::max<qsizetype>(0, index - 3));
    if (std::min<qsizetype>(10, len - start) <= 0)
        return QString();
    const qsizetype limit = std::min<qsizetype>(start + 10, len);
    qsizetype end = TextCuts::floor(text, limit);
    if (end <= start) {
        // One character longer than the excerpt: cut it between scalars.
        end = limit;
        if (end < len && text[end].isLowSurrogate() && text[end - 1].isHighSurrogate())
            --end;
    }
    QString out = text.mid(start, end - start);
    out.replace(u'\n', u' ');
    return out;
}

// Finds the word boundary after the index, then the one before that: in "le chat", index 4 gives
// 7, then 3, hence "chat".
std::optional<QString> HoverLookup::wordToken(const QString &text, qsizetype index, const QString &locale)
{
    if (index < 0 || index >= text.size())
        return std::nullopt;
    icu::BreakIterator *bi = wordIterator(locale);
    if (!bi)
        return std::nullopt;
    UText ut = UTEXT_INITIALIZER;
    UErrorCode status = U_ZERO_ERROR;
    // The UText reads the caller's buffer in place, and its offsets are UTF-16 units like
    // QString's, so they need no conversion.
    utext_openUChars(&ut, reinterpret_cast<const UChar *>(text.utf16()), text.size(), &status);
    bi->setText(&ut, status);
    std::optional<QString> out;
    if (U_SUCCESS(status)) {
        const int32_t end = bi->following(int32_t(index));
        const int32_t start = bi->preceding(end == icu::BreakIterator::DONE ? int32_t(text.size()) : end);
        const qsizetype from = start == icu::BreakIterator::DONE ? 0 : start;
        const qsizetype to = end == icu::BreakIterator::DONE ? text.size() : end;
        const QStringView token = QStringView(text).mid(from, to - from);
        // Blanks and line breaks form no token.
        const bool blank = std::all_of(token.begin(), token.end(), [](QChar c) { return c.isSpace(); });
        if (!token.isEmpty() && !blank)
            out = Trim::by(token, isBlankOrPunct).toString();
    }
    // The iterator stays cached after this call and would otherwise keep pointing into a string
    // that may be gone.
    bi->setText(icu::UnicodeString()); // let go of the caller's text
    utext_close(&ut);
    return out;
}

// The pair is kana, then Latin letters; the kana is empty when there is none to add to the text.
std::optional<std::pair<QString, QString>> HoverLookup::readings(const QString &text, const QString &lang)
{
    if (lang == u"ru") {
        const QString latin = Transliteration::toLatin(text);
        if (latin == text)
            return std::nullopt;
        return std::make_pair(QString(), latin);
    }
    if (lang == u"ja") {
        const auto services = HoverServices::get();
        if (!services->transcriber)
            return std::nullopt;
        const std::optional<QStringList> words = services->transcriber->latinWords(text);
        if (!words)
            return std::nullopt;
        const QString latin = words->join(QString());
        if (latin.isEmpty())
            return std::nullopt;
        // Text already in kana is kept as it is, so the test below leaves the kana out; other text
        // gets its kana by way of the Latin reading.
        const QString kana = allKana(text) ? text : Transliteration::latinToHiragana(latin);
        if (kana == text)
            return std::make_pair(QString(), latin);
        return std::make_pair(kana, latin);
    }
    return std::nullopt;
}

// One gloss without "of" and a word makes it false. An empty list gives true, so callers check for
// that first, as polishResult does.
bool HoverLookup::allFormOfGlosses(const QStringList &glosses)
{
    static const QRegularExpression formOf(QStringLiteral("\\bof\\s+\\p{L}+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &g : glosses)
        if (!formOf.match(g).hasMatch())
            return false;
    return true;
}

// "時々" becomes "時時". `last` is not moved by a mark, so a run of marks repeats the same character,
// and a mark with nothing before it stays.
QString HoverLookup::expandIterationMark(const QString &text)
{
    static const QString mark = QStringLiteral("々");
    QString out;
    out.reserve(text.size());
    QStringView last;
    for (QStringView c : TextCuts::characters(text)) {
        if (c == mark) {
            out += last.isEmpty() ? c : last;
        } else {
            out += c;
            last = c;
        }
    }
    return out;
}

// Kana is converted directly and needs no transcriber; other text without one, or that it cannot
// read, gives an empty string.
QString HoverLookup::romanize(const QString &text)
{
    if (allKana(text))
        return Transliteration::kanaToLatin(text);
    const auto services = HoverServices::get();
    if (!services->transcriber)
        return QString();
    const std::optional<QStringList> words = services->transcriber->latinWords(text);
    return words ? words->join(QString()) : QString();
}
