/*
 * Tells scripts apart by code point range and looks for kana near a position in a text. kanaAround
 * converts a UTF-16 offset to a character index, gathers the neighbours in the same clause and
 * tests each one.
 */
#include "charscripts.h"

#include "textcuts.h"

#include <algorithm>

bool isKanaScalar(char32_t s)
{
    // Hiragana and katakana, katakana phonetic extensions, half-width
    // katakana (the half-width voicing marks from U+FF9E on are not kana).
    return (s >= 0x3040 && s <= 0x30FF) || (s >= 0x31F0 && s <= 0x31FF) || (s >= 0xFF66 && s <= 0xFF9D);
}

bool isKana(QStringView character)
{
    return !character.isEmpty() && isKanaScalar(TextCuts::scalarAt(character, 0));
}

bool isCyrillic(QStringView character)
{
    const char32_t s = TextCuts::scalarAt(character, 0);
    return !character.isEmpty() && s >= 0x0400 && s <= 0x04FF;
}

bool isThai(QStringView character)
{
    const char32_t s = TextCuts::scalarAt(character, 0);
    return !character.isEmpty() && s >= 0x0E00 && s <= 0x0E7F;
}

// Characters can span several UTF-16 units: with sizes 1, 2, 1, offset 2 falls inside index 1. An
// offset at or past the end gives chars.size(), for which nearCharacters returns an empty list.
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

QList<qsizetype> nearCharacters(const QList<QStringView> &chars, qsizetype at, qsizetype reach)
{
    // The blank test comes first because front() needs a non-empty view.
    const auto inClause = [&](qsizetype i) {
        return !chars[i].trimmed().isEmpty() && !chars[i].front().isPunct();
    };
    QList<qsizetype> near;
    if (at < 0 || at >= chars.size())
        return near;
    // The character at `at` is kept even if it is punctuation; each direction then stops at the
    // first space or punctuation mark, or after `reach` characters.
    near << at;
    for (qsizetype i = at - 1; i >= 0 && at - i <= reach && inClause(i); --i)
        near << i;
    for (qsizetype i = at + 1; i < chars.size() && i - at <= reach && inClause(i); ++i)
        near << i;
    return near;
}

bool kanaAround(QStringView text, qsizetype index, qsizetype reach, QStringView sentence)
{
    // Kana anywhere in the sentence settles it, whatever the distance; the neighbourhood in `text`
    // counts only when the sentence has none.
    const QList<QStringView> inSentence = TextCuts::characters(sentence);
    if (std::any_of(inSentence.cbegin(), inSentence.cend(), [](QStringView c) { return isKana(c); }))
        return true;
    const QList<QStringView> chars = TextCuts::characters(text);
    const QList<qsizetype> near = nearCharacters(chars, characterIndex(chars, index), reach);
    return std::any_of(near.cbegin(), near.cend(), [&](qsizetype i) { return isKana(chars[i]); });
}
