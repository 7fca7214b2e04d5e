#pragma once

#include "hoverlookup.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>
#include <memory>
#include <optional>

class AccessibleDesktop;

// Runs `job` on the hover read's thread, where the accessibility reader
// lives, and waits for its answer at most `waitMs`: none when it did not
// come in time (a hung application, a long read). The job may finish after
// the caller stopped waiting; what it shares is owned by both.
template <typename T, typename Job>
std::optional<T> askReadingThread(Job job, int waitMs)
{
    struct Pending
    {
        QMutex mutex;
        QWaitCondition ready;
        std::optional<T> answer;
    };
    auto pending = std::make_shared<Pending>();
    HoverLookup::onReadingThread([pending, job = std::move(job)](AccessibleDesktop *desktop) {
        T answer = job(desktop);
        QMutexLocker lock(&pending->mutex);
        pending->answer = std::move(answer);
        pending->ready.wakeAll();
    });
    const QDeadlineTimer deadline(waitMs);
    QMutexLocker lock(&pending->mutex);
    while (!pending->answer && !deadline.hasExpired())
        pending->ready.wait(&pending->mutex, deadline);
    return pending->answer;
}
