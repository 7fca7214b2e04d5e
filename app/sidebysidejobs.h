#pragma once

#include <QList>
#include <functional>

// Jobs started together, each through `start` (a thread pool), and `done`
// run once after the last of them ended, on that job's thread; at once when
// there are none.
void runSideBySide(QList<std::function<void()>> jobs, const std::function<void(std::function<void()>)> &start,
                   std::function<void()> done);
