#pragma once

#include "graphemes.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <cstring>

// The byte-level work on the Chinese dictionary's UTF-8 text, shared by its
// builder and its tables: strict UTF-8 checks, character counts, lookup keys,
// hashes and the glosses of a "/a/b/" list.
namespace CEDictBytes {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool isValidUtf8(const char *data, qsizetype size)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    const auto *end = p + size;
    while (p < end) {
        // ASCII runs, eight bytes at a time.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        if (p[1] < lo || p[1] > hi)
            return false;
        for (int i = 2; i <= extra; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += extra + 1;
    }
    return true;
}

// Decodes one code point of valid UTF-8 at p, advancing p.
inline char32_t nextScalar(const unsigned char *&p)
{
    const unsigned char c = *p++;
    if (c < 0x80)
        return c;
    if (c < 0xE0) {
        const char32_t r = ((c & 0x1F) << 6) | (p[0] & 0x3F);
        p += 1;
        return r;
    }
    if (c < 0xF0) {
        const char32_t r = ((c & 0x0F) << 12) | ((p[0] & 0x3F) << 6) | (p[1] & 0x3F);
        p += 2;
        return r;
    }
    const char32_t r = ((c & 0x07) << 18) | ((p[0] & 0x3F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    p += 3;
    return r;
}

// Number of user-perceived characters of valid UTF-8, decoding to UTF-16
// only when some code point may join its neighbours.
inline int characterCount(const char *data, qsizetype size, char32_t *single = nullptr)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    const auto *end = p + size;
    int points = 0;
    bool plain = true;
    char32_t first = 0;
    while (p < end) {
        const char32_t c = nextScalar(p);
        if (points == 0)
            first = c;
        ++points;
        plain = plain && Graphemes::isStandalone(c);
    }
    if (single)
        *single = points == 1 ? first : 0;
    if (plain || points <= 1)
        return points;
    return Graphemes::count(QString::fromUtf8(data, size));
}

// UTF-16 -> UTF-8 for a lookup key; false for a lone surrogate, which no
// headword holds.
template<typename Buffer>
inline bool toUtf8(QStringView s, Buffer &out)
{
    out.clear();
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = s[i].unicode();
        if (c < 0x80) {
            out.append(char(c));
            continue;
        }
        if (QChar::isSurrogate(c)) {
            if (!QChar::isHighSurrogate(c) || i + 1 >= n || !s[i + 1].isLowSurrogate())
                return false;
            c = QChar::surrogateToUcs4(char16_t(c), s[i + 1].unicode());
            ++i;
        }
        if (c < 0x800) {
            out.append(char(0xC0 | (c >> 6)));
            out.append(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.append(char(0xE0 | (c >> 12)));
            out.append(char(0x80 | ((c >> 6) & 0x3F)));
            out.append(char(0x80 | (c & 0x3F)));
        } else {
            out.append(char(0xF0 | (c >> 18)));
            out.append(char(0x80 | ((c >> 12) & 0x3F)));
            out.append(char(0x80 | ((c >> 6) & 0x3F)));
            out.append(char(0x80 | (c & 0x3F)));
        }
    }
    return true;
}

inline quint32 hashBytes(const char *data, qsizetype size)
{
    quint32 h = 2166136261u;
    for (qsizetype i = 0; i < size; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 16777619u;
    }
    // Final mix so that linear probing sees well spread values.
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

inline bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

inline bool startsWith(QByteArrayView text, const char *prefix)
{
    const qsizetype n = qsizetype(std::strlen(prefix));
    return text.size() >= n && std::memcmp(text.data(), prefix, size_t(n)) == 0;
}

inline bool isMeaninglessBytes(QByteArrayView gloss)
{
    return startsWith(gloss, "used in") || startsWith(gloss, "variant of") || startsWith(gloss, "old variant")
        || startsWith(gloss, "see ") || startsWith(gloss, "surname") || startsWith(gloss, "CL:");
}

// Calls fn for each gloss of a "/a/b/" list: split on '/', trimmed of blanks
// and tabs, empty pieces dropped. Stops when fn returns false.
template<typename Fn>
void forEachGloss(QByteArrayView list, Fn fn)
{
    qsizetype i = 0;
    const qsizetype n = list.size();
    while (i <= n) {
        qsizetype j = i;
        while (j < n && list[j] != '/')
            ++j;
        qsizetype a = i, b = j;
        while (a < b && isBlankOrTab(list[a]))
            ++a;
        while (b > a && isBlankOrTab(list[b - 1]))
            --b;
        if (b > a && !fn(list.sliced(a, b - a)))
            return;
        i = j + 1;
    }
}

} // namespace CEDictBytes
