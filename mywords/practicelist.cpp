/*
 * Keeps one process-wide optional list of word ids, with a counter that set raises.
 */
#include "practicelist.h"

namespace {
struct State
{
    std::optional<QList<QUuid>> ids;
    quint64 gen = 0;
};
State &state()
{
    static State s;
    return s;
}
} // namespace

void PracticeList::set(const QList<QUuid> &ids)
{
    state().ids = ids;
    ++state().gen;
}

void PracticeList::clear()
{
    // The counter stays as it is: clearing alone does not announce a new series.
    state().ids.reset();
}

std::optional<QList<QUuid>> PracticeList::ids()
{
    return state().ids;
}

quint64 PracticeList::gen()
{
    return state().gen;
}
