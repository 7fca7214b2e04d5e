/*
 * Runs one review window on top of the store. The deck is rebuilt on each call from the store, the
 * settings, the ids handled here and the day's counters, so the current card is simply its first
 * entry and no index is kept. One undo slot, paired with a timer, holds the last throw or cut.
 * State changes end in changed(), which the store's own signal also raises.
 */
#include "reviewsession.h"

#include "clock.h"
#include "reviewday.h"
#include "usage.h"
#include "userdefaults.h"
#include "wordstore.h"

ReviewSession::ReviewSession(WordStore &store, Clock &clock, UserDefaults &defaults, ReviewNeighbours neighbours,
                             QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_defaults(defaults)
    , m_neighbours(std::move(neighbours))
    , m_settings(ReviewSettings::load(defaults))
{
    connect(&m_store, &WordStore::wordsChanged, this, &ReviewSession::changed);
}

ReviewSession::~ReviewSession()
{
    // The pending callback captures this, so it must not outlive the session.
    if (m_undoTimer)
        m_clock.cancel(m_undoTimer);
}

void ReviewSession::setSettings(const ReviewSettings &s)
{
    if (s == m_settings)
        return;
    // Display options are left out of the test: switching one keeps the card as far uncovered as
    // it was.
    const bool deckChanged = s.conf != m_settings.conf || s.type != m_settings.type || s.source != m_settings.source
                             || s.theme != m_settings.theme;
    m_settings = s;
    m_settings.save(m_defaults);
    if (deckChanged)
        resetReveal();
    emit changed();
}

void ReviewSession::showAll()
{
    ReviewSettings s = m_settings;
    s.conf = QStringLiteral("due");
    s.type.clear();
    s.source.clear();
    s.theme.clear();
    setSettings(s);
}

void ReviewSession::appear()
{
    Usage::bump(QStringLiteral("ruzera"));
    if (m_neighbours.classifyUnthemed)
        m_neighbours.classifyUnthemed();
    ReviewSettings s = m_settings;
    // A filter that no word carries would let nothing through and leave the deck empty.
    if (!s.source.isEmpty() && !works().contains(s.source))
        s.source.clear();
    // themes() lists only table ids and "autre", so a theme missing from the table is dropped even
    // if words still carry it.
    if (!s.theme.isEmpty() && !themes().contains(s.theme))
        s.theme.clear();
    setSettings(s);
}

QList<SavedWord> ReviewSession::deck() const
{
    // The done ids filter only the "all" and mastery decks. Today's review goes by due dates and
    // the daily counters instead, so a card that is still due after its answer stays in it.
    return ReviewDeck::build(m_store, m_settings, m_done, {ReviewDay::doneOld(), ReviewDay::doneNew()});
}

std::optional<SavedWord> ReviewSession::current() const
{
    const QList<SavedWord> d = deck();
    if (d.isEmpty())
        return std::nullopt;
    return d.first();
}

QStringList ReviewSession::works() const
{
    return ReviewDeck::works(m_store.words());
}

QStringList ReviewSession::themes() const
{
    return ReviewDeck::themes(m_store.words(), m_neighbours.themeTable());
}

CardReveal::Flags ReviewSession::currentFlags(const SavedWord &w) const
{
    return CardReveal::flags(w, m_settings, m_revealStep, m_revealed);
}

bool ReviewSession::offersShowAll(const SavedWord &w) const
{
    return CardReveal::offersShowAll(w, m_settings, m_revealed);
}

void ReviewSession::advanceReveal()
{
    ++m_revealStep;
    emit changed();
}

void ReviewSession::revealAll()
{
    m_revealed = true;
    emit changed();
}

void ReviewSession::toggleThrowing()
{
    m_throwing = !m_throwing;
    emit changed();
}

void ReviewSession::closeThrowing()
{
    m_throwing = false;
    emit changed();
}

bool ReviewSession::holds(const QUuid &id) const
{
    for (const SavedWord &w : m_store.words())
        if (w.id == id)
            return true;
    return false;
}

void ReviewSession::answer(const QList<SavedWord> &cards, int grade)
{
    for (const SavedWord &w : cards) {
        const int before = int(w.mastery());
        // A word removed meanwhile changes nothing, so it counts for nothing today.
        const bool there = holds(w.id);
        // A word with a step counts against the old cap unless this window has already handled it,
        // whatever the grade. A new word counts only when graded: "Juste relu" (0) takes nothing
        // from the day's new cards.
        if (w.reviewStep) {
            if (there && !m_done.contains(w.id))
                ReviewDay::addOld();
        } else if (there && grade >= 1) {
            ReviewDay::addNew();
        }
        if (grade >= 1)
            m_store.grade(w.id, grade);
        else
            m_store.markReread(w.id);
        // w is a snapshot from before the grade, so the new mastery has to be read from the store.
        // Going from 2 to 3 counts as an upgrade; going from 0 to 1 does not.
        for (const SavedWord &now : m_store.words())
            if (now.id == w.id) {
                if (before >= 1 && before < int(now.mastery()))
                    ++m_upgraded;
                break;
            }
    }
    // Grading ends the offer to take back an earlier throw or cut.
    clearUndo();
    m_throwing = false;
    m_doneToday += int(cards.size());
    for (const SavedWord &w : cards)
        m_done.insert(w.id);
    resetReveal();
    emit changed();
}

void ReviewSession::answerCurrent(int grade)
{
    if (const std::optional<SavedWord> w = current())
        answer({*w}, grade);
}

void ReviewSession::throwCard(const SavedWord &w, bool known)
{
    // When the store hands back no previous word, an undo already on offer stays. A throw adds to
    // neither m_doneToday nor the day's counters.
    if (std::optional<SavedWord> previous = m_store.archive(w.id, known))
        setUndo({std::move(*previous), std::nullopt, QStringLiteral("throw")});
    m_throwing = false;
    m_done.insert(w.id);
    resetReveal();
    emit changed();
}

void ReviewSession::throwCurrent(bool known)
{
    if (const std::optional<SavedWord> w = current())
        throwCard(*w, known);
}

void ReviewSession::noteCut(const SavedWord &before, const std::optional<QUuid> &added)
{
    setUndo({before, added, QStringLiteral("cut")});
    resetReveal();
    emit changed();
}

void ReviewSession::undo()
{
    if (!m_lastUndo)
        return;
    // Copied first, because clearUndo empties the slot this is read from.
    const Undo u = *m_lastUndo;
    clearUndo();
    m_store.restore(u.before, u.extra);
    emit changed();
}

void ReviewSession::resetReveal()
{
    m_revealed = false;
    m_revealStep = 0;
}

void ReviewSession::setUndo(Undo undo)
{
    // Each change gets its own full wait; a wait only ever clears the change
    // it was started for.
    clearUndo();
    m_lastUndo = std::move(undo);
    m_undoTimer = m_clock.after(kUndoMs, [this] {
        // Zero means no timer is pending, so later calls do not cancel one that has already fired.
        m_undoTimer = 0;
        m_lastUndo.reset();
        emit changed();
    });
}

void ReviewSession::clearUndo()
{
    if (m_undoTimer) {
        m_clock.cancel(m_undoTimer);
        m_undoTimer = 0;
    }
    m_lastUndo.reset();
}
