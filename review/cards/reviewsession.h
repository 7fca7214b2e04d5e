#pragma once

#include "cardreveal.h"
#include "reviewdeck.h"
#include "reviewneighbours.h"
#include "reviewsettings.h"
#include "savedword.h"

#include <QObject>
#include <QSet>
#include <QUuid>
#include <optional>

class Clock;
class UserDefaults;
class WordStore;

// The state of one open review window and what its controls do: the deck,
// how far the current card is uncovered, the answers with the day's counters,
// the throw panel and the undo of the last throw or cut. Lives as long as the
// window's view; main thread.
class ReviewSession : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kUndoMs = 10000;

    // The last change that can be taken back.
    struct Undo
    {
        SavedWord before;
        std::optional<QUuid> extra; // the entry a cut created
        QString what;               // "throw" or "cut"
    };

    ReviewSession(WordStore &store, Clock &clock, UserDefaults &defaults, ReviewNeighbours neighbours = {},
                  QObject *parent = nullptr);
    ~ReviewSession() override;

    WordStore &store() const { return m_store; }
    const ReviewNeighbours &neighbours() const { return m_neighbours; }

    // --- Settings ---
    const ReviewSettings &settings() const { return m_settings; }
    // Stores the choices; a new deck or filter covers the card again.
    void setSettings(const ReviewSettings &settings);
    // "Tout afficher": today's review, no filter.
    void showAll();
    // Each time the window is shown: counts the opening, starts the theme
    // sorting, and drops a work or theme filter nothing carries any more.
    void appear();

    // --- The deck ---
    QList<SavedWord> deck() const;
    std::optional<SavedWord> current() const;
    QStringList works() const;
    QStringList themes() const;
    CardReveal::Flags currentFlags(const SavedWord &w) const;
    bool offersShowAll(const SavedWord &w) const;

    // --- Window state ---
    int revealStep() const { return m_revealStep; }
    bool revealed() const { return m_revealed; }
    bool throwing() const { return m_throwing; }
    int doneToday() const { return m_doneToday; }
    int upgraded() const { return m_upgraded; }
    const QSet<QUuid> &done() const { return m_done; }
    const std::optional<Undo> &lastUndo() const { return m_lastUndo; }

    void advanceReveal();
    void revealAll();
    void toggleThrowing();
    void closeThrowing();

    // --- Answers ---
    // Grade 1 to 5, or 0 for "Juste relu".
    void answer(const QList<SavedWord> &cards, int grade);
    void answerCurrent(int grade);
    void throwCard(const SavedWord &w, bool known);
    void throwCurrent(bool known);
    // Told by the card after it cut a sentence in two.
    void noteCut(const SavedWord &before, const std::optional<QUuid> &added);
    void undo();

signals:
    void changed();

private:
    void resetReveal();
    void setUndo(Undo undo);
    void clearUndo();
    bool holds(const QUuid &id) const;

    WordStore &m_store;
    Clock &m_clock;
    UserDefaults &m_defaults;
    ReviewNeighbours m_neighbours;
    ReviewSettings m_settings;
    int m_revealStep = 0;
    bool m_revealed = false;
    bool m_throwing = false;
    int m_doneToday = 0;
    int m_upgraded = 0;
    QSet<QUuid> m_done;
    std::optional<Undo> m_lastUndo;
    quint64 m_undoTimer = 0;
};
