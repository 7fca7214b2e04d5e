#pragma once

#include "screenredrawwatch.h"

#include <QSemaphore>
#include <algorithm>
#include <climits>

// A redraw watch for tests: records each area watched; a departure is drawn
// again at once unless `held`, then once `redraw` is called (or never:
// its wait ends at its deadline, as a player that never repaints).
class FakeScreenRedrawWatch : public ScreenRedrawWatch
{
public:
    bool held = false;
    QList<QRegion> watched;

    std::unique_ptr<Departure> watch(quint32, const QRegion &area) override
    {
        watched << area;
        return std::make_unique<FakeDeparture>(held ? m_redrawn : nullptr);
    }
    // Every departure watched so far, and those to come, is drawn again.
    void redraw() { m_redrawn->release(1 << 20); }

private:
    class FakeDeparture : public Departure
    {
    public:
        explicit FakeDeparture(std::shared_ptr<QSemaphore> redrawn) : m_redrawn(std::move(redrawn)) {}
        bool waitRedrawn(QDeadlineTimer deadline) override
        {
            if (!m_redrawn)
                return true;
            const bool drawn = m_redrawn->tryAcquire(1, int(std::min<qint64>(deadline.remainingTime(), INT_MAX)));
            if (drawn)
                m_redrawn->release();
            return drawn;
        }

    private:
        std::shared_ptr<QSemaphore> m_redrawn;
    };
    std::shared_ptr<QSemaphore> m_redrawn = std::make_shared<QSemaphore>();
};
