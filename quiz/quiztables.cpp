#include "quiztables.h"

#include "graphemes.h"
#include "pinyinsounds.h"
#include "quizgloss.h"

#include <QMutex>
#include <atomic>
#include <mutex>
#include <algorithm>

namespace {

// The code points of a headword. Dictionary keys are Han text, where one code
// point is one character.
QList<char32_t> scalars(const QString &key)
{
    QList<char32_t> out;
    out.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key.at(i);
        if (c.isHighSurrogate() && i + 1 < key.size() && key.at(i + 1).isLowSurrogate()) {
            out.append(QChar::surrogateToUcs4(c, key.at(i + 1)));
            ++i;
        } else {
            out.append(c.unicode());
        }
    }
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
    // Commonness: every occurrence in every key of two or more characters.
    // Keys alone are cheap to walk; entries are read only where needed.
    QStringList singles;
    QList<std::pair<QString, QList<char32_t>>> words; // 2 to 4 characters, all Han
    map.forEachKey([&](const QString &key) {
        QList<char32_t> chars = scalars(key);
        if (chars.size() == 1) {
            singles << key;
            return true;
        }
        bool han = chars.size() <= 4;
        for (const char32_t c : chars) {
            ++t->m_counts[c];
            han = han && CEDict::isHan(c);
        }
        if (han)
            words.append({key, std::move(chars)});
        return true;
    });

    // Syllable index.
    for (const QString &key : singles) {
        for (const Entry &e : map.value(key)) {
            const QString reading = PinyinSounds::normalized(e.pinyin);
            if (!PinyinSounds::isNumberedSyllable(reading))
                continue;
            QStringList &list = t->m_syllables[reading];
            if (!list.contains(key))
                list.append(key);
        }
    }
    for (QStringList &list : t->m_syllables)
        std::stable_sort(list.begin(), list.end(),
                         [&t](const QString &a, const QString &b) { return t->commonerFirst(a, b); });

    // Hint words and sound words.
    QHash<char32_t, QStringList> hints;
    for (const auto &[key, chars] : words) {
        const int n = int(chars.size());
        const EntryList entries = map.value(key);
        bool hinted = n != 2;
        int score = -1;
        for (const Entry &e : entries) {
            if (!startsLower(e.pinyin))
                continue;
            const bool asSound = e.simp == key;
            if (hinted && !asSound)
                continue;
            const std::optional<QString> d = usableDefinition(e);
            if (!d)
                continue;
            if (!hinted) {
                hints[chars.at(0)].append(key);
                if (chars.at(1) != chars.at(0))
                    hints[chars.at(1)].append(key);
                hinted = true;
            }
            if (!asSound)
                continue;
            const QStringList syls = PinyinSounds::syllables(e.pinyin);
            if (syls.size() != n || !PinyinSounds::allNumberedSyllables(syls))
                continue;
            if (score < 0) {
                score = t->count(chars.at(0));
                for (const char32_t c : chars)
                    score = std::min(score, t->count(c));
            }
            SoundWord s;
            s.simp = key;
            s.trad = e.trad;
            s.syls = syls;
            for (const QString &syl : syls) {
                const QString base = syl.chopped(1);
                const auto [ini, fin] = PinyinSounds::splitInitial(base);
                s.bases << base;
                s.inis << ini;
                s.fins << fin;
            }
            s.score = score;
            s.meaning = QuizGloss::shortGloss(*d, 28);
            const auto intern = [&t](const QString &sound) {
                auto it = t->m_soundIds.constFind(sound);
                if (it == t->m_soundIds.constEnd())
                    it = t->m_soundIds.insert(sound, int(t->m_soundIds.size()));
                return *it;
            };
            for (qsizetype i = 0; i < syls.size(); ++i) {
                s.sylIds << intern(s.syls.at(i));
                s.baseIds << intern(s.bases.at(i));
                s.iniIds << intern(s.inis.at(i));
                s.finIds << intern(s.fins.at(i));
            }
            t->m_soundWords[n].append(std::move(s));
        }
    }
    // Each character's hint words, heaviest partner first, weighed once.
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
        for (const QString &w : *it) {
            const QList<char32_t> chars = scalars(w);
            int weight = 0;
            for (const char32_t c : chars) {
                if (c == around)
                    continue;
                if (auto found = t->m_counts.constFind(c); found != t->m_counts.constEnd()) {
                    weight = *found;
                    break;
                }
            }
            list.append({weight, chars.first() == around, w});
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
