/*
 * Finds what one translation has that another lacks, and where a word stands in a sentence.
 * wordBounds compares the two texts grapheme by grapheme and returns text; rangeOfWord returns
 * UTF-16 offsets, choosing a plain search or an ICU pattern by the word's first character alone.
 * Only the pattern path needs escapeForRegex and toIcu. Nothing is kept between calls.
 */
#include "wordranges.h"

#include "cedict.h"
#include "charscripts.h"
#include "graphemes.h"
#include "textedges.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

namespace WordRanges {

namespace {

// Kana, common Han and Hangul syllables lie above U+3000 and do not count, so wordBounds does not
// widen across them; apostrophes count, which keeps "don't" in one piece.
bool isWordCharacter(const QString &character)
{
    const char32_t first = Graphemes::firstScalar(character);
    if (first >= 0x3000)
        return false;
    if (first == U'\'' || first == U'\u2019')
        return true;
    const QChar c = character.isEmpty() ? QChar() : character[0];
    return QChar::isLetterOrNumber(first) || c.isLetterOrNumber();
}

icu::UnicodeString toIcu(const QString &s)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
}

} // namespace

std::optional<QString> wordBounds(const QString &full, const QString &masked)
{
    const QStringList f = Graphemes::characters(full);
    const QStringList m = Graphemes::characters(masked);
    const qsizetype nf = f.size();
    const qsizetype nm = m.size();
    qsizetype p = 0;
    while (p < nf && p < nm && f[p] == m[p])
        ++p;
    qsizetype s = 0;
    while (s < nf - p && s < nm - p && f[nf - 1 - s] == m[nm - 1 - s])
        ++s;
    qsizetype start = p;
    qsizetype end = nf - s;
    if (start >= end)
        return std::nullopt;
    // The bare difference can be part of a word: "the red cat" against "the rod cat" differs in
    // "e" alone, and the two loops take in "r" and "d" to give "red".
    while (start > 0 && isWordCharacter(f[start - 1]) && isWordCharacter(f[start]))
        --start;
    for (qsizetype moves = 0; moves < s && end < nf && isWordCharacter(f[end]) && isWordCharacter(f[end - 1]);
         ++moves)
        ++end;
    const QString out = TextEdges::trimPunctuation(f.mid(start, end - start).join(QString()));
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

QString escapeForRegex(const QString &text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        // A backslash before a letter could form an operator such as \b, and one between surrogate
        // halves would split the character.
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c.isSurrogate() || c.isMark()))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

std::optional<Range> rangeOfWord(const QString &word, const QString &sentence)
{
    if (word.isEmpty())
        return std::nullopt;
    const QString first = Graphemes::firstCharacters(word, 1);
    if (CEDict::isHan(QStringView(first)) || isKana(first) || isThai(first)) {
        const qsizetype at = sentence.indexOf(word);
        if (at < 0)
            return std::nullopt;
        return Range{at, word.size()};
    }
    // Only letters bar a match: "cat" is not found in "cats" but is in "cat2".
    const QString pattern = QStringLiteral("(?<![\\p{L}])") + escapeForRegex(word) + QStringLiteral("(?![\\p{L}])");
    UErrorCode status = U_ZERO_ERROR;
    UParseError parse{};
    std::unique_ptr<icu::RegexPattern> re(
        icu::RegexPattern::compile(toIcu(pattern), UREGEX_CASE_INSENSITIVE, parse, status));
    if (U_FAILURE(status) || !re)
        return std::nullopt;
    // The matcher refers to this string without copying it, so the string must outlive it.
    const icu::UnicodeString input = toIcu(sentence);
    std::unique_ptr<icu::RegexMatcher> matcher(re->matcher(input, status));
    if (U_FAILURE(status) || !matcher || !matcher->find(status) || U_FAILURE(status))
        return std::nullopt;
    const int32_t start = matcher->start(status);
    const int32_t end = matcher->end(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return Range{start, end - start};
}

} // namespace WordRanges
