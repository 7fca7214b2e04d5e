#include "quiztables.h"

#include "graphemes.h"
#include "pinyinsounds.h"
#include "quizgloss.h"

#include <QMutex>
#include <algorithm>

namespace {

// The characters of a headword. Dictionary keys are Han text, where one code
// point is one character; anything else goes through the general splitter.
QStringList keyChars(const QString &key)
{
    return Graphemes::characters(key);
}

bool allHanChars(const QStringList &chars)
{
    for (const QString &c : chars)
        if (!CEDict::isHan(QStringView(c)))
            return false;
    return true;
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
    std::weak_ptr<const CEDict::Tables> snapshot;
    std::shared_ptr<const QuizTables> tables;
};

Cache &cache()
{
    static Cache c;
    return c;
}

} // namespace

std::shared_ptr<const QuizTables> QuizTables::of(const CEDict &dict)
{
    const std::shared_ptr<const CEDict::Tables> snapshot = dict.tables();
    if (!snapshot)
        return nullptr;
    Cache &c = cache();
    QMutexLocker locker(&c.lock);
    if (c.tables && !c.snapshot.owner_before(snapshot) && !snapshot.owner_before(c.snapshot))
        return c.tables;
    const CEDict::Map map(snapshot);
    if (map.isEmpty())
        return nullptr;
    c.tables = build(map);
    c.snapshot = snapshot;
    return c.tables;
}

std::shared_ptr<QuizTables> QuizTables::build(const CEDict::Map &map)
{
    auto t = std::make_shared<QuizTables>();
    struct Key
    {
        QString word;
        QStringList chars;
        EntryList entries;
    };
    QList<Key> singles;
    QList<Key> longer;
    map.forEach([&](const QString &word, const EntryList &entries) {
        QStringList chars = keyChars(word);
        if (chars.size() == 1)
            singles.append({word, std::move(chars), entries});
        else if (chars.size() >= 2)
            longer.append({word, std::move(chars), entries});
        return true;
    });

    // Commonness: every occurrence in every key of two or more characters.
    for (const Key &k : longer)
        for (const QString &c : k.chars)
            ++t->m_counts[c];

    // Syllable index.
    for (const Key &k : singles) {
        for (const Entry &e : k.entries) {
            const QString reading = PinyinSounds::normalized(e.pinyin);
            if (!PinyinSounds::isNumberedSyllable(reading) || reading.contains(u' '))
                continue;
            QStringList &list = t->m_syllables[reading];
            if (!list.contains(k.word))
                list.append(k.word);
        }
    }
    for (QStringList &list : t->m_syllables)
        std::stable_sort(list.begin(), list.end(),
                         [&t](const QString &a, const QString &b) { return t->commonerFirst(a, b); });

    // Hint words and sound words.
    for (const Key &k : longer) {
        const int n = int(k.chars.size());
        if (n > 4 || !allHanChars(k.chars))
            continue;
        if (n == 2) {
            for (const Entry &e : k.entries) {
                if (!startsLower(e.pinyin) || !usableDefinition(e))
                    continue;
                t->m_hints[k.chars.at(0)].append(k.word);
                if (k.chars.at(1) != k.chars.at(0))
                    t->m_hints[k.chars.at(1)].append(k.word);
                break;
            }
        }
        int score = -1;
        for (const Entry &e : k.entries) {
            if (e.simp != k.word || !startsLower(e.pinyin))
                continue;
            const std::optional<QString> d = usableDefinition(e);
            if (!d)
                continue;
            const QStringList syls = PinyinSounds::syllables(e.pinyin);
            if (syls.size() != n || !PinyinSounds::allNumberedSyllables(syls))
                continue;
            if (score < 0) {
                score = t->count(k.chars.at(0));
                for (const QString &c : k.chars)
                    score = std::min(score, t->count(c));
            }
            SoundWord s;
            s.simp = k.word;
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
            t->m_soundWords[n].append(std::move(s));
        }
    }
    for (auto it = t->m_hints.begin(); it != t->m_hints.end(); ++it) {
        const QString around = it.key();
        std::stable_sort(it->begin(), it->end(), [&t, &around](const QString &a, const QString &b) {
            return t->hintOrder(a, b, around);
        });
    }
    return t;
}

int QuizTables::weight(const QString &word, const QString &around) const
{
    for (const QString &c : keyChars(word)) {
        if (c == around)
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
