#pragma once

#include <QtGlobal>

#include <algorithm>
#include <optional>

// When an X event happened, on this process's steady clock, from the time
// the server stamped on it (milliseconds on the server's own clock, 32 bits,
// wrapping) and when it was read. The two clocks differ by a fixed amount;
// the event read the soonest after it happened shows that amount best, so
// each event counts as late by how much more its reading lagged than that
// one's. An event read in a batch some milliseconds after it came is thus
// given its own time, not the batch's.
class X11EventTime
{
public:
    // How late an event is counted at most: beyond this, the clocks are
    // taken to have drifted apart and the latest event sets them again.
    static constexpr qint64 kMaxLateMs = 250;

    // The steady-clock time (ns) the event stamped `serverMs` by the server
    // happened at, read at `readNs`; never after `readNs`.
    qint64 happenedNs(quint32 serverMs, qint64 readNs)
    {
        // Differences of 32-bit counts stay right across either clock's wrap.
        const quint32 lag = quint32(readNs / 1000000) - serverMs;
        if (!m_leastLag || qint32(lag - *m_leastLag) < 0 || qint32(lag - *m_leastLag) > kMaxLateMs)
            m_leastLag = lag;
        const qint64 lateMs = qint32(lag - *m_leastLag);
        return readNs - std::clamp<qint64>(lateMs, 0, kMaxLateMs) * 1000000;
    }

private:
    std::optional<quint32> m_leastLag; // read minus server time of the event read soonest
};
