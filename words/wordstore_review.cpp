// The scheduling side of the store: due words, today's cards, answers and undo.
#include "refdate.h"
#include "reviewday.h"
#include "reviewrhythm.h"
#include "wordstore.h"

#include <algorithm>

namespace {
// In the unit of RefDate::now(), so that it can be added to a time directly.
constexpr double kYear = 365 * ReviewRhythm::kDay;
}

QList<SavedWord> WordStore::dueWords() const
{
    // Sorted as pointers and copied once: the start-up and the menu ask for
    // this over every kept word.
    const double now = RefDate::now();
    // The pointers lead into m_words, so the list must not change before the copies below are
    // made.
    std::vector<const SavedWord *> due;
    for (const SavedWord &w : m_words)
        if (w.isDue(now))
            due.push_back(&w);
    // Stable, so words that dueOrder ranks equal keep their order in m_words.
    std::stable_sort(due.begin(), due.end(),
                     [](const SavedWord *a, const SavedWord *b) { return SavedWord::dueOrder(*a, *b); });
    QList<SavedWord> out;
    out.reserve(qsizetype(due.size()));
    for (const SavedWord *w : due)
        out.append(*w);
    return out;
}

// A due word with a review step counts as old, one without as fresh. With 12 due words of which 9
// have a step, ReviewDay::queue gets 9 and 3.
WordStore::QueueCount WordStore::todayQueueCount(const QList<SavedWord> &due)
{
    const qint64 old = std::count_if(due.begin(), due.end(), [](const SavedWord &w) { return w.reviewStep.has_value(); });
    const ReviewDay::Queue q = ReviewDay::queue(old, due.size() - old);
    return {q.today, q.waiting};
}

// Splits the words as todayQueueCount does; a change to the rule in one must be made in the other,
// or the two counts drift apart.
qint64 WordStore::todayCount() const
{
    // The start-up and the menu ask for this: counted without a sorted copy.
    const double now = RefDate::now();
    qint64 old = 0, fresh = 0;
    for (const SavedWord &w : m_words)
        if (w.isDue(now))
            ++(w.reviewStep ? old : fresh);
    return ReviewDay::queue(old, fresh).today;
}

void WordStore::grade(const QUuid &id, int grade)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    SavedWord &w = m_words[i];
    const double now = RefDate::now();
    // A word without a step starts at 0, and a stored value outside 0 to kTop is pulled into range
    // before it is narrowed to int.
    const int step = int(std::clamp<qint64>(w.reviewStep.value_or(0), 0, ReviewRhythm::kTop));
    const ReviewRhythm::Next n = ReviewRhythm::next(step, w.isEarly(now), grade);
    w.reviewStep = n.step;
    w.confidence = grade;
    w.reviews = w.reviews.value_or(0) + 1;
    // A low grade brings a "known" word back among the active ones; "useless" stays, whatever the
    // grade.
    if (grade <= 2 && w.archived == QStringLiteral("known"))
        w.archived.reset();
    w.senseTurn = w.senseTurn.value_or(0) + 1;
    w.reviewDue = now + n.seconds;
    w.lastSeen = now;
    changed();
    save();
}

// Moves the due date only: step, confidence and review count stay, since rereading is not an
// answer.
void WordStore::markReread(const QUuid &id)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    SavedWord &w = m_words[i];
    const double now = RefDate::now();
    // The step is capped at 6 and the wait is at least one day, so an interval of half a day
    // becomes a full one.
    const double days = std::max(ReviewRhythm::intervalDays(int(std::min<qint64>(w.reviewStep.value_or(0), 6))), 1.0);
    w.reviewDue = now + days * ReviewRhythm::kDay;
    w.lastSeen = now;
    w.senseTurn = w.senseTurn.value_or(0) + 1;
    changed();
    save();
}

// Returns the entry as it was before the change, which restore() can put back. For "useless", the
// step and due date are left alone.
std::optional<SavedWord> WordStore::archive(const QUuid &id, bool known)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return std::nullopt;
    const SavedWord before = m_words.at(i);
    SavedWord &w = m_words[i];
    const double now = RefDate::now();
    if (known) {
        w.archived = QStringLiteral("known");
        w.reviewStep = ReviewRhythm::kTop;
        w.confidence = 5;
        w.reviewDue = now + kYear;
    } else {
        w.archived = QStringLiteral("useless");
    }
    w.lastSeen = now;
    changed();
    save();
    return before;
}

void WordStore::markTriaged(const QUuid &id)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    m_words[i].triaged = true;
    changed();
    save();
}

void WordStore::restore(const SavedWord &previous, const std::optional<QUuid> &addedId)
{
    bool removed = false;
    if (addedId)
        removed = m_words.removeIf([&](const SavedWord &w) { return w.id == *addedId; }) > 0;
    // Looked up after the removal, which may have shifted the positions. An entry that is gone by
    // now is not inserted again.
    const qsizetype i = indexOf(previous.id);
    if (i >= 0)
        m_words[i] = previous;
    if (i >= 0 || removed) {
        // A removal alone is written too: an undo must not come back after a restart.
        changed();
        save();
    }
}
