/*
 * Offers untouched words one at a time for a quick verdict. The list is filtered and sorted from
 * the store on each call, with no position kept, so moving on depends on the store change taking
 * the answered word out of the filter. The last answered word is kept as a copy, one deep, for
 * undo.
 */
#include "quicksort.h"

#include "loc.h"
#include "wordstore.h"

#include <algorithm>

QuickSort::QuickSort(WordStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    connect(&m_store, &WordStore::wordsChanged, this, &QuickSort::changed);
}

QList<SavedWord> QuickSort::newWords() const
{
    QList<SavedWord> out;
    for (const SavedWord &w : m_store.words())
        if (!w.reviewStep && !w.archived && !w.triaged.value_or(false))
            out.append(w);
    // Stable, so words that compare equal keep the store's order and the current card does not
    // jump between calls.
    std::stable_sort(out.begin(), out.end(), &SavedWord::reviewOrder);
    return out;
}

std::optional<SavedWord> QuickSort::current() const
{
    const QList<SavedWord> words = newWords();
    if (words.isEmpty())
        return std::nullopt;
    return words.first();
}

void QuickSort::answer(const SavedWord &w, Answer a)
{
    switch (a) {
    case Answer::Known: m_store.archive(w.id, true); break;
    case Answer::ToLearn: m_store.markTriaged(w.id); break;
    case Answer::Useless: m_store.archive(w.id, false); break;
    }
    // answerKey passes its own copy, so this holds the word as it stood before the store call.
    m_last = w;
    ++m_sortedNow;
    emit changed();
}

bool QuickSort::answerKey(int key)
{
    // The cast below needs a value of Answer, whose members run from 1 to 3.
    if (key < 1 || key > 3)
        return false;
    const std::optional<SavedWord> w = current();
    if (!w)
        return false;
    answer(*w, Answer(key));
    return true;
}

void QuickSort::undo()
{
    if (!m_last)
        return;
    const SavedWord previous = *m_last;
    m_last.reset();
    m_sortedNow = std::max(m_sortedNow - 1, 0);
    m_store.restore(previous, std::nullopt);
    emit changed();
}

QString QuickSort::explanation()
{
    // The known answer schedules the word a year ahead (the store's archive).
    return Loc::t(QStringLiteral("« À apprendre » : le mot passe en tête des nouvelles cartes (10 par jour). "
                                 "« Je connais » : il ne revient que dans un an."));
}
