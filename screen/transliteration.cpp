/*
 * Runs ICU transliterators over whole strings: each public method names a transform and passes its
 * own thread-local slot to apply(), which fills the slot on first use and reuses it for later
 * calls on that thread.
 */
#include "transliteration.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

// Transliterators are costly to build and not meant to be shared between
// threads: one of each per thread.
QString apply(const char *id, std::unique_ptr<icu::Transliterator> &slot, const QString &text)
{
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
        // An emptied slot makes this call return its text unchanged and lets the next call try
        // again.
        if (U_FAILURE(status))
            slot.reset();
    }
    if (!slot)
        return text;
    icu::UnicodeString u(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    slot->transliterate(u);
    return QString(reinterpret_cast<const QChar *>(u.getBuffer()), u.length());
}

} // namespace

QString Transliteration::toLatin(const QString &text)
{
    thread_local std::unique_ptr<icu::Transliterator> t;
    return apply("Any-Latin", t, text);
}

QString Transliteration::kanaToLatin(const QString &text)
{
    thread_local std::unique_ptr<icu::Transliterator> t;
    // The semicolon chains two ICU transforms, run from left to right.
    return apply("Hiragana-Latin;Katakana-Latin", t, text);
}

QString Transliteration::latinToHiragana(const QString &text)
{
    thread_local std::unique_ptr<icu::Transliterator> t;
    return apply("Latin-Hiragana", t, text);
}
