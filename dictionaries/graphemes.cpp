#include "graphemes.h"

#include <QTextBoundaryFinder>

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

QList<qsizetype> finderBoundaries(QStringView text)
{
    QList<qsizetype> out{0};
    if (text.isEmpty())
        return out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(0);
    for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary())
        out.append(p);
    if (out.last() != text.size())
        out.append(text.size());
    return out;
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
        if (!isStandalone(scalarAt(text, i, &len)))
            return finderBoundaries(text);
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
    bool plain = true;
    while (i < text.size()) {
        int len = 0;
        if (!isStandalone(scalarAt(text, i, &len))) {
            plain = false;
            break;
        }
        if (out.size() == max + 1)
            break; // the code point after the last character taken cannot join it
        i += len;
        out.append(i);
    }
    if (plain)
        return out;
    // General case: the boundary finder over a window that grows until it
    // holds max characters ending before the window's edge.
    for (qsizetype window = qMax<qsizetype>(64, qsizetype(max) * 8);; window *= 2) {
        const bool whole = window >= text.size();
        const QList<qsizetype> all = finderBoundaries(text.first(whole ? text.size() : window));
        // Characters touching a cut edge may be incomplete: they do not count.
        const qsizetype usable = whole ? all.size() : all.size() - 1;
        if (whole || usable >= max + 1) {
            return all.first(qMin<qsizetype>(usable, max + 1));
        }
    }
}

int Graphemes::count(QStringView text)
{
    return int(boundaries(text).size() - 1);
}

bool Graphemes::isSingle(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QList<qsizetype> b = leading(text, 2);
    return b.size() == 2 && b.last() == text.size();
}
