#pragma once

#include "bandreader.h"

#include <QMutex>
#include <atomic>
#include <functional>

// A band reader for tests: answers fixed lines and records each rectangle;
// `during` runs at the moment of the read (on the reading thread), to look
// at the screen as the capture would see it. `prepared` counts the times it
// was readied, `released` the times it gave its models back, and
// `releasedWhilePreparing` those that came while it was still being readied
// (`preparing` runs inside each readying, `releasing` inside each giving
// back, on their threads).
class FakeBandReader : public BandReader
{
public:
    QStringList answer;
    std::function<void(const QRect &)> during;
    std::function<void()> preparing;
    std::function<void()> releasing;

    void prepare() override
    {
        ++m_inPrepare;
        if (preparing)
            preparing();
        ++prepared;
        --m_inPrepare;
    }
    void release() override
    {
        if (m_inPrepare.load() > 0)
            ++releasedWhilePreparing;
        ++released;
        if (releasing)
            releasing();
    }
    std::atomic<int> prepared{0};
    std::atomic<int> released{0};
    std::atomic<int> releasedWhilePreparing{0};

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
    std::atomic<int> m_inPrepare{0};
    mutable QMutex m_mutex;
    QList<QRect> m_rects;
};
