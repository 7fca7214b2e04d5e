#pragma once

#include <QString>
#include <QStringView>

// Table keys compared as Unicode text, not bytes: a key and a query are
// both taken in their composed form (NFC), so a decomposed "é" or a CJK
// compatibility ideograph finds its entry. Only the key is composed, never
// a text whose offsets a caller keeps. Most text needs no work: only
// combining marks, compatibility ideographs and Hangul jamo can change.
namespace NfcKey {

inline bool mayChange(QStringView s)
{
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x0300)
            continue;
        if (u == 0xD87E) // U+2F800 to U+2FBFF, the supplementary compatibility ideographs
            return true;
        // Ideographs, Hangul syllables and the other halves of surrogate
        // pairs stay as they are: the common case costs two comparisons.
        if (u >= 0x3400 && u < 0xF900)
            continue;
        if (u < 0x0370 || (u >= 0x1100 && u < 0x1200) || (u >= 0xF900 && u < 0xFB00))
            return true;
        // Punctuation, symbols, kana and full-width forms: only their few
        // combining marks count.
        if (u >= 0x2000 && u < 0x3400) {
            if ((u >= 0x20D0 && u < 0x2100) || (u >= 0x302A && u < 0x3030) || u == 0x3099 || u == 0x309A)
                return true;
            continue;
        }
        if (u >= 0xFB00) {
            if (u == 0xFB1E || (u >= 0xFE20 && u < 0xFE30))
                return true;
            continue;
        }
        const QChar::Category cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining)
            return true;
    }
    return false;
}

inline QString of(QStringView s)
{
    return mayChange(s) ? s.toString().normalized(QString::NormalizationForm_C) : s.toString();
}

} // namespace NfcKey
