/*
 * Wraps each job so that it counts itself off a shared tally, and the wrapper that ends last runs
 * `done`; no thread waits for the others.
 */
#include "sidebysidejobs.h"

#include <atomic>
#include <memory>

void runSideBySide(QList<std::function<void()>> jobs, const std::function<void(std::function<void()>)> &start,
                   std::function<void()> done)
{
    if (jobs.isEmpty()) {
        if (done)
            done();
        return;
    }
    struct Left
    {
        std::atomic<qsizetype> count;
        std::function<void()> done;
    };
    const auto left = std::make_shared<Left>();
    // Set in full before any job starts, since `start` may run one at once.
    left->count = jobs.size();
    left->done = std::move(done);
    for (std::function<void()> &job : jobs)
        start([job = std::move(job), left] {
            if (job)
                job();
            // fetch_sub returns the count before the subtraction: three jobs see 3, 2 and 1 in
            // some order, and the one that sees 1 runs `done`.
            if (left->count.fetch_sub(1) == 1 && left->done)
                left->done();
        });
}
