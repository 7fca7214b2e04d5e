#pragma once

#include <QList>
#include <QRandomGenerator>

// The quiz's one source of chance (amounts, picks, shuffles). Seeded from the
// system by default; tests hand a fixed seed so a series is the same each run.
class QuizRandom
{
public:
    QuizRandom() : m_gen(QRandomGenerator::system()->generate()) {}
    explicit QuizRandom(quint32 seed) : m_gen(seed) {}

    // A whole number from 0 to n - 1 (0 when n is 1 or less).
    int below(int n) { return n <= 1 ? 0 : int(m_gen.bounded(quint32(n))); }

    // A uniform random permutation, in place.
    template<typename T>
    void shuffle(QList<T> &list)
    {
        for (qsizetype i = list.size() - 1; i > 0; --i)
            list.swapItemsAt(i, below(int(i + 1)));
    }

private:
    QRandomGenerator m_gen;
};
