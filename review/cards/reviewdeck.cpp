#include "reviewdeck.h"

#include "loc.h"
#include "reviewday.h"
#include "wordstore.h"

#include <algorithm>

namespace {

// The mastery level a deck choice names ("m0" … "m5"; "m9" names none).
std::optional<int> masteryChoice(const QString &conf)
{
    if (!conf.startsWith(u'm'))
        return std::nullopt;
    bool ok = false;
    const int k = conf.mid(1).toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return k;
}

} // namespace

bool ReviewDeck::passes(const SavedWord &w, const ReviewSettings &s)
{
    if (!s.type.isEmpty() && w.kindLabel() != s.type)
        return false;
    if (!s.source.isEmpty() && w.source != s.source)
        return false;
    if (!s.theme.isEmpty() && w.theme != s.theme)
        return false;
    return w.archived != QStringLiteral("useless");
}

QList<SavedWord> ReviewDeck::build(const WordStore &store, const ReviewSettings &s, const QSet<QUuid> &done,
                                   Counts today)
{
    const std::optional<int> level = masteryChoice(s.conf);
    const bool all = s.conf == QLatin1String("all");
    QList<SavedWord> deck;
    if (level || all) {
        for (const SavedWord &w : store.words())
            if ((!level || int(w.mastery()) == *level) && passes(w, s) && !done.contains(w.id))
                deck.append(w);
        std::stable_sort(deck.begin(), deck.end(), &SavedWord::reviewOrder);
        return deck;
    }

    QList<SavedWord> old, fresh;
    for (const SavedWord &w : store.dueWords())
        if (passes(w, s))
            (w.reviewStep ? old : fresh).append(w);
    std::stable_sort(old.begin(), old.end(), &SavedWord::reviewOrder);
    std::stable_sort(fresh.begin(), fresh.end(), &SavedWord::reviewOrder);
    const qsizetype oldCap = std::max<qint64>(ReviewDay::oldPerDay - today.doneOld, 0);
    const qsizetype newCap = std::max<qint64>(ReviewDay::newPerDay - today.doneNew, 0);
    deck = old.mid(0, std::min(oldCap, old.size()));
    deck.append(fresh.mid(0, std::min(newCap, fresh.size())));
    return deck;
}

QStringList ReviewDeck::works(const QList<SavedWord> &words)
{
    QSet<QString> seen;
    QStringList out;
    for (const SavedWord &w : words)
        if (w.source && !seen.contains(*w.source)) {
            seen.insert(*w.source);
            out.append(*w.source);
        }
    // QString's operator< compares UTF-16 code units, which orders the BMP as
    // code points do; surrogates sort after it, as the scalars they encode.
    std::sort(out.begin(), out.end());
    return out;
}

QStringList ReviewDeck::themes(const QList<SavedWord> &words, const QStringList &table)
{
    QSet<QString> carried;
    for (const SavedWord &w : words)
        if (w.theme)
            carried.insert(*w.theme);
    QStringList out;
    for (const QString &id : table + QStringList{QStringLiteral("autre")})
        if (carried.contains(id) && !out.contains(id))
            out.append(id);
    return out;
}

std::array<qint64, 6> ReviewDeck::masteryCounts(const QList<SavedWord> &words)
{
    std::array<qint64, 6> counts{};
    for (const SavedWord &w : words)
        ++counts[size_t(w.mastery())];
    return counts;
}

int ReviewDeck::minutes(qsizetype cards)
{
    return cards < 3 ? 1 : int(cards / 3);
}

QString ReviewDeck::countLine(qsizetype cards)
{
    return Loc::tf(QStringLiteral("%d phrases à relire · environ %d min"), {qint64(cards), minutes(cards)});
}

qint64 ReviewDeck::waiting(const WordStore &store)
{
    return WordStore::todayQueueCount(store.dueWords()).waiting;
}
