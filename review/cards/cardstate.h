#pragma once

#include "reviewservices.h"
#include "savedword.h"

#include <QObject>
#include <QUuid>
#include <memory>
#include <optional>

class WordStore;

// The view state of the review card, which belongs to the one word it was set
// for: showing another word starts it afresh, so an open proposal, an undo
// or a fetched translation never passes to the next card. Holds the AI check
// of a meaning and the hand correction. Main thread.
class CardState : public QObject
{
    Q_OBJECT
public:
    struct Proposal
    {
        QString sentence;
        QString word;
    };
    // What the last AI check replaced, and where.
    struct Undo
    {
        QUuid id;
        int k = 0;
        QString meaning;
        std::optional<QString> sentence;
    };

    CardState(WordStore &store, ReviewAI &ai, QObject *parent = nullptr);
    ~CardState() override;

    // The word (and sense) the card shows now; a new word or sense resets the state.
    void show(const SavedWord &w);
    const QUuid &wordId() const { return m_id; }
    int senseIndex() const { return m_k; }

    bool checking() const { return m_checking; }
    const std::optional<Proposal> &proposal() const { return m_proposal; }
    const std::optional<Undo> &undo() const { return m_undo; }
    bool editing() const { return m_editing; }
    bool cutting() const { return m_cutting; }
    // The translation the card's line fetched: nothing while it is asked,
    // "—" when none came.
    const std::optional<QString> &meaning() const { return m_meaning; }
    void setMeaning(const std::optional<QString> &m);
    void setCutting(bool on);
    // True once per word and sense: the card's translation line asks then.
    bool beginFetch();
    // A fetched translation for the word and sense it was asked for; "—"
    // for none. Dropped when the card shows another word by then.
    void deliverMeaning(const QUuid &id, int k, const std::optional<QString> &text);
    // True once per word: the listening prompt speaks the sentence then.
    bool takeListenTurn();

    // Asks the AI for the word's meaning in `sentence` and the sentence's
    // translation, and keeps both at once as the verified ones.
    void recheck(const SavedWord &w, const QString &sentence);
    // "Annuler" of the proposal: puts back what the check replaced.
    void takeBack();
    // "OK": the change stays.
    void accept();

    // "Modifier": the form's texts, and the form opened or closed.
    struct Form
    {
        QString sentence;
        QString word;
    };
    Form toggleEditing(const SavedWord &w);
    const Form &form() const { return m_form; }
    // The fields as the user types them; nothing is redrawn.
    void editForm(const Form &f) { m_form = f; }
    // "Enregistrer": empty fields keep what is stored.
    void saveForm(const SavedWord &w, const QString &sentence, const QString &word);
    void closeForm();

signals:
    void changed();

private:
    void reset();

    WordStore &m_store;
    ReviewAI &m_ai;
    QUuid m_id;
    int m_k = -1;
    quint64 m_generation = 0; // a check answers the card only while it shows its word
    bool m_checking = false;
    std::optional<Proposal> m_proposal;
    std::optional<Undo> m_undo;
    bool m_editing = false;
    bool m_cutting = false;
    std::optional<QString> m_meaning;
    bool m_fetchStarted = false;
    bool m_listened = false;
    Form m_form;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
