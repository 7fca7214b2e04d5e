#pragma once

#include "reviewneighbours.h"

#include <QWidget>
#include <memory>

class CardState;
class CardTranslator;
class Clock;
class QuickSort;
class QuickSortView;
class QStackedLayout;
class QVBoxLayout;
class ReviewAI;
class ReviewSession;
class SentenceTranslator;
class WordStore;

// The review: the filter bar, the deck's current card with its answers, and
// the quick sort of new words in place of the deck while it is open. Keys
// 1–5, 0, Space and Backspace answer without modifiers. Takes what it works
// on through its constructor, so the words window can place it as a tab.
class ReviewView : public QWidget
{
    Q_OBJECT
public:
    ReviewView(WordStore &store, Clock &clock, SentenceTranslator &translator, ReviewAI &ai,
               ReviewNeighbours neighbours = {}, QWidget *parent = nullptr);
    ~ReviewView() override;

    ReviewSession &session() const { return *m_session; }
    bool quickSortShown() const { return m_quickSortView != nullptr; }
    void openQuickSort();
    void closeQuickSort();
    // The window's keys; false for a key it does not take.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    // Builds what the view shows now, without waiting for the event loop.
    void rebuildNow();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuildLater();
    void rebuildOnceReleased();
    QWidget *filterBar();
    QWidget *emptyDeckPanel();
    QWidget *countRow(qsizetype cards, bool newWaiting);
    QWidget *answerRow();
    QWidget *legend();
    QWidget *throwPanel();
    QWidget *undoBanner();
    QWidget *quickSortButton();

    WordStore &m_store;
    Clock &m_clock;
    ReviewAI &m_ai;
    ReviewNeighbours m_neighbours;
    std::unique_ptr<ReviewSession> m_session;
    std::unique_ptr<CardTranslator> m_translator;
    std::unique_ptr<CardState> m_card;
    std::unique_ptr<QuickSort> m_quickSort;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_columnPage = nullptr;
    QVBoxLayout *m_columnLayout = nullptr;
    QWidget *m_column = nullptr;
    QuickSortView *m_quickSortView = nullptr;
    bool m_pending = false;
};
