#pragma once

#include "bandreader.h"

#include <QMutex>
#include <functional>

// A band reader for tests: answers fixed lines and records each rectangle;
// `during` runs at the moment of the read (on the reading thread), to look
// at the screen as the capture would see it.
class FakeBandReader : public BandReader
{
public:
    QStringList answer;
    std::function<void(const QRect &)> during;

    QStringList readLines(const QRect &rect) override
    {
        if (during)
            during(rect);
        QMutexLocker lock(&m_mutex);
        m_rects << rect;
        return answer;
    }
    QList<QRect> rects() const
    {
        QMutexLocker lock(&m_mutex);
        return m_rects;
    }

private:
    mutable QMutex m_mutex;
    QList<QRect> m_rects;
};
