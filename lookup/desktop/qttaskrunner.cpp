/*
 * Runs the job on a pool thread, then queues the function it returned, unless empty, to the
 * application object's thread.
 */
#include "qttaskrunner.h"

#include <QCoreApplication>
#include <QThreadPool>

void QtTaskRunner::run(std::function<std::function<void()>()> job)
{
    QThreadPool::globalInstance()->start([job = std::move(job)] {
        std::function<void()> then = job();
        if (then && QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(then), Qt::QueuedConnection);
    });
}
