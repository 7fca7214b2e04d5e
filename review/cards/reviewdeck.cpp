#include "reviewdeck.h"

#include "loc.h"
#include "refdate.h"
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
    // Sorted as pointers into the store's list; only the deck is copied.
    using Ref = const SavedWord *;
    const auto byReview = [](Ref a, Ref b) { return SavedWord::reviewOrder(*a, *b); };
    const auto copy = [](const std::vector<Ref> &refs, size_t count) {
        QList<SavedWord> out;
        out.reserve(qsizetype(count));
        for (size_t i = 0; i < count && i < refs.size(); ++i)
            out.append(*refs[i]);
        return out;
    };
    const std::optional<int> level = masteryChoice(s.conf);
    const bool all = s.conf == QLatin1String("all");
    if (level || all) {
        std::vector<Ref> deck;
        for (const SavedWord &w : store.words())
            if ((!level || int(w.mastery()) == *level) && passes(w, s) && !done.contains(w.id))
                deck.push_back(&w);
        std::stable_sort(deck.begin(), deck.end(), byReview);
        return copy(deck, deck.size());
    }

    // Today's review: the due words in due order, then split and sorted for review.
    const double now = RefDate::now();
    std::vector<Ref> due;
    for (const SavedWord &w : store.words())
        if (w.isDue(now) && passes(w, s))
            due.push_back(&w);
    std::stable_sort(due.begin(), due.end(), [](Ref a, Ref b) { return SavedWord::dueOrder(*a, *b); });
    std::vector<Ref> old, fresh;
    for (Ref w : due)
        (w->reviewStep ? old : fresh).push_back(w);
    std::stable_sort(old.begin(), old.end(), byReview);
    std::stable_sort(fresh.begin(), fresh.end(), byReview);
    const size_t oldCap = size_t(std::max<qint64>(ReviewDay::oldPerDay - today.doneOld, 0));
    const size_t newCap = size_t(std::max<qint64>(ReviewDay::newPerDay - today.doneNew, 0));
    QList<SavedWord> deck = copy(old, oldCap);
    deck.append(copy(fresh, newCap));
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
    // One card takes the singular, in every interface language.
    if (cards == 1)
        return Loc::tf(QStringLiteral("%d mot à relire · environ %d min"), {qint64(cards), minutes(cards)});
    return Loc::tf(QStringLiteral("%d mots à relire · environ %d min"), {qint64(cards), minutes(cards)});
}

qint64 ReviewDeck::waiting(const WordStore &store)
{
    // The cap rule needs only how many due words have a step and how many not.
    const double now = RefDate::now();
    qint64 old = 0, fresh = 0;
    for (const SavedWord &w : store.words())
        if (w.isDue(now))
            ++(w.reviewStep ? old : fresh);
    return ReviewDay::queue(old, fresh).waiting;
}
