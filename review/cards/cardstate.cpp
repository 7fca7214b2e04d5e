/*
 * Keeps the view state of one review card, tied to a word id and a sense index, and clears it when
 * either changes. A check by the AI writes its answer to the store at once and leaves a proposal
 * with a copy of the old texts: taking back writes that copy to the store again, accepting only
 * drops it. Late answers must pass the alive token and the generation number before they touch the
 * card.
 */
#include "cardstate.h"

#include "wordstore.h"

namespace {

// The verified translation of sense k.
std::optional<QString> verified(const SavedWord &w, int k)
{
    // Index 0 is the word's own sentence; further senses count from 1, so k = 2 needs two entries
    // and reads at(1).
    if (k == 0)
        return w.sentenceMeaning;
    if (w.senses && k >= 1 && w.senses->size() >= k)
        return w.senses->at(k - 1).sentenceMeaning;
    return std::nullopt;
}

std::optional<QString> automatic(const SavedWord &w, int k)
{
    if (k == 0)
        return w.sentenceAuto;
    if (w.senses && k >= 1 && w.senses->size() >= k)
        return w.senses->at(k - 1).sentenceAuto;
    return std::nullopt;
}

} // namespace

CardState::CardState(WordStore &store, ReviewAI &ai, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_ai(ai)
{
}

CardState::~CardState()
{
    *m_alive = false;
}

void CardState::show(const SavedWord &w)
{
    const int k = w.currentSenseIndex();
    // Same word and sense: an open form or proposal survives, so recheck() and toggleEditing() can
    // call this first at no cost.
    if (w.id == m_id && k == m_k)
        return;
    reset();
    m_id = w.id;
    m_k = k;
}

void CardState::reset()
{
    // Makes a check still under way stale: recheck() compares the number it captured with this
    // one.
    ++m_generation;
    m_checking = false;
    m_proposal.reset();
    m_undo.reset();
    m_editing = false;
    m_cutting = false;
    m_meaning.reset();
    m_fetchStarted = false;
    m_listened = false;
    m_form = {};
}

bool CardState::beginFetch()
{
    if (m_fetchStarted)
        return false;
    m_fetchStarted = true;
    return true;
}

void CardState::deliverMeaning(const QUuid &id, int k, const std::optional<QString> &text)
{
    if (id != m_id || k != m_k)
        return;
    setMeaning(text ? *text : QStringLiteral("—"));
}

bool CardState::takeListenTurn()
{
    if (m_listened)
        return false;
    m_listened = true;
    return true;
}

void CardState::setMeaning(const std::optional<QString> &m)
{
    m_meaning = m;
    emit changed();
}

void CardState::setCutting(bool on)
{
    m_cutting = on;
    emit changed();
}

void CardState::recheck(const SavedWord &w, const QString &sentence)
{
    show(w);
    const int k = w.currentSenseIndex();
    const QList<SavedWord::SensePair> pairs = w.allSenses();
    // Copied before the request, because the answer overwrites these texts in the store. An index
    // past the end falls on the last pair; allSenses() must give at least one.
    Undo before{w.id, k, pairs.at(std::clamp<qsizetype>(k, 0, pairs.size() - 1)).meaning, verified(w, k)};
    m_checking = true;
    emit changed();
    const quint64 generation = m_generation;
    std::weak_ptr<bool> alive = m_alive;
    WordStore *store = &m_store;
    m_ai.meaningInSentence(w.word, sentence, w.lang,
                           [this, alive, store, generation, before](std::optional<std::pair<QString, QString>> answer) {
                               // A failure told as text is no answer: it never becomes a meaning.
                               if (answer && isFailureAnswer(answer->first) && answer->second.trimmed().isEmpty())
                                   answer.reset();
                               // One half may fail alone: it is blanked here, and nonEmpty() turns
                               // it into nullopt for the store.
                               if (answer && isFailureAnswer(answer->second))
                                   answer->second.clear();
                               if (answer && isFailureAnswer(answer->first))
                                   answer->first.clear();
                               // The store hears the answer even when the card moved on;
                               // the card only while it still shows the word.
                               if (answer) {
                                   const auto nonEmpty = [](const QString &s) {
                                       return s.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(s);
                                   };
                                   if (alive.expired())
                                       return; // the store may be gone with the card's window
                                   // The answer holds the sentence's translation first and the
                                   // word's meaning second; the store takes them the other way
                                   // round.
                                   store->setSentenceMeaning(before.id, before.k, nonEmpty(answer->second),
                                                             nonEmpty(answer->first), false);
                               }
                               // The token is tested first, since m_generation can't be read once
                               // the card state is destroyed.
                               if (alive.expired() || generation != m_generation)
                                   return;
                               m_checking = false;
                               if (answer) {
                                   m_proposal = Proposal{answer->first, answer->second};
                                   m_undo = before;
                               } else {
                                   m_proposal.reset();
                               }
                               emit changed();
                           });
}

void CardState::takeBack()
{
    // The copy carries its own word and sense; a sentence of nullopt means none was verified
    // before the check.
    if (m_undo)
        m_store.setMeaning(m_undo->id, m_undo->k, m_undo->meaning, m_undo->sentence);
    m_proposal.reset();
    m_undo.reset();
    emit changed();
}

void CardState::accept()
{
    m_proposal.reset();
    m_undo.reset();
    emit changed();
}

CardState::Form CardState::toggleEditing(const SavedWord &w)
{
    // Comes first so that another word's fetched meaning can't fill this form, nor its open form
    // be toggled shut.
    show(w);
    const int k = w.currentSenseIndex();
    Form f;
    // Falls back from the verified translation to the automatic one, then to the text fetched for
    // the card, then to an empty field.
    f.sentence = verified(w, k).value_or(automatic(w, k).value_or(m_meaning.value_or(QString())));
    const QList<SavedWord::SensePair> pairs = w.allSenses();
    f.word = pairs.at(std::clamp<qsizetype>(k, 0, pairs.size() - 1)).meaning;
    m_form = f;
    m_editing = !m_editing;
    emit changed();
    return f;
}

void CardState::saveForm(const SavedWord &w, const QString &sentence, const QString &word)
{
    m_store.setSentenceMeaning(w.id, w.currentSenseIndex(), word, sentence, false);
    m_editing = false;
    emit changed();
}

void CardState::closeForm()
{
    m_editing = false;
    emit changed();
}
