/*
 * Splits Japanese text with MeCab and writes each token's reading in Latin letters through ICU.
 * latinWords() prefers the dictionary's reading and falls back on the token's own characters;
 * words() returns the tokens as written. Both give one entry per token, so their lists match index
 * by index for the same text.
 */
#include "mecabtranscriber.h"

#include "mecabmodel.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

QString toLatin(const QString &kana)
{
    // Built once per thread, at its first use. If creation fails the pointer stays null, and that
    // thread gets empty strings from here on.
    thread_local std::unique_ptr<icu::Transliterator> t = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> tr(
            icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8("Any-Latin"), UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(tr) : nullptr;
    }();
    if (!t)
        return QString();
    icu::UnicodeString u(reinterpret_cast<const UChar *>(kana.utf16()), int32_t(kana.size()));
    t->transliterate(u);
    return QString(reinterpret_cast<const QChar *>(u.getBuffer()), u.length());
}

// The ranges are hiragana with katakana, the small katakana extensions and half-width katakana. An
// empty string is not kana.
bool isKanaOnly(const QString &s)
{
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= 0x3040 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0xFF66 && u <= 0xFF9D)))
            return false;
    }
    return !s.isEmpty();
}

bool hasHan(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        // Rarer characters take two UTF-16 units: D842 DFB7 becomes 20BB7, in the last range
        // below. Taken singly, neither half would match.
        if (s[i].isHighSurrogate() && i + 1 < s.size())
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
        if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FA1F))
            return true;
    }
    return false;
}

} // namespace

std::optional<QStringList> MecabTranscriber::latinWords(const QString &text) const
{
    const auto tokens = MecabModel::parse(text);
    if (!tokens)
        return std::nullopt;
    QStringList out;
    for (const MecabModel::Token &t : *tokens) {
        // IPA dictionary fields: class, three subclasses, conjugation type and
        // form, base form, reading, pronunciation. Unknown words stop early.
        const QString reading = t.features.size() > 7 ? t.features[7] : QString();
        // Kana spell their own sound, and text without Han characters, such as "2024", passes
        // unchanged. What is left gets an empty entry, which keeps the later words in place.
        if (!reading.isEmpty() && reading != u"*")
            out << toLatin(reading);
        else if (isKanaOnly(t.surface))
            out << toLatin(t.surface);
        else if (!hasHan(t.surface))
            out << t.surface;
        else
            out << QString();
    }
    return out;
}

std::optional<QStringList> MecabTranscriber::words(const QString &text) const
{
    const auto tokens = MecabModel::parse(text);
    if (!tokens)
        return std::nullopt;
    QStringList out;
    for (const MecabModel::Token &t : *tokens)
        out << t.surface;
    return out;
}
