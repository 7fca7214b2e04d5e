#pragma once

#include <QPointF>
#include <QtGlobal>

// Counts the clicks of a multiple click from the presses seen anywhere on
// the desktop, which carry no count of their own: a press soon after the
// last one and near it continues the series, any other starts a new one.
class ClickCounter
{
public:
    ClickCounter(qint64 intervalMs, double distance) : m_intervalMs(intervalMs), m_distance(distance) {}

    // The press's place in its series: 1 for a single click, 2 for the
    // second press of a double click, and so on.
    int press(QPointF p, qint64 ms);
    int count() const { return m_count; }

private:
    qint64 m_intervalMs;
    double m_distance;
    int m_count = 0;
    QPointF m_last;
    qint64 m_lastMs = 0;
};
