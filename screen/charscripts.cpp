#include "charscripts.h"

#include "textcuts.h"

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
