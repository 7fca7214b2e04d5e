#include "quiztables.h"

#include "cedictbytes.h"
#include "graphemes.h"
#include "nfckey.h"
#include "pinyinsounds.h"
#include "quizgloss.h"

#include <QMutex>
#include <QVarLengthArray>
#include <atomic>
#include <mutex>
#include <algorithm>
#include <limits>

namespace {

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

bool startsLower(const QString &pinyin)
{
    return !pinyin.isEmpty() && pinyin.front().isLower();
}

// The first definition that is a meaning rather than a cross-reference, or
// none; an entry with an excluded word in any definition has none.
std::optional<QString> usableDefinition(const Entry &e)
{
    std::optional<QString> first;
    for (const QString &d : e.defs) {
        if (QuizGloss::isExcluded(d))
            return std::nullopt;
        if (!first && !QuizGloss::isReference(d))
            first = d;
    }
    return first;
}

// The code points of a headword's bytes, which the dictionary has checked
// are valid UTF-8.
QVarLengthArray<char32_t, 8> scalarsOf(QByteArrayView utf8)
{
    QVarLengthArray<char32_t, 8> out;
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *end = p + utf8.size();
    while (p < end)
        out.append(CEDictBytes::nextScalar(p));
    return out;
}

// The pieces of a reading between blanks, as PinyinSounds::syllables cuts
// them; stops when fn returns false.
template<typename Fn>
void forEachPiece(QStringView reading, Fn fn)
{
    qsizetype start = 0;
    while (start < reading.size()) {
        qsizetype end = reading.indexOf(u' ', start);
        if (end < 0)
            end = reading.size();
        if (end > start && !fn(reading.sliced(start, end - start)))
            return;
        start = end + 1;
    }
}

// The numbered syllables of the dictionary's readings, each normalised and
// checked once. The dictionary holds a hundred thousand readings but only a
// few thousand distinct pieces: a piece of at most eight plain characters is
// found by its characters packed in 64 bits, without making a string.
class SyllableCache
{
public:
    struct Info
    {
        QString text; // normalised ("lü4")
        int sylId = -1, baseId = -1, iniId = -1, finId = -1; // set when a sound word first uses it
    };

    // The syllable a piece of a reading normalises to, or -1 when that is not
    // a numbered syllable.
    int find(QStringView piece)
    {
        quint64 packed = 0;
        const bool packable = pack(piece, packed);
        if (packable) {
            if (const auto it = m_packed.constFind(packed); it != m_packed.constEnd())
                return *it;
        }
        const QString text = PinyinSounds::normalized(piece.toString());
        int index = -1;
        if (PinyinSounds::isNumberedSyllable(text)) {
            auto it = m_byText.constFind(text);
            if (it == m_byText.constEnd()) {
                it = m_byText.insert(text, int(m_infos.size()));
                m_infos.append({text});
            }
            index = *it;
        }
        if (packable)
            m_packed.insert(packed, index);
        return index;
    }

    Info &at(int index) { return m_infos[index]; }

private:
    // Up to eight characters, each ASCII (but NUL), ü or Ü, one byte each.
    static bool pack(QStringView piece, quint64 &out)
    {
        if (piece.size() > 8)
            return false;
        out = 0;
        for (const QChar c : piece) {
            quint64 byte;
            if (c.unicode() > 0 && c.unicode() < 0x80)
                byte = c.unicode();
            else if (c.unicode() == 0x00FC)
                byte = 0x80;
            else if (c.unicode() == 0x00DC)
                byte = 0x81;
            else
                return false;
            out = (out << 8) | byte;
        }
        return true;
    }

    QHash<quint64, int> m_packed;
    QHash<QString, int> m_byText;
    QList<Info> m_infos;
};

// A two-character word offered as the hint of each of its characters.
struct Hint
{
    QString word;
    char32_t chars[2];
};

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

Q_DECLARE_TYPEINFO(Hint, Q_RELOCATABLE_TYPE);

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
    const CEDict::Map map(snapshot);
    if (map.isEmpty())
        return nullptr;
    c.building = true;
    c.tables = build(map);
    c.snapshot = snapshot;
    c.building = false;
    return c.tables;
}

std::shared_ptr<QuizTables> QuizTables::build(const CEDict::Map &map)
{
    auto t = std::make_shared<QuizTables>();
    const auto intern = [&t](const QString &sound) {
        auto it = t->m_soundIds.constFind(sound);
        if (it == t->m_soundIds.constEnd())
            it = t->m_soundIds.insert(sound, int(t->m_soundIds.size()));
        return *it;
    };
    SyllableCache syllables;
    QHash<char32_t, QList<Hint>> hints;

    // One walk of the headwords. Commonness counts every occurrence in every
    // key of two or more characters; entries are decoded only for single
    // characters (the syllable index) and words of two to four Han
    // characters (hint words and sound words).
    // A headword a lookup would compose first (a compatibility ideograph)
    // is read as a lookup reads it, with its composed form's entries.
    const auto entriesOf = [&map](const CEDict::Map::Headword &headword, const QString &key) {
        return NfcKey::mayChange(key) ? map.value(key) : headword.entries();
    };
    hintsReserve:;
    map.forEachHeadword([&](const CEDict::Map::Headword &headword) {
        const QVarLengthArray<char32_t, 8> chars = scalarsOf(headword.utf8());
        if (chars.size() == 1) {
            const QString key = headword.word();
            QStringList readings;
            if (NfcKey::mayChange(key)) {
                for (const Entry &e : map.value(key))
                    readings << e.pinyin;
            } else {
                readings = headword.readings();
            }
            QVarLengthArray<int, 4> listed; // readings this character is already listed under
            for (const QString &reading : std::as_const(readings)) {
                const int syllable = syllables.find(reading);
                if (syllable < 0 || listed.contains(syllable))
                    continue;
                listed.append(syllable);
                t->m_syllables[syllables.at(syllable).text].append(key);
            }
            return true;
        }
        bool han = chars.size() <= 4;
        for (const char32_t c : chars) {
            ++t->m_counts[c];
            han = han && CEDict::isHan(c);
        }
        if (!han)
            return true;

        const QString key = headword.word();
        const int n = int(chars.size());
        bool hinted = n != 2;
        for (const Entry &e : entriesOf(headword, key)) {
            if (!startsLower(e.pinyin))
                continue;
            const bool asSound = e.simp == key;
            if (hinted && !asSound)
                continue;
            const std::optional<QString> d = usableDefinition(e);
            if (!d)
                continue;
            if (!hinted) {
                hints[chars.at(0)].append({key, {chars.at(0), chars.at(1)}});
                if (chars.at(1) != chars.at(0))
                    hints[chars.at(1)].append({key, {chars.at(0), chars.at(1)}});
                hinted = true;
            }
            if (!asSound)
                continue;
            // One numbered syllable per character, or no sound word.
            QVarLengthArray<int, 4> syls;
            bool fits = true;
            forEachPiece(e.pinyin, [&](QStringView piece) {
                const int syllable = syllables.find(piece);
                fits = syls.size() < n && syllable >= 0;
                if (fits)
                    syls.append(syllable);
                return fits;
            });
            if (!fits || syls.size() != n)
                continue;
            SoundWord s;
            s.simp = key;
            s.trad = e.trad;
            s.syls.reserve(n);
            for (int i = 0; i < n; ++i) {
                SyllableCache::Info &info = syllables.at(syls.at(i));
                if (info.sylId < 0) {
                    // Numbered in the order first met, as soundId promises.
                    const QString base = info.text.chopped(1);
                    const auto [ini, fin] = PinyinSounds::splitInitial(base);
                    info.sylId = intern(info.text);
                    info.baseId = intern(base);
                    info.iniId = intern(ini);
                    info.finId = intern(fin);
                }
                s.syls << info.text;
                s.sylIds[i] = info.sylId;
                s.baseIds[i] = info.baseId;
                s.iniIds[i] = info.iniId;
                s.finIds[i] = info.finId;
            }
            s.meaning = QuizGloss::shortGloss(*d, 28);
            t->m_soundWords[n].append(std::move(s));
        }
        return true;
    });

    // What needs every count: the order of the syllable index, each sound
    // word's score, each character's hint words, heaviest partner first.
    for (QStringList &list : t->m_syllables)
        std::stable_sort(list.begin(), list.end(),
                         [&t](const QString &a, const QString &b) { return t->commonerFirst(a, b); });
    for (QList<SoundWord> &words : t->m_soundWords) {
        for (SoundWord &s : words) {
            int score = std::numeric_limits<int>::max();
            forEachScalar(s.simp, [&](char32_t c) { score = std::min(score, t->count(c)); });
            s.score = score;
        }
    }
    for (auto it = hints.begin(); it != hints.end(); ++it) {
        const char32_t around = it.key();
        struct Weighed
        {
            int weight;
            bool first;
            QString word;
        };
        QList<Weighed> list;
        list.reserve(it->size());
        for (const Hint &h : std::as_const(*it)) {
            // Every character of a word of two is counted: the partner's
            // count, or none when the word repeats `around`.
            int weight = 0;
            for (const char32_t c : h.chars) {
                if (c != around) {
                    weight = t->count(c);
                    break;
                }
            }
            list.append({weight, h.chars[0] == around, h.word});
        }
        std::stable_sort(list.begin(), list.end(), [](const Weighed &a, const Weighed &b) {
            return a.weight != b.weight ? a.weight > b.weight : (a.first && !b.first);
        });
        QStringList sorted;
        sorted.reserve(list.size());
        for (const Weighed &w : list)
            sorted << w.word;
        t->m_hints.insert(textOf(around), sorted);
    }
    return t;
}

int QuizTables::count(const QString &character) const
{
    const QList<char32_t> s = scalars(character);
    return s.isEmpty() ? 0 : m_counts.value(s.first(), 0);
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

QString QuizTables::hintWord(const QString &text, HintScript script, const QString &word, const CEDict &dict) const
{
    if (text.isEmpty())
        return {};
    const QString first = Graphemes::firstCharacters(text, 1);
    if (!CEDict::isHan(QStringView(first)))
        return {};
    QStringList list = m_hints.value(first);
    if (list.isEmpty()) {
        const QString trad = dict.convertScript(text, CEDict::Script::Traditional);
        const QString other = trad != text ? trad : dict.convertScript(text, CEDict::Script::Simplified);
        list = m_hints.value(Graphemes::firstCharacters(other, 1));
    }
    const QString wordTrad = dict.convertScript(word, CEDict::Script::Traditional);
    const QString wordSimp = dict.convertScript(word, CEDict::Script::Simplified);
    for (const QString &h : list) {
        if (h == word || h == wordTrad || h == wordSimp)
            continue;
        switch (script) {
        case HintScript::Simplified: return dict.convertScript(h, CEDict::Script::Simplified);
        case HintScript::Traditional: return dict.convertScript(h, CEDict::Script::Traditional);
        case HintScript::AsIs: return h;
        }
    }
    return {};
}
