/*
 * Keeps the shared word list and tells listening sessions when to restart.
 */
#include "quizstate.h"

QuizState &QuizState::shared()
{
    static QuizState *s = new QuizState;
    return *s;
}

void QuizState::practise(const QList<QUuid> &ids)
{
    // Set before genChanged, whose listeners read the list at once.
    m_ids = ids;
    emit idsChanged();
    ++m_gen;
    emit genChanged();
}

void QuizState::clearIds()
{
    m_ids.reset();
    emit idsChanged();
}
