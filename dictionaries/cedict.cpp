#include "cedict.h"

#include "datafiles.h"
#include "debuglog.h"
#include "graphemes.h"
#include "likeliestsplit.h"
#include "loc.h"
#include "nfckey.h"
#include "platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QVarLengthArray>

#include <cmath>
#include <cstring>
#include <vector>

const QString CEDict::rareCharacterNote = QStringLiteral("(rare character: an old component, almost never used alone)");

namespace {

// ---------------------------------------------------------------- UTF-8

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const char *data, qsizetype size)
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
int characterCount(const char *data, qsizetype size, char32_t *single = nullptr)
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
bool toUtf8(QStringView s, Buffer &out)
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

bool startsWith(QByteArrayView text, const char *prefix)
{
    const qsizetype n = qsizetype(std::strlen(prefix));
    return text.size() >= n && std::memcmp(text.data(), prefix, size_t(n)) == 0;
}

bool isMeaninglessBytes(QByteArrayView gloss)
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

void showLater(const QString &text)
{
    if (!Platform::isInstalled() || !Platform::get().toasts)
        return;
    auto toasts = Platform::get().toasts;
    auto *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        toasts->show(text, 6.0);
        return;
    }
    QMetaObject::invokeMethod(app, [toasts, text] { toasts->show(text, 6.0); }, Qt::QueuedConnection);
}

} // namespace

// ---------------------------------------------------------------- tables

// The immutable snapshot readers see. Texts stay in the two files' UTF-8
// bytes; headwords are keys of an open-addressing table pointing into them,
// and entries are decoded only when asked for. This keeps the dictionary at
// a fraction of the memory of one QString per field and loads it in one pass.
class CEDict::Tables
{
public:
    enum Flag : quint8 {
        FromChars = 1,   // all slices are in the character table's bytes
        SingleGloss = 2, // defs is one gloss, not a slash list
        RareNote = 4,    // defs is rareCharacterNote
        HasExtra = 8,    // one more gloss, "lit. " + the extra slice (character table)
    };
    struct Raw
    {
        quint32 trad = 0, simp = 0, pinyin = 0, defs = 0, extra = 0;
        quint32 defsLen = 0;
        quint16 tradLen = 0, simpLen = 0, pinyinLen = 0, extraLen = 0;
        quint8 flags = 0;
    };
    // A headword of the table: its hash and its entries. The headword's bytes
    // are those of its first entry (the traditional or, with kSimpKey, the
    // simplified form), so a slot is eight bytes.
    struct Slot
    {
        quint32 hash = 0;
        quint32 value = kEmpty; // flags | entry index or index into lists
        bool used() const { return value != kEmpty; }
    };
    static constexpr quint32 kList = 0x80000000u;
    static constexpr quint32 kSimpKey = 0x40000000u;
    static constexpr quint32 kIndexMask = 0x3FFFFFFFu;
    static constexpr quint32 kEmpty = 0xFFFFFFFFu;

    QByteArray dict;  // the dictionary file
    QByteArray chars; // the character table
    std::vector<Raw> entries;
    std::vector<std::vector<quint32>> lists;
    std::vector<Slot> buckets;
    qsizetype keyCount = 0;
    int maxLen = 1;
    QHash<char32_t, QString> s2tSingle, t2sSingle; // keys of one code point
    QHash<QString, QString> s2tMulti, t2sMulti;    // keys of several
    // How often each headword is used (by slot; empty without a word count
    // file) and the log of all counts together.
    std::vector<quint32> counts;
    double logTotal = 0;

    quint32 countOf(const Slot *s) const { return counts.empty() ? 0 : counts[size_t(s - buckets.data())]; }

    const char *base(bool fromChars) const { return fromChars ? chars.constData() : dict.constData(); }

    QByteArrayView keyOf(const Slot &s) const
    {
        const Raw &r = entries[firstIndex(s)];
        return (s.value & kSimpKey) ? slice(r, r.simp, r.simpLen) : slice(r, r.trad, r.tradLen);
    }

    const Slot *find(QByteArrayView key) const
    {
        if (keyCount == 0)
            return nullptr;
        const quint32 h = hashBytes(key.data(), key.size());
        const size_t mask = buckets.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot &s = buckets[i];
            if (!s.used())
                return nullptr;
            if (s.hash == h && keyOf(s) == key)
                return &s;
        }
    }

    const Slot *find(QStringView word) const
    {
        if (keyCount == 0 || word.isEmpty())
            return nullptr;
        // The keys are composed (the data build writes them so); a query is
        // composed the same way, only for the lookup.
        if (NfcKey::mayChange(word)) {
            const QString composed = NfcKey::of(word);
            if (composed != word)
                return find(QStringView(composed));
        }
        QVarLengthArray<char, 128> utf8;
        if (!toUtf8(word, utf8))
            return nullptr;
        return find(QByteArrayView(utf8.constData(), utf8.size()));
    }

    template<typename Fn>
    void forEachIndex(const Slot &s, Fn fn) const
    {
        if (s.value & kList) {
            for (quint32 i : lists[s.value & kIndexMask])
                fn(i);
        } else {
            fn(s.value & kIndexMask);
        }
    }

    quint32 firstIndex(const Slot &s) const
    {
        return (s.value & kList) ? lists[s.value & kIndexMask].front() : s.value & kIndexMask;
    }

    QByteArrayView slice(const Raw &r, quint32 off, quint32 len) const
    {
        return {base(r.flags & FromChars) + off, qsizetype(len)};
    }

    Entry materialize(quint32 index) const
    {
        const Raw &r = entries[index];
        Entry e;
        e.trad = QString::fromUtf8(slice(r, r.trad, r.tradLen));
        e.simp = (r.simp == r.trad && r.simpLen == r.tradLen) ? e.trad : QString::fromUtf8(slice(r, r.simp, r.simpLen));
        e.pinyin = QString::fromUtf8(slice(r, r.pinyin, r.pinyinLen));
        if (r.flags & RareNote) {
            e.defs.append(CEDict::rareCharacterNote);
        } else if (r.flags & SingleGloss) {
            e.defs.append(QString::fromUtf8(slice(r, r.defs, r.defsLen)));
        } else {
            forEachGloss(slice(r, r.defs, r.defsLen), [&](QByteArrayView g) {
                e.defs.append(QString::fromUtf8(g));
                return true;
            });
        }
        if (r.flags & HasExtra)
            e.defs.append(QStringLiteral("lit. ") + QString::fromUtf8(chars.constData() + r.extra, r.extraLen));
        return e;
    }

    EntryList entriesOf(const Slot &s) const
    {
        EntryList out;
        forEachIndex(s, [&](quint32 i) { out.append(materialize(i)); });
        return out;
    }

    EntryList value(QStringView word) const
    {
        const Slot *s = find(word);
        return s ? entriesOf(*s) : EntryList{};
    }

    bool isWord(QStringView word) const { return find(word) != nullptr; }

    // The other script's form of a word of the dictionary written as `word`
    // in the given script: the first entry written so decides.
    std::optional<QByteArrayView> pairedForm(QStringView word, CEDict::Script towards) const
    {
        const Slot *s = find(word);
        if (!s)
            return std::nullopt;
        QVarLengthArray<char, 64> key;
        if (!toUtf8(word, key))
            return std::nullopt;
        const QByteArrayView k(key.constData(), key.size());
        std::optional<QByteArrayView> found;
        forEachIndex(*s, [&](quint32 i) {
            const Raw &r = entries[i];
            if (found || (r.flags & FromChars))
                return;
            const QByteArrayView trad = slice(r, r.trad, r.tradLen), simp = slice(r, r.simp, r.simpLen);
            if (towards == CEDict::Script::Traditional && simp == k)
                found = trad;
            else if (towards == CEDict::Script::Simplified && trad == k)
                found = simp;
        });
        return found;
    }

    // True when the entry has a gloss that explains something itself.
    bool hasMeaningfulGloss(quint32 index) const
    {
        const Raw &r = entries[index];
        if (r.flags & (RareNote | HasExtra))
            return true;
        if (r.flags & SingleGloss)
            return r.defsLen > 0 && !isMeaninglessBytes(slice(r, r.defs, r.defsLen));
        bool meaningful = false;
        forEachGloss(slice(r, r.defs, r.defsLen), [&](QByteArrayView g) {
            meaningful = !isMeaninglessBytes(g);
            return !meaningful;
        });
        return meaningful;
    }
};

namespace {

using Tables = CEDict::Tables;

// Fills a Tables that nobody else sees yet.
class Builder
{
public:
    explicit Builder(Tables &t) : t(t)
    {
        size_t capacity = 1;
        while (capacity < size_t(CEDict::kReservedKeys) * 10 / 7 + 1)
            capacity <<= 1;
        t.buckets.assign(capacity, {});
    }

    // Room for one entry per line of both files, so the table is never copied while it fills.
    void reserveEntries()
    {
        const auto lines = [](const QByteArray &b) {
            size_t n = 1;
            const char *p = b.constData(), *end = p + b.size();
            while ((p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))) != nullptr) {
                ++n;
                ++p;
            }
            return n;
        };
        t.entries.reserve(lines(t.dict) + (t.chars.isEmpty() ? 0 : lines(t.chars)));
    }

    void dictionaryText()
    {
        const QByteArray &d = t.dict;
        qsizetype i = 0;
        const qsizetype n = d.size();
        if (n >= 3 && std::memcmp(d.constData(), "\xEF\xBB\xBF", 3) == 0)
            i = 3;
        while (i < n) {
            qsizetype j = i;
            while (j < n && d[j] != '\n' && d[j] != '\r')
                ++j;
            parseLine(i, j);
            i = (j < n && d[j] == '\r' && j + 1 < n && d[j + 1] == '\n') ? j + 2 : j + 1;
        }
    }

    void characterText()
    {
        const QByteArray &c = t.chars;
        qsizetype i = 0;
        const qsizetype n = c.size();
        if (n >= 3 && std::memcmp(c.constData(), "\xEF\xBB\xBF", 3) == 0)
            i = 3;
        while (i < n) {
            qsizetype j = i;
            while (j < n && c[j] != '\n' && c[j] != '\r')
                ++j;
            addCharacterLine(i, j);
            i = (j < n && c[j] == '\r' && j + 1 < n && c[j + 1] == '\n') ? j + 2 : j + 1;
        }
    }

    void finish() { t.maxLen = qBound(1, longest, CEDict::kMaxLenCap); }

    // Lines "headword TAB count" of the word count file, once every
    // headword is in (the slots no longer move).
    void wordCounts(const QByteArray &file)
    {
        t.counts.assign(t.buckets.size(), 0);
        double total = 0;
        const char *p = file.constData(), *end = p + file.size();
        while (p < end) {
            const char *eol = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            if (!eol)
                eol = end;
            const char *tab = static_cast<const char *>(std::memchr(p, '\t', size_t(eol - p)));
            if (tab && tab > p) {
                bool ok = false;
                const quint32 count = QByteArrayView(tab + 1, eol - tab - 1).trimmed().toUInt(&ok);
                const Tables::Slot *s = ok ? t.find(QByteArrayView(p, tab - p)) : nullptr;
                if (ok)
                    total += count;
                if (s)
                    t.counts[size_t(s - t.buckets.data())] = std::max(t.counts[size_t(s - t.buckets.data())], count);
            }
            p = eol + 1;
        }
        if (total < 1)
            t.counts.clear();
        else
            t.logTotal = std::log(total);
    }

private:
    Tables &t;
    int longest = 1;

    // One line "trad simp [pin1 yin1] /gloss/gloss/" of the dictionary file.
    void parseLine(qsizetype from, qsizetype to)
    {
        const char *d = t.dict.constData();
        if (from >= to || d[from] == '#')
            return;
        const char *open = static_cast<const char *>(std::memchr(d + from, '[', size_t(to - from)));
        if (!open)
            return;
        const qsizetype lb = open - d;
        const char *close = static_cast<const char *>(std::memchr(open + 1, ']', size_t(to - lb - 1)));
        if (!close)
            return;
        const qsizetype rb = close - d;

        qsizetype pieces[2][2];
        int count = 0;
        for (qsizetype i = from; i < lb && count < 2;) {
            while (i < lb && d[i] == ' ')
                ++i;
            qsizetype j = i;
            while (j < lb && d[j] != ' ')
                ++j;
            if (j > i) {
                pieces[count][0] = i;
                pieces[count][1] = j - i;
                ++count;
            }
            i = j;
        }
        if (count < 2 || pieces[0][1] > 0xFFFF || pieces[1][1] > 0xFFFF || rb - lb - 1 > 0xFFFF)
            return;

        Tables::Raw r;
        r.trad = quint32(pieces[0][0]);
        r.tradLen = quint16(pieces[0][1]);
        r.simp = quint32(pieces[1][0]);
        r.simpLen = quint16(pieces[1][1]);
        r.pinyin = quint32(lb + 1);
        r.pinyinLen = quint16(rb - lb - 1);
        r.defs = quint32(rb + 1);
        r.defsLen = quint32(to - rb - 1);
        const quint32 index = quint32(t.entries.size());
        t.entries.push_back(r);

        const QByteArrayView trad(d + r.trad, r.tradLen), simp(d + r.simp, r.simpLen);
        insert(trad, false, index);
        const bool same = trad == simp;
        if (!same)
            insert(simp, true, index);

        char32_t tradScalar = 0, simpScalar = 0;
        const int tradCount = countIfNeeded(trad, &tradScalar);
        const int simpCount = same ? tradCount : countIfNeeded(simp, &simpScalar);
        if (!same && tradCount == 1 && simpCount == 1)
            pair(trad, tradScalar, simp, simpScalar);
    }

    // Characters of a headword when they matter: for the longest length, or
    // to tell a single character. Returns 0 when neither can change.
    int countIfNeeded(QByteArrayView word, char32_t *single)
    {
        // A headword never has more characters than bytes… but it has at
        // most as many as code points, which is what matters for the bound.
        const int bytes = int(word.size());
        const bool mayRaise = longest < CEDict::kMaxLenCap && bytes > longest;
        const bool maySingle = bytes <= 16;
        if (!mayRaise && !maySingle)
            return 0;
        const int n = characterCount(word.data(), word.size(), single);
        if (n > longest)
            longest = n;
        return n;
    }

    void pair(QByteArrayView trad, char32_t tradScalar, QByteArrayView simp, char32_t simpScalar)
    {
        // The first line that gives a pair wins.
        if (simpScalar) {
            if (!t.s2tSingle.contains(simpScalar))
                t.s2tSingle.insert(simpScalar, QString::fromUtf8(trad));
        } else {
            const QString key = QString::fromUtf8(simp);
            if (!t.s2tMulti.contains(key))
                t.s2tMulti.insert(key, QString::fromUtf8(trad));
        }
        if (tradScalar) {
            if (!t.t2sSingle.contains(tradScalar))
                t.t2sSingle.insert(tradScalar, QString::fromUtf8(simp));
        } else {
            const QString key = QString::fromUtf8(trad);
            if (!t.t2sMulti.contains(key))
                t.t2sMulti.insert(key, QString::fromUtf8(simp));
        }
    }

    Tables::Slot &slotFor(QByteArrayView key, quint32 h, bool *found)
    {
        const size_t mask = t.buckets.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Tables::Slot &s = t.buckets[i];
            if (!s.used()) {
                *found = false;
                return s;
            }
            if (s.hash == h && t.keyOf(s) == key) {
                *found = true;
                return s;
            }
        }
    }

    void grow()
    {
        std::vector<Tables::Slot> old;
        old.swap(t.buckets);
        t.buckets.assign(old.size() * 2, {});
        const size_t mask = t.buckets.size() - 1;
        for (const Tables::Slot &s : old) {
            if (!s.used())
                continue;
            size_t i = s.hash & mask;
            while (t.buckets[i].used())
                i = (i + 1) & mask;
            t.buckets[i] = s;
        }
    }

    void insert(QByteArrayView key, bool isSimp, quint32 index)
    {
        if (size_t(t.keyCount + 1) * 10 > t.buckets.size() * 7)
            grow();
        const quint32 h = hashBytes(key.data(), key.size());
        bool found = false;
        Tables::Slot &s = slotFor(key, h, &found);
        if (!found) {
            s.hash = h;
            s.value = index | (isSimp ? Tables::kSimpKey : 0);
            ++t.keyCount;
            return;
        }
        const quint32 simpFlag = s.value & Tables::kSimpKey;
        if (s.value & Tables::kList) {
            t.lists[s.value & Tables::kIndexMask].push_back(index);
        } else {
            t.lists.push_back({s.value & Tables::kIndexMask, index});
            s.value = Tables::kList | simpFlag | quint32(t.lists.size() - 1);
        }
    }

    // One line "character TAB reading TAB meaning…" of the character table.
    void addCharacterLine(qsizetype from, qsizetype to)
    {
        const char *c = t.chars.constData();
        qsizetype fields[3][2];
        int count = 0;
        for (qsizetype i = from; count < 3;) {
            qsizetype j = i;
            while (j < to && c[j] != '\t')
                ++j;
            fields[count][0] = i;
            fields[count][1] = j - i;
            ++count;
            if (j >= to)
                break;
            i = j + 1;
        }
        if (count < 3 || fields[0][1] == 0 || fields[0][1] > 64 || fields[1][1] > 0xFFFF || fields[2][1] > 0xFFFF)
            return;
        const QByteArrayView ch(c + fields[0][0], fields[0][1]);
        if (characterCount(ch.data(), ch.size()) != 1)
            return;
        const qsizetype meaningLen = fields[2][1];
        const qsizetype readingLen = fields[1][1];

        const quint32 h = hashBytes(ch.data(), ch.size());
        bool found = false;
        if (size_t(t.keyCount + 1) * 10 > t.buckets.size() * 7)
            grow();
        Tables::Slot &s = slotFor(ch, h, &found);
        if (found) {
            if (meaningLen == 0)
                return;
            bool explained = false;
            t.forEachIndex(s, [&](quint32 i) { explained = explained || t.hasMeaningfulGloss(i); });
            if (explained)
                return;
            // Only the copy under this character gains the gloss.
            const quint32 first = t.firstIndex(s);
            Tables::Raw copy = t.entries[first];
            copy.flags |= Tables::HasExtra;
            copy.extra = quint32(fields[2][0]);
            copy.extraLen = quint16(meaningLen);
            const quint32 index = quint32(t.entries.size());
            t.entries.push_back(copy);
            if (s.value & Tables::kList)
                t.lists[s.value & Tables::kIndexMask].front() = index;
            else
                s.value = (s.value & Tables::kSimpKey) | index;
            return;
        }
        if (readingLen == 0 && meaningLen == 0)
            return;
        Tables::Raw r;
        r.flags = Tables::FromChars | (meaningLen ? Tables::SingleGloss : Tables::RareNote);
        r.trad = r.simp = quint32(fields[0][0]);
        r.tradLen = r.simpLen = quint16(fields[0][1]);
        r.pinyin = quint32(fields[1][0]);
        r.pinyinLen = quint16(readingLen);
        r.defs = quint32(fields[2][0]);
        r.defsLen = quint32(meaningLen);
        const quint32 index = quint32(t.entries.size());
        t.entries.push_back(r);
        s.hash = h;
        s.value = index;
        ++t.keyCount;
    }
};

// The whole file, or nothing when it cannot be read or is not UTF-8.
std::optional<QByteArray> readUtf8File(const QString &path, QString *why)
{
    if (path.isEmpty()) {
        *why = QStringLiteral("fichier absent");
        return std::nullopt;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *why = f.errorString();
        return std::nullopt;
    }
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        *why = f.errorString();
        return std::nullopt;
    }
    if (!isValidUtf8(bytes.constData(), bytes.size())) {
        *why = QStringLiteral("pas en UTF-8");
        return std::nullopt;
    }
    return bytes;
}

} // namespace

// ---------------------------------------------------------------- map view

bool CEDict::Map::isEmpty() const { return !m_tables || m_tables->keyCount == 0; }

qsizetype CEDict::Map::size() const { return m_tables ? m_tables->keyCount : 0; }

bool CEDict::Map::contains(QStringView word) const { return m_tables && m_tables->isWord(word); }

EntryList CEDict::Map::value(QStringView word) const { return m_tables ? m_tables->value(word) : EntryList{}; }

void CEDict::Map::forEach(const std::function<bool(const QString &, const EntryList &)> &fn) const
{
    if (!m_tables)
        return;
    for (const Tables::Slot &s : m_tables->buckets) {
        if (s.used() && !fn(QString::fromUtf8(m_tables->keyOf(s)), m_tables->entriesOf(s)))
            return;
    }
}

void CEDict::Map::forEachKey(const std::function<bool(const QString &)> &fn) const
{
    if (!m_tables)
        return;
    for (const Tables::Slot &s : m_tables->buckets) {
        if (s.used() && !fn(QString::fromUtf8(m_tables->keyOf(s))))
            return;
    }
}

// ---------------------------------------------------------------- CEDict

CEDict::CEDict() = default;
CEDict::~CEDict() = default;

CEDict &CEDict::shared()
{
    static CEDict instance;
    return instance;
}

std::shared_ptr<const CEDict::Tables> CEDict::tables() const { return m_tables.load(std::memory_order_acquire); }

int CEDict::maxLen() const
{
    const auto t = tables();
    return t ? t->maxLen : 1;
}

void CEDict::load(const QString &path)
{
    load(path, DataFiles::path(QStringLiteral("unihan.tsv")), DataFiles::path(QStringLiteral("wordfreq.tsv")));
}

void CEDict::load(const QString &path, const QString &unihanPath) { load(path, unihanPath, QString()); }

void CEDict::load(const QString &path, const QString &unihanPath, const QString &wordCountPath)
{
    // One load at a time, and none once the tables are published.
    State expected = m_state.load();
    do {
        if (expected == State::Loading || expected == State::Loaded)
            return;
    } while (!m_state.compare_exchange_weak(expected, State::Loading));

    QElapsedTimer timer;
    timer.start();
    QString why;
    std::optional<QByteArray> dict = readUtf8File(path, &why);
    if (!dict) {
        m_state.store(State::Failed, std::memory_order_release);
        DebugLog::log(QStringLiteral("Dictionnaire chinois non chargé (%1) : %2")
                          .arg(path.isEmpty() ? QStringLiteral("cedict.txt") : path, why));
        showLater(Loc::t(
            QStringLiteral("Dictionnaire chinois introuvable ou illisible : la lecture du chinois est désactivée.")));
        return;
    }

    auto built = std::make_shared<Tables>();
    built->dict = std::move(*dict);
    QString ignored;
    std::optional<QByteArray> chars = readUtf8File(unihanPath, &ignored);
    if (chars)
        built->chars = std::move(*chars);
    Builder builder(*built);
    builder.reserveEntries();
    builder.dictionaryText();
    if (chars)
        builder.characterText();
    builder.finish();
    if (!wordCountPath.isEmpty()) {
        // Without counts, word finding falls back to the fewest words.
        if (std::optional<QByteArray> counts = readUtf8File(wordCountPath, &ignored))
            builder.wordCounts(*counts);
        else
            DebugLog::log(QStringLiteral("Fréquences des mots chinois absentes (%1) : %2").arg(wordCountPath, ignored));
    }

    const qsizetype headwords = built->keyCount;
    // Published whole: a reader sees no tables or the finished ones.
    m_tables.store(std::shared_ptr<const Tables>(std::move(built)), std::memory_order_release);
    m_state.store(State::Loaded, std::memory_order_release);
    DebugLog::log(QStringLiteral("Dictionnaire chinois chargé : %1 entrées en %2 ms").arg(headwords).arg(timer.elapsed()));
}

bool CEDict::isHan(char32_t c)
{
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FA1F);
}

bool CEDict::isHan(QStringView character)
{
    if (character.isEmpty())
        return false;
    const char16_t c = character[0].unicode();
    if (QChar::isHighSurrogate(c)) {
        if (character.size() < 2 || !character[1].isLowSurrogate())
            return false;
        return isHan(QChar::surrogateToUcs4(c, character[1].unicode()));
    }
    return isHan(char32_t(c));
}

bool CEDict::isMeaninglessGloss(QStringView gloss)
{
    static const QString prefixes[] = {QStringLiteral("used in"),     QStringLiteral("variant of"),
                                       QStringLiteral("old variant"), QStringLiteral("see "),
                                       QStringLiteral("surname"),     QStringLiteral("CL:")};
    for (const QString &p : prefixes)
        if (gloss.startsWith(p))
            return true;
    return false;
}

QString CEDict::convertScript(QStringView text, Script towards) const
{
    const auto t = tables();
    if (!t || text.isEmpty())
        return text.toString();
    const auto &single = towards == Script::Traditional ? t->s2tSingle : t->t2sSingle;
    const auto &multi = towards == Script::Traditional ? t->s2tMulti : t->t2sMulti;
    if (single.isEmpty() && multi.isEmpty())
        return text.toString();
    const QList<qsizetype> b = Graphemes::boundaries(text);
    const qsizetype n = b.size() - 1;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QStringView ch = text.sliced(b[i], b[i + 1] - b[i]);
        // Words first, longest first: the pair a word has in the dictionary
        // (头发 → 頭髮, 只有 → 只有) is right where its characters alone
        // would go wrong (发 → 發, 只 → 祇).
        if (isHan(ch)) {
            qsizetype taken = 0;
            for (qsizetype len = qMin<qsizetype>(n - i, t->maxLen); len >= 2 && !taken; --len) {
                const QStringView word = text.sliced(b[i], b[i + len] - b[i]);
                if (const auto other = t->pairedForm(word, towards)) {
                    out += QString::fromUtf8(*other);
                    taken = len;
                }
            }
            if (taken) {
                i += taken - 1;
                continue;
            }
        }
        const char32_t first = Graphemes::firstScalar(ch);
        const bool onePoint = ch.size() == (first > 0xFFFF ? 2 : 1);
        if (onePoint) {
            auto it = single.constFind(first);
            if (it != single.constEnd()) {
                out += *it;
                continue;
            }
        } else if (!multi.isEmpty()) {
            auto it = multi.constFind(ch.toString());
            if (it != multi.constEnd()) {
                out += *it;
                continue;
            }
        }
        out += ch;
    }
    return out;
}

// ---------------------------------------------------------------- word finding

namespace {

// The likeliest split of the characters b[from]..b[to] of the text: each
// word scored by how often it is used (the word count file), a word the
// counts miss by its rarest character, a tenth as often. Without counts,
// the fewest words, then the fewest single characters.
CEDict::Segmentation likeliestSplit(const Tables &t, QStringView text, const QList<qsizetype> &b, qsizetype from,
                                    qsizetype to)
{
    const int n = int(to - from);
    const QStringView run = text.sliced(b[from], b[to] - b[from]);
    // One UTF-8 copy of the run; a character's bytes begin at at[i].
    bool asBytes = !NfcKey::mayChange(run);
    QVarLengthArray<char, 512> utf8;
    QVarLengthArray<qsizetype, 128> at(n + 1);
    QVarLengthArray<bool, 128> han(n);
    QVarLengthArray<double, 128> alone(n); // count of the character as a word
    QVarLengthArray<char, 16> piece;
    for (int i = 0; i < n && asBytes; ++i) {
        at[i] = utf8.size();
        asBytes = toUtf8(text.sliced(b[from + i], b[from + i + 1] - b[from + i]), piece);
        utf8.append(piece.constData(), piece.size());
    }
    at[n] = utf8.size();
    const auto find = [&](int i, int len) -> const Tables::Slot * {
        if (asBytes)
            return t.find(QByteArrayView(utf8.constData() + at[i], at[i + len] - at[i]));
        return t.find(text.sliced(b[from + i], b[from + i + len] - b[from + i]));
    };
    const bool counted = !t.counts.empty();
    for (int i = 0; i < n; ++i) {
        han[i] = CEDict::isHan(text.sliced(b[from + i], b[from + i + 1] - b[from + i]));
        const Tables::Slot *s = han[i] ? find(i, 1) : nullptr;
        alone[i] = s ? std::max(0.5, double(t.countOf(s))) : 0.1;
    }
    const auto score = [&](int i, int len) -> std::optional<double> {
        if (len == 1) {
            if (!han[i])
                return counted ? 0.0 : -1.0;
            return counted ? std::log(alone[i]) - t.logTotal : -1.001;
        }
        if (!han[i])
            return std::nullopt;
        const Tables::Slot *s = find(i, len);
        if (!s)
            return std::nullopt;
        if (!counted)
            return -1.0;
        double count = t.countOf(s);
        if (count <= 0) {
            double rarest = alone[i];
            for (int k = i + 1; k < i + len; ++k)
                rarest = std::min(rarest, alone[k]);
            count = std::max(0.5, rarest / 10);
        }
        return std::log(count) - t.logTotal;
    };
    CEDict::Segmentation out;
    for (const LikeliestSplit::Piece &p : LikeliestSplit::of(n, t.maxLen, score))
        out.append({p.start, p.length});
    return out;
}

} // namespace

std::optional<CEDict::Match> CEDict::longestMatch(QStringView text) const
{
    const auto t = tables();
    if (!t || t->keyCount == 0)
        return std::nullopt;
    const QList<qsizetype> b = Graphemes::leading(text, t->maxLen);
    if (b.size() < 2 || !isHan(text.first(b[1])))
        return std::nullopt;
    for (qsizetype len = b.size() - 1; len >= 1; --len) {
        const QStringView word = text.first(b[len]);
        if (const Tables::Slot *s = t->find(word))
            return Match{word.toString(), t->entriesOf(*s)};
    }
    return std::nullopt;
}

QStringList CEDict::segment(QStringView text) const
{
    const auto t = tables();
    const QList<qsizetype> b = Graphemes::boundaries(text);
    const qsizetype n = b.size() - 1;
    QStringList out;
    if (!t || t->keyCount == 0) {
        for (qsizetype i = 0; i < n; ++i)
            out.append(text.sliced(b[i], b[i + 1] - b[i]).toString());
        return out;
    }
    // Split in pieces at characters no word can start or end on
    // (punctuation, spaces), so each split stays short.
    for (qsizetype from = 0; from < n;) {
        qsizetype to = from + 1;
        while (to < n && to - from < 4096 && text[b[to]].isLetterOrNumber())
            ++to;
        for (const Segment &s : likeliestSplit(*t, text, b, from, to))
            out.append(text.sliced(b[from + s.start], b[from + s.start + s.length] - b[from + s.start]).toString());
        from = to;
    }
    return out;
}

QList<CEDict::Match> CEDict::wordsIn(QStringView text, int limit) const
{
    QList<Match> out;
    const auto t = tables();
    if (limit <= 0 || !t || t->keyCount == 0)
        return out;
    const QList<qsizetype> b = Graphemes::boundaries(text);
    const qsizetype n = b.size() - 1;
    QSet<QString> given;
    for (qsizetype i = 0; i < n && out.size() < limit;) {
        const qsizetype left = qMin<qsizetype>(n - i, t->maxLen);
        qsizetype advance = 1;
        for (qsizetype len = left; len >= 1; --len) {
            const QStringView word = text.sliced(b[i], b[i + len] - b[i]);
            if (const Tables::Slot *s = t->find(word)) {
                QString w = word.toString();
                if (!given.contains(w)) {
                    given.insert(w);
                    out.append(Match{w, t->entriesOf(*s)});
                }
                advance = len;
                break;
            }
        }
        i += advance;
    }
    return out;
}

int CEDict::singleCount(const Segmentation &segmentation)
{
    int n = 0;
    for (const Segment &s : segmentation)
        n += s.length == 1 ? 1 : 0;
    return n;
}

std::optional<CEDict::WordHit> CEDict::wordAt(QStringView text, qsizetype offset) const
{
    if (offset < 0 || offset >= text.size())
        return std::nullopt;
    const auto t = tables();
    const auto fallback = [&]() -> std::optional<WordHit> {
        if (auto m = longestMatch(text.sliced(offset)))
            return WordHit{m->word, m->entries, offset};
        return std::nullopt;
    };
    if (!t || t->keyCount == 0)
        return std::nullopt;

    constexpr int kSide = 24;
    const qsizetype len = text.size();
    // Characters are found in a window around the offset, widened when a
    // character at its edge could be cut, so a long text costs no more than
    // a short one.
    QList<qsizetype> b;
    qsizetype k = 0, runStart = 0, runEnd = 0;
    for (qsizetype margin = kSide * 4 + 8;; margin *= 2) {
        const qsizetype lo = qMax<qsizetype>(0, offset - margin);
        const qsizetype hi = qMin<qsizetype>(len, offset + margin);
        b = Graphemes::boundaries(text.sliced(lo, hi - lo));
        for (qsizetype &x : b)
            x += lo;
        const qsizetype m = b.size() - 1;
        k = 0;
        while (k + 1 < m && b[k + 1] <= offset)
            ++k;
        const auto han = [&](qsizetype g) { return isHan(text.sliced(b[g], b[g + 1] - b[g])); };
        bool widen = false;
        // Run start: back over Han characters, at most kSide of them.
        qsizetype j = k;
        for (int taken = 0; b[j] > 0 && taken < kSide;) {
            if (lo > 0 && j - 1 <= 0) {
                widen = true;
                break;
            }
            if (!han(j - 1))
                break;
            --j;
            ++taken;
        }
        // Run end: forward over Han characters, the one at the offset first.
        qsizetype e = k;
        for (int taken = 0; !widen && b[e] < len && taken < kSide;) {
            if (e == m - 1 && hi < len) {
                widen = true;
                break;
            }
            if (!han(e))
                break;
            ++e;
            ++taken;
        }
        if (widen && (lo > 0 || hi < len))
            continue;
        runStart = j;
        runEnd = e;
        break;
    }

    if (runEnd <= k || b[runEnd] - b[runStart] <= 1)
        return fallback();
    const int n = int(runEnd - runStart);
    const int P = int(k - runStart);
    if (P >= n)
        return fallback();
    const auto word = [&](int start, int length) {
        return text.sliced(b[runStart + start], b[runStart + start + length] - b[runStart + start]);
    };
    Segment chosen{P, 1};
    for (const Segment &s : likeliestSplit(*t, text, b, runStart, runEnd))
        if (P >= s.start && P < s.start + s.length)
            chosen = s;

    const QStringView w = word(chosen.start, chosen.length);
    if (const Tables::Slot *s = t->find(w))
        return WordHit{w.toString(), t->entriesOf(*s), b[runStart + chosen.start]};
    return fallback();
}
