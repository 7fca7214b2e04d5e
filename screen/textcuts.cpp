#include "textcuts.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

namespace {

// One character iterator per thread: creating one costs far more than a cut.
icu::BreakIterator *iteratorFor(QStringView text, UText *ut)
{
    thread_local std::unique_ptr<icu::BreakIterator> it = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> bi(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(bi) : nullptr;
    }();
    if (!it)
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    utext_openUChars(ut, reinterpret_cast<const UChar *>(text.utf16()), text.size(), &status);
    if (U_FAILURE(status))
        return nullptr;
    it->setText(ut, status);
    return U_SUCCESS(status) ? it.get() : nullptr;
}

// Units that form a character of their own whatever surrounds them (most
// Latin, CJK ideographs, kana, CJK punctuation). A text made only of these is
// cut per unit without the boundary finder, which keeps dictionary work cheap.
bool standalone(char16_t u)
{
    return (u < 0x300 && u != u'\r') || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x3029)
           || (u >= 0x3030 && u <= 0x3098) || (u >= 0x309B && u <= 0x30FF) || (u >= 0xFF01 && u <= 0xFF9D);
}

bool allStandalone(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return standalone(c.unicode()); });
}

// Without ICU, at least never split a surrogate pair.
bool splitsPair(QStringView text, qsizetype offset)
{
    return offset > 0 && offset < text.size() && text[offset - 1].isHighSurrogate() && text[offset].isLowSurrogate();
}

} // namespace

qsizetype TextCuts::count(QStringView text)
{
    if (allStandalone(text))
        return text.size();
    UText ut = UTEXT_INITIALIZER;
    icu::BreakIterator *it = iteratorFor(text, &ut);
    qsizetype n = 0;
    if (it) {
        for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next())
            ++n;
    } else {
        for (qsizetype i = 0; i < text.size(); ++i)
            n += splitsPair(text, i) ? 0 : 1;
    }
    utext_close(&ut);
    return n;
}

bool TextCuts::isBoundary(QStringView text, qsizetype offset)
{
    if (offset <= 0 || offset >= text.size() || allStandalone(text))
        return true;
    UText ut = UTEXT_INITIALIZER;
    icu::BreakIterator *it = iteratorFor(text, &ut);
    const bool b = it ? it->isBoundary(int32_t(offset)) : !splitsPair(text, offset);
    utext_close(&ut);
    return b;
}

qsizetype TextCuts::floor(QStringView text, qsizetype offset)
{
    if (offset <= 0)
        return 0;
    if (offset >= text.size())
        return text.size();
    if (allStandalone(text))
        return offset;
    UText ut = UTEXT_INITIALIZER;
    icu::BreakIterator *it = iteratorFor(text, &ut);
    qsizetype out = offset;
    if (it) {
        if (!it->isBoundary(int32_t(offset))) {
            // ICU moves an offset inside a surrogate pair to the pair's start
            // first, and may so land one boundary early: walk forward again.
            int32_t p = it->preceding(int32_t(offset));
            for (int32_t n = it->following(p); n != icu::BreakIterator::DONE && n <= offset; n = it->next())
                p = n;
            out = p;
        }
    } else if (splitsPair(text, offset)) {
        out = offset - 1;
    }
    utext_close(&ut);
    return out;
}

qsizetype TextCuts::ceil(QStringView text, qsizetype offset)
{
    if (offset <= 0)
        return 0;
    if (offset >= text.size())
        return text.size();
    if (allStandalone(text))
        return offset;
    UText ut = UTEXT_INITIALIZER;
    icu::BreakIterator *it = iteratorFor(text, &ut);
    qsizetype out = offset;
    if (it) {
        if (!it->isBoundary(int32_t(offset)))
            out = it->following(int32_t(offset));
    } else if (splitsPair(text, offset)) {
        out = offset + 1;
    }
    utext_close(&ut);
    return out;
}

qsizetype TextCuts::offsetAfter(QStringView text, qsizetype n)
{
    if (n <= 0)
        return 0;
    if (allStandalone(text))
        return std::min<qsizetype>(n, text.size());
    UText ut = UTEXT_INITIALIZER;
    icu::BreakIterator *it = iteratorFor(text, &ut);
    qsizetype out = text.size();
    if (it) {
        qsizetype seen = 0;
        for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next())
            if (++seen == n) {
                out = p;
                break;
            }
    } else {
        qsizetype seen = 0;
        for (qsizetype i = 1; i <= text.size(); ++i)
            if (!splitsPair(text, i) && ++seen == n) {
                out = i;
                break;
            }
    }
    utext_close(&ut);
    return out;
}

char32_t TextCuts::scalarAt(QStringView text, qsizetype offset)
{
    if (offset < 0 || offset >= text.size())
        return 0;
    const QChar c = text[offset];
    if (c.isHighSurrogate() && offset + 1 < text.size() && text[offset + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[offset + 1]);
    return c.unicode();
}

QStringView TextCuts::characterAt(QStringView text, qsizetype offset)
{
    if (offset < 0 || offset >= text.size())
        return {};
    if (allStandalone(text))
        return text.mid(offset, 1);
    UText ut = UTEXT_INITIALIZER;
    icu::BreakIterator *it = iteratorFor(text, &ut);
    qsizetype end = offset + 1;
    if (it) {
        const int32_t next = it->following(int32_t(offset));
        end = next == icu::BreakIterator::DONE ? text.size() : next;
    } else if (splitsPair(text, offset + 1)) {
        end = offset + 2;
    }
    utext_close(&ut);
    return text.mid(offset, end - offset);
}

QList<QStringView> TextCuts::characters(QStringView text)
{
    QList<QStringView> out;
    if (allStandalone(text)) {
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i)
            out.append(text.mid(i, 1));
        return out;
    }
    UText ut = UTEXT_INITIALIZER;
    icu::BreakIterator *it = iteratorFor(text, &ut);
    if (it) {
        int32_t from = 0;
        for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next()) {
            out.append(text.mid(from, p - from));
            from = p;
        }
    } else {
        qsizetype from = 0;
        for (qsizetype i = 1; i <= text.size(); ++i)
            if (!splitsPair(text, i)) {
                out.append(text.mid(from, i - from));
                from = i;
            }
    }
    utext_close(&ut);
    return out;
}
