#pragma once

#include <QCoreApplication>
#include <QThreadPool>
#include <utility>

// Runs `work` on the thread pool (it may block, on the secret store for
// instance) and hands its result to `then` on the main thread.
template <typename Work, typename Then>
void runOffMain(Work work, Then then)
{
    QThreadPool::globalInstance()->start([work = std::move(work), then = std::move(then)] {
        auto result = work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [result = std::move(result), then] { then(result); },
            Qt::QueuedConnection);
    });
}
