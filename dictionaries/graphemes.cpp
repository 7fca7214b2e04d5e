#include "graphemes.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

namespace {

// Code point at i (a lone surrogate stands for itself) and its length.
inline char32_t scalarAt(QStringView t, qsizetype i, int *len)
{
    const char16_t c = t[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < t.size() && QChar::isLowSurrogate(t[i + 1].unicode())) {
        *len = 2;
        return QChar::surrogateToUcs4(c, t[i + 1].unicode());
    }
    *len = 1;
    return c;
}

bool allStandalone(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        int len = 0;
        if (!Graphemes::isStandalone(scalarAt(text, i, &len)))
            return false;
        i += len;
    }
    return true;
}

// Between the two halves of a surrogate pair: never a boundary.
bool splitsPair(QStringView text, qsizetype offset)
{
    return offset > 0 && offset < text.size() && text[offset - 1].isHighSurrogate() && text[offset].isLowSurrogate();
}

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

// The thread's character iterator set on one text for the life of this
// object. Null when ICU has none: callers then at least never split a
// surrogate pair.
class CharacterBreaks
{
public:
    explicit CharacterBreaks(QStringView text) : m_it(iteratorFor(text, &m_ut)) {}
    ~CharacterBreaks() { utext_close(&m_ut); }
    CharacterBreaks(const CharacterBreaks &) = delete;
    CharacterBreaks &operator=(const CharacterBreaks &) = delete;

    icu::BreakIterator *get() const { return m_it; }

private:
    UText m_ut = UTEXT_INITIALIZER;
    icu::BreakIterator *m_it;
};

// Hands every boundary after 0, in order, to `take` until it returns false.
template <typename Take>
void forEachBoundary(QStringView text, Take take)
{
    const CharacterBreaks breaks(text);
    if (icu::BreakIterator *it = breaks.get()) {
        for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next())
            if (!take(qsizetype(p)))
                return;
    } else {
        for (qsizetype i = 1; i <= text.size(); ++i)
            if (!splitsPair(text, i) && !take(i))
                return;
    }
}

enum class Side { Before, After };

// The boundary at `offset` or the nearest one on the given side of it,
// clamped into the text.
qsizetype snapped(QStringView text, qsizetype offset, Side side)
{
    if (offset <= 0)
        return 0;
    if (offset >= text.size())
        return text.size();
    const qsizetype pairHalf = side == Side::Before ? -1 : 1;
    if (allStandalone(text))
        return splitsPair(text, offset) ? offset + pairHalf : offset;
    const CharacterBreaks breaks(text);
    icu::BreakIterator *it = breaks.get();
    if (!it)
        return splitsPair(text, offset) ? offset + pairHalf : offset;
    if (it->isBoundary(int32_t(offset)))
        return offset;
    if (side == Side::After)
        return it->following(int32_t(offset));
    // ICU moves an offset inside a surrogate pair to the pair's start first,
    // and may so land one boundary early: walk forward again.
    int32_t p = it->preceding(int32_t(offset));
    for (int32_t n = it->following(p); n != icu::BreakIterator::DONE && n <= offset; n = it->next())
        p = n;
    return p;
}

} // namespace

bool Graphemes::isStandalone(char32_t c)
{
    if (c < 0x300)
        return c != '\r';
    return (c >= 0x2010 && c <= 0x2027) || (c >= 0x2030 && c <= 0x205E) || (c >= 0x3000 && c <= 0x3029)
        || (c >= 0x3030 && c <= 0x3098) || (c >= 0x309B && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF)
        || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF9D)
        || (c >= 0x20000 && c <= 0x3FFFD);
}

char32_t Graphemes::firstScalar(QStringView text)
{
    if (text.isEmpty())
        return 0xFFFFFFFF;
    int len = 0;
    return scalarAt(text, 0, &len);
}

QList<qsizetype> Graphemes::boundaries(QStringView text)
{
    QList<qsizetype> out;
    out.reserve(text.size() + 1);
    out.append(0);
    for (qsizetype i = 0; i < text.size();) {
        int len = 0;
        if (!isStandalone(scalarAt(text, i, &len))) {
            out.resize(1);
            forEachBoundary(text, [&](qsizetype p) {
                out.append(p);
                return true;
            });
            return out;
        }
        i += len;
        out.append(i);
    }
    return out;
}

QList<qsizetype> Graphemes::leading(QStringView text, int max)
{
    QList<qsizetype> out{0};
    if (max <= 0 || text.isEmpty())
        return out;
    // Fast path: max standalone code points, and a standalone one after them
    // (or the end), so nothing can join the last character.
    qsizetype i = 0;
    while (i < text.size()) {
        int len = 0;
        if (!isStandalone(scalarAt(text, i, &len))) {
            // General case: the iterator reads only as far as the characters
            // it hands out.
            out.resize(1);
            forEachBoundary(text, [&](qsizetype p) {
                out.append(p);
                return out.size() < qsizetype(max) + 1;
            });
            return out;
        }
        if (out.size() == qsizetype(max) + 1)
            break; // the code point after the last character taken cannot join it
        i += len;
        out.append(i);
    }
    return out;
}

int Graphemes::count(QStringView text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++n) {
        int len = 0;
        if (!isStandalone(scalarAt(text, i, &len))) {
            n = 0;
            forEachBoundary(text, [&](qsizetype) {
                ++n;
                return true;
            });
            return n;
        }
        i += len;
    }
    return n;
}

bool Graphemes::isSingle(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QList<qsizetype> b = leading(text, 2);
    return b.size() == 2 && b.last() == text.size();
}

QStringList Graphemes::characters(QStringView text)
{
    const QList<qsizetype> b = boundaries(text);
    QStringList out;
    out.reserve(b.size() - 1);
    for (qsizetype i = 0; i + 1 < b.size(); ++i)
        out << text.sliced(b[i], b[i + 1] - b[i]).toString();
    return out;
}

QString Graphemes::firstCharacters(QStringView text, int n)
{
    return text.first(leading(text, n).last()).toString();
}

bool Graphemes::isBoundary(QStringView text, qsizetype offset)
{
    if (offset <= 0 || offset >= text.size())
        return true;
    if (allStandalone(text))
        return !splitsPair(text, offset);
    const CharacterBreaks breaks(text);
    icu::BreakIterator *it = breaks.get();
    return it ? it->isBoundary(int32_t(offset)) : !splitsPair(text, offset);
}

qsizetype Graphemes::floor(QStringView text, qsizetype offset)
{
    return snapped(text, offset, Side::Before);
}

qsizetype Graphemes::ceil(QStringView text, qsizetype offset)
{
    return snapped(text, offset, Side::After);
}
