#pragma once

#include <QString>

// Script transforms of whole texts: any script to Latin letters, and Latin
// letters (romaji) to hiragana. A transform that cannot be made returns the
// text unchanged.
class Transliteration
{
public:
    static QString toLatin(const QString &text);
    // Hiragana and katakana only, to Latin letters (cheaper than toLatin).
    static QString kanaToLatin(const QString &text);
    static QString latinToHiragana(const QString &text);
};
