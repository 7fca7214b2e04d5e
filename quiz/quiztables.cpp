#include "quiztables.h"

#include "cedictbytes.h"
#include "cedicttables.h"
#include "graphemes.h"
#include "nfckey.h"
#include "pinyinsounds.h"
#include "quizgloss.h"
#include "syllablecache.h"

#include <QMutex>
#include <QVarLengthArray>
#include <atomic>
#include <mutex>
#include <algorithm>
#include <limits>

namespace {

using Tables = CEDict::Tables;

// Visits the code points of a headword. Dictionary keys are Han text, where
// one code point is one character.
template<typename Fn>
void forEachScalar(QStringView key, Fn fn)
{
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key.at(i);
        if (c.isHighSurrogate() && i + 1 < key.size() && key.at(i + 1).isLowSurrogate()) {
            fn(QChar::surrogateToUcs4(c, key.at(i + 1)));
            ++i;
        } else {
            fn(char32_t(c.unicode()));
        }
    }
}

QList<char32_t> scalars(const QString &key)
{
    QList<char32_t> out;
    out.reserve(key.size());
    forEachScalar(key, [&out](char32_t c) { out.append(c); });
    return out;
}

QString textOf(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// Whether a reading's first UTF-16 unit is a lower-case letter, read from
// its UTF-8 bytes (a code point past U+FFFF starts with a surrogate, which
// is not).
bool startsLower(QByteArrayView pinyin)
{
    if (pinyin.isEmpty())
        return false;
    const auto *p = reinterpret_cast<const unsigned char *>(pinyin.data());
    const char32_t c = CEDictBytes::nextScalar(p);
    return c < 0x10000 && QChar(char16_t(c)).isLower();
}

// Whether a lookup would compose a headword of Han code points first: only
// compatibility ideographs change (NfcKey::mayChange on such text).
bool isCompatibilityHan(char32_t c)
{
    return (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2F800 && c <= 0x2FBFF);
}

// Each definition of a dictionary entry as its UTF-8 bytes, in the order a
// decoded entry lists them, and whether those bytes outlive the call (the
// dictionary's own); stops when fn returns false.
template<typename Fn>
void forEachDefinition(const Tables &t, const Tables::Raw &r, Fn fn)
{
    if (r.flags & Tables::RareNote) {
        static const QByteArray note = CEDict::rareCharacterNote.toUtf8();
        if (!fn(QByteArrayView(note), true))
            return;
    } else if (r.flags & Tables::SingleGloss) {
        if (!fn(t.slice(r, r.defs, r.defsLen), true))
            return;
    } else {
        bool more = true;
        CEDictBytes::forEachGloss(t.slice(r, r.defs, r.defsLen),
                                  [&](QByteArrayView g) { return more = fn(g, true); });
        if (!more)
            return;
    }
    if (r.flags & Tables::HasExtra) {
        const QByteArray literal = QByteArrayLiteral("lit. ").append(t.chars.constData() + r.extra, r.extraLen);
        fn(QByteArrayView(literal), false);
    }
}

// The first definition that is a meaning rather than a cross-reference, or
// none; an entry with an excluded word in any definition has none. The
// bytes are the dictionary's own but for a "lit. " gloss, which is copied.
std::optional<QByteArray> usableDefinition(const Tables &t, const Tables::Raw &r)
{
    std::optional<QByteArray> first;
    bool excluded = false;
    forEachDefinition(t, r, [&](QByteArrayView d, bool lasting) {
        if (QuizGloss::isExcludedUtf8(d)) {
            excluded = true;
            return false;
        }
        if (!first && !QuizGloss::isReferenceUtf8(d))
            first = lasting ? QByteArray::fromRawData(d.data(), d.size()) : d.toByteArray();
        return true;
    });
    if (excluded)
        return std::nullopt;
    return first;
}

// Valid UTF-8 appended as UTF-16, as QString::fromUtf8 would decode it.
void appendUtf8(QString &out, QByteArrayView utf8)
{
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *end = p + utf8.size();
    while (p < end) {
        const char32_t c = CEDictBytes::nextScalar(p);
        if (QChar::requiresSurrogates(c)) {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        } else {
            out.append(QChar(char16_t(c)));
        }
    }
}

// The pieces of a reading between blanks, as PinyinSounds::syllables cuts
// them; stops when fn returns false.
template<typename Fn>
void forEachPiece(QByteArrayView reading, Fn fn)
{
    qsizetype start = 0;
    while (start < reading.size()) {
        qsizetype end = reading.indexOf(' ', start);
        if (end < 0)
            end = reading.size();
        if (end > start && !fn(reading.sliced(start, end - start)))
            return;
        start = end + 1;
    }
}

// How often each code point occurs, in pages of 256 made on first use: a
// count costs an index, where a hash of the few thousand characters met
// would cost a lookup for each of the half million occurrences.
class CharCounts
{
public:
    CharCounts() : m_pages(kPages) {}

    void add(char32_t c)
    {
        std::unique_ptr<int[]> &page = m_pages[c >> 8];
        if (!page)
            page.reset(new int[256]());
        ++page[c & 0xFF];
    }
    int operator()(char32_t c) const
    {
        const std::unique_ptr<int[]> &page = m_pages[c >> 8];
        return page ? page[c & 0xFF] : 0;
    }
    // The counted code points with their counts, as a hash.
    QHash<char32_t, int> toHash() const
    {
        QHash<char32_t, int> out;
        for (size_t p = 0; p < m_pages.size(); ++p) {
            if (!m_pages[p])
                continue;
            for (char32_t i = 0; i < 256; ++i)
                if (const int n = m_pages[p][i])
                    out.insert(char32_t(p << 8) | i, n);
        }
        return out;
    }

private:
    static constexpr size_t kPages = 0x110000 >> 8; // valid UTF-8 stops at U+10FFFF
    std::vector<std::unique_ptr<int[]>> m_pages;
};

// A two-character word offered as the hint of one of its characters. The
// hint words are numbered in the order met; a word's first character's hint
// comes first, so `order` is twice the word's number, plus one for its
// second character.
struct Hint
{
    char32_t around;
    quint32 weight; // the other character until the counts are complete, then its count (0 when none)
    quint32 order;
    quint32 word() const { return order >> 1; }
    bool first() const { return !(order & 1); }
};

// Reads ahead in a walk of the table: the slots are in hash order, the
// entries and the texts in file order, so each headword would otherwise
// wait on memory twice in a row (its entry, then its bytes). A headword
// with several entries is left to the walk itself.
void prefetchEntry(const Tables &t, const Tables::Slot &s)
{
    if (s.used() && !(s.value & Tables::kList))
        __builtin_prefetch(&t.entries[s.value & Tables::kIndexMask]);
}

void prefetchKey(const Tables &t, const Tables::Slot &s)
{
    if (s.used() && !(s.value & Tables::kList))
        __builtin_prefetch(t.keyOf(s).data());
}

constexpr size_t kEntriesAhead = 32;
constexpr size_t kKeysAhead = 16;

struct Cache
{
    QMutex lock;
    std::atomic<bool> building{false};
    std::weak_ptr<const CEDict::Tables> snapshot;
    std::shared_ptr<const QuizTables> tables;
};

Cache &cache()
{
    static Cache c;
    return c;
}

} // namespace

bool QuizTables::building()
{
    return cache().building.load();
}

std::shared_ptr<const QuizTables> QuizTables::of(const CEDict &dict, bool wait)
{
    const std::shared_ptr<const CEDict::Tables> snapshot = dict.tables();
    if (!snapshot)
        return nullptr;
    Cache &c = cache();
    std::unique_lock<QMutex> locker(c.lock, std::defer_lock);
    if (wait)
        locker.lock();
    else if (!locker.try_lock())
        return nullptr;
    if (c.tables && !c.snapshot.owner_before(snapshot) && !snapshot.owner_before(c.snapshot))
        return c.tables;
    if (snapshot->keyCount == 0)
        return nullptr;
    c.building = true;
    c.tables = build(*snapshot);
    c.snapshot = snapshot;
    c.building = false;
    return c.tables;
}

std::shared_ptr<QuizTables> QuizTables::build(const CEDict::Tables &dict)
{
    auto t = std::make_shared<QuizTables>();
    SyllableCache syllables;
    CharCounts counts;
    struct Reader
    {
        int syllable;
        char32_t character;
        quint32 order; // order met
    };
    std::vector<Reader> readers;

    // The dictionary's entries of a headword, as a lookup of its text finds
    // them: a headword a lookup composes first (a compatibility ideograph)
    // has its composed form's entries.
    const auto lookupSlot = [&dict](const Tables::Slot &slot, QStringView key) -> const Tables::Slot * {
        return NfcKey::mayChange(key) ? dict.find(key) : &slot;
    };
    const auto headChars = [](QByteArrayView utf8, char32_t (&chars)[4], bool *han) {
        const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
        const auto *end = p + utf8.size();
        quint32 n = 0;
        *han = true;
        while (p < end) {
            const char32_t ch = CEDictBytes::nextScalar(p);
            if (n < 4)
                chars[n] = ch;
            ++n;
            *han = *han && CEDict::isHan(ch);
        }
        return n;
    };

    std::array<QList<SoundWord>, 5> words; // by length
    QString &hintTexts = t->m_hintTexts;
    std::vector<quint32> &hintStarts = t->m_hintStarts; // where each hint word's text starts
    std::vector<Hint> hints;
    {
        // Room for them from the entries alone, read in order: a Han
        // character takes three or four bytes, so a sound word of n
        // characters is an entry whose simplified form has 3n to 4n bytes,
        // and a hint word is a form of 6 to 8 bytes.
        std::array<qsizetype, 5> soundBound{};
        qsizetype pairBound = 0;
        for (const Tables::Raw &r : dict.entries) {
            for (int n = 2; n <= 4; ++n)
                soundBound[n] += r.simpLen >= 3 * n && r.simpLen <= 4 * n;
            pairBound += (r.simpLen >= 6 && r.simpLen <= 8) + (r.tradLen >= 6 && r.tradLen <= 8);
        }
        for (int n = 2; n <= 4; ++n)
            words[n].reserve(soundBound[n]);
        hintStarts.reserve(size_t(pairBound) + 1);
        hints.reserve(size_t(2 * pairBound));
    }
    QByteArray &texts = t->m_soundTexts;
    const auto intern = [&t](const QString &sound) {
        auto it = t->m_soundIds.constFind(sound);
        if (it == t->m_soundIds.constEnd()) {
            it = t->m_soundIds.insert(sound, int(t->m_soundIds.size()));
            t->m_soundNames.append(sound);
        }
        return *it;
    };

    // One walk of the headwords, in table order, each read once: commonness
    // counts every occurrence in every key of two or more characters; single
    // characters fill the syllable index; words of two to four Han
    // characters give hint words and sound words.
    const std::vector<Tables::Slot> &buckets = dict.buckets;
    for (size_t i = 0; i < buckets.size(); ++i) {
        if (i + kEntriesAhead < buckets.size())
            prefetchEntry(dict, buckets[i + kEntriesAhead]);
        if (i + kKeysAhead < buckets.size())
            prefetchKey(dict, buckets[i + kKeysAhead]);
        const Tables::Slot &slot = buckets[i];
        if (!slot.used())
            continue;
        const QByteArrayView utf8 = dict.keyOf(slot);
        char32_t chars[4] = {};
        bool han = true;
        const int n = int(headChars(utf8, chars, &han));
        if (n == 1) {
            const auto units = QChar::fromUcs4(chars[0]);
            const QStringView key = units;
            const Tables::Slot *entries = lookupSlot(slot, key);
            if (!entries)
                continue;
            QVarLengthArray<int, 4> listed; // readings this character is already listed under
            dict.forEachIndex(*entries, [&](quint32 index) {
                const Tables::Raw &r = dict.entries[index];
                const int syllable = syllables.find(dict.slice(r, r.pinyin, r.pinyinLen));
                if (syllable < 0 || listed.contains(syllable))
                    return;
                listed.append(syllable);
                readers.push_back({syllable, chars[0], quint32(readers.size())});
            });
            continue;
        }
        const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
        const auto *end = p + utf8.size();
        while (p < end)
            counts.add(CEDictBytes::nextScalar(p));
        if (!han || n > 4)
            continue;
        QString key;
        const auto keyText = [&]() -> const QString & {
            if (key.isNull())
                key = QString::fromUtf8(utf8);
            return key;
        };
        const bool composes = std::any_of(chars, chars + n, isCompatibilityHan);
        const Tables::Slot *entries = composes ? lookupSlot(slot, keyText()) : &slot;
        if (!entries)
            continue;
        bool hinted = n != 2;
        dict.forEachIndex(*entries, [&](quint32 index) {
            const Tables::Raw &r = dict.entries[index];
            const QByteArrayView pinyin = dict.slice(r, r.pinyin, r.pinyinLen);
            if (!startsLower(pinyin))
                return;
            const bool asSound = dict.slice(r, r.simp, r.simpLen) == utf8;
            if (hinted && !asSound)
                return;
            const std::optional<QByteArray> d = usableDefinition(dict, r);
            if (!d)
                return;
            if (!hinted) {
                const auto word = quint32(hintStarts.size());
                hintStarts.push_back(quint32(hintTexts.size()));
                appendUtf8(hintTexts, utf8);
                const bool twice = chars[1] == chars[0];
                hints.push_back({chars[0], twice ? 0 : chars[1], word << 1});
                if (!twice)
                    hints.push_back({chars[1], chars[0], (word << 1) | 1});
                hinted = true;
            }
            if (!asSound)
                return;
            // One numbered syllable per character, or no sound word.
            QVarLengthArray<int, 4> syls;
            bool fits = true;
            forEachPiece(pinyin, [&](QByteArrayView piece) {
                const int syllable = syllables.find(piece);
                fits = syls.size() < n && syllable >= 0;
                if (fits)
                    syls.append(syllable);
                return fits;
            });
            if (!fits || syls.size() != n)
                return;
            SoundWord s;
            s.m_length = quint8(n);
            s.m_textAt = quint32(texts.size());
            texts.append(utf8);
            s.m_simpLen = quint16(utf8.size());
            const QByteArrayView trad = dict.slice(r, r.trad, r.tradLen);
            s.m_sameTrad = trad == utf8;
            if (!s.m_sameTrad) {
                texts.append(trad);
                s.m_tradLen = quint16(trad.size());
            }
            for (int k = 0; k < n; ++k) {
                SyllableCache::Info &info = syllables.at(syls.at(k));
                if (info.sylId < 0) {
                    // Numbered in the order first met, as soundId promises.
                    const QString base = info.text.chopped(1);
                    const auto [ini, fin] = PinyinSounds::splitInitial(base);
                    info.sylId = intern(info.text);
                    const int baseId = intern(base), iniId = intern(ini), finId = intern(fin);
                    t->m_syllableParts.resize(t->m_soundNames.size());
                    t->m_syllableParts[size_t(info.sylId)] = {baseId, iniId, finId};
                }
                s.sylIds[k] = info.sylId;
            }
            const QByteArray meaning = QuizGloss::senseGlossUtf8(*d, 28);
            texts.append(meaning);
            s.m_meaningLen = quint32(meaning.size());
            words[n].append(s);
        });
    }

    // What needs every count: each sound word's score (its least common
    // character), the order of the syllable index and each character's hint
    // words, heaviest partner first.
    for (size_t n = 0; n < words.size(); ++n) {
        if (words[n].isEmpty())
            continue;
        for (SoundWord &s : words[n]) {
            int score = std::numeric_limits<int>::max();
            const auto *p = reinterpret_cast<const unsigned char *>(texts.constData()) + s.m_textAt;
            const auto *end = p + s.m_simpLen;
            while (p < end)
                score = std::min(score, counts(CEDictBytes::nextScalar(p)));
            s.score = score;
        }
        t->m_soundWords.insert(int(n), std::move(words[n]));
    }
    std::sort(readers.begin(), readers.end(), [&](const Reader &a, const Reader &b) {
        if (a.syllable != b.syllable)
            return a.syllable < b.syllable;
        const int ca = counts(a.character), cb = counts(b.character);
        return ca != cb ? ca > cb : a.order < b.order;
    });
    t->m_syllableOrder.reserve(readers.size());
    for (size_t i = 0; i < readers.size();) {
        size_t j = i;
        while (j < readers.size() && readers[j].syllable == readers[i].syllable)
            ++j;
        t->m_syllableRuns.insert(syllables.at(readers[i].syllable).text, {quint32(i), quint32(j - i)});
        for (size_t k = i; k < j; ++k)
            t->m_syllableOrder.push_back(readers[k].character);
        i = j;
    }
    for (Hint &h : hints)
        h.weight = h.weight ? quint32(counts(h.weight)) : 0;
    std::sort(hints.begin(), hints.end(), [](const Hint &a, const Hint &b) {
        if (a.around != b.around)
            return a.around < b.around;
        if (a.weight != b.weight)
            return a.weight > b.weight;
        if (a.first() != b.first())
            return a.first();
        return a.order < b.order;
    });
    hintStarts.push_back(quint32(hintTexts.size()));
    t->m_hintOrder.reserve(hints.size());
    for (size_t i = 0; i < hints.size();) {
        size_t j = i;
        while (j < hints.size() && hints[j].around == hints[i].around)
            ++j;
        t->m_hintRuns.insert(hints[i].around, {quint32(i), quint32(j - i)});
        for (size_t k = i; k < j; ++k)
            t->m_hintOrder.push_back(hints[k].word());
        i = j;
    }
    t->m_counts = counts.toHash();
    texts.squeeze();
    hintTexts.squeeze();
    return t;
}

int QuizTables::count(const QString &character) const
{
    const QList<char32_t> s = scalars(character);
    return s.isEmpty() ? 0 : m_counts.value(s.first(), 0);
}

bool QuizTables::everyday(const QString &text) const
{
    const QList<char32_t> s = scalars(text);
    return !s.isEmpty()
           && std::all_of(s.cbegin(), s.cend(), [this](char32_t c) { return count(c) >= kEverydayCount; });
}

bool QuizTables::commonBeside(const QString &character, const QString &asked) const
{
    return count(asked) < kEverydayCount || count(character) > 0;
}

bool QuizTables::soundOption(const QString &character, const QString &asked) const
{
    // The unified block every Chinese font draws; its extensions hold the
    // rare characters many fonts leave out.
    const QList<char32_t> s = scalars(character);
    return s.size() == 1 && s.first() >= 0x4E00 && s.first() <= 0x9FFF && commonBeside(character, asked);
}

int QuizTables::weight(const QString &word, const QString &around) const
{
    const QList<char32_t> a = scalars(around);
    for (const char32_t c : scalars(word)) {
        if (!a.isEmpty() && c == a.first())
            continue;
        if (auto it = m_counts.constFind(c); it != m_counts.constEnd())
            return *it;
    }
    return 0;
}

bool QuizTables::hintOrder(const QString &a, const QString &b, const QString &around) const
{
    const int wa = weight(a, around);
    const int wb = weight(b, around);
    if (wa != wb)
        return wa > wb;
    return a.startsWith(around) && !b.startsWith(around);
}

const QList<SoundWord> &QuizTables::soundWords(int length) const
{
    static const QList<SoundWord> none;
    const auto it = m_soundWords.constFind(length);
    return it == m_soundWords.constEnd() ? none : *it;
}

QStringList QuizTables::syllable(const QString &syllable, int max) const
{
    const auto it = m_syllableRuns.constFind(syllable);
    if (it == m_syllableRuns.constEnd())
        return {};
    const quint32 count = max < 0 ? it->count : std::min(it->count, quint32(max));
    QStringList out;
    out.reserve(count);
    for (quint32 i = it->start; i < it->start + count; ++i)
        out << textOf(m_syllableOrder[i]);
    return out;
}

QString QuizTables::simp(const SoundWord &word) const
{
    return QString::fromUtf8(QByteArrayView(m_soundTexts).sliced(word.m_textAt, word.m_simpLen));
}

QString QuizTables::trad(const SoundWord &word) const
{
    return word.m_sameTrad
        ? simp(word)
        : QString::fromUtf8(QByteArrayView(m_soundTexts).sliced(word.m_textAt + word.m_simpLen, word.m_tradLen));
}

QStringList QuizTables::syllables(const SoundWord &word) const
{
    QStringList out;
    out.reserve(word.m_length);
    for (int i = 0; i < word.m_length; ++i)
        out << m_soundNames.at(word.sylIds[i]);
    return out;
}

QString QuizTables::meaning(const SoundWord &word) const
{
    return QString::fromUtf8(
        QByteArrayView(m_soundTexts).sliced(word.m_textAt + word.m_simpLen + word.m_tradLen, word.m_meaningLen));
}
