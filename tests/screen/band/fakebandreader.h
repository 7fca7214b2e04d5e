#pragma once

#include "bandreader.h"

#include <QMutex>
#include <atomic>
#include <functional>

// A band reader for tests: answers fixed lines and records each rectangle;
// `during` runs at the moment of the read (on the reading thread), to look
// at the screen as the capture would see it. `prepared` counts the times it
// was readied.
class FakeBandReader : public BandReader
{
public:
    QStringList answer;
    std::function<void(const QRect &)> during;

    void prepare() override { ++prepared; }
    std::atomic<int> prepared{0};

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
