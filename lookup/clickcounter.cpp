/*
 * Extends or restarts a click series by comparing each press with the time and place of the last.
 */
#include "clickcounter.h"

#include <QLineF>

int ClickCounter::press(QPointF p, qint64 ms)
{
    const bool continues = m_count > 0 && ms >= m_lastMs && ms - m_lastMs <= m_intervalMs
                           && QLineF(p, m_last).length() <= m_distance;
    m_count = continues ? m_count + 1 : 1;
    m_last = p;
    m_lastMs = ms;
    return m_count;
}
