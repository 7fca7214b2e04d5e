#pragma once

#include "savedword.h"

#include <QList>
#include <QObject>
#include <optional>

class WordStore;

// The quick sort of new words: each word never graded, set aside or sorted
// is answered with one key, known (1), to learn first (2) or not useful (3);
// the last answer can be taken back. Main thread.
class QuickSort : public QObject
{
    Q_OBJECT
public:
    enum class Answer { Known = 1, ToLearn = 2, Useless = 3 };

    explicit QuickSort(WordStore &store, QObject *parent = nullptr);

    // The words still to sort, in review order; the first is on the card.
    QList<SavedWord> newWords() const;
    std::optional<SavedWord> current() const;
    int sortedNow() const { return m_sortedNow; }
    const std::optional<SavedWord> &last() const { return m_last; }

    void answer(const SavedWord &w, Answer a);
    // The answer of key 1, 2 or 3 on the current word; false for any other key.
    bool answerKey(int key);
    void undo();

    // What "Je connais" does, said as it is scheduled.
    static QString explanation();

signals:
    void changed();

private:
    WordStore &m_store;
    int m_sortedNow = 0;
    std::optional<SavedWord> m_last;
};
