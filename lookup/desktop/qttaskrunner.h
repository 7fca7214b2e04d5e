#pragma once

#include "lookupports.h"

// Background work on the global thread pool; the step that follows comes
// back to the main thread with one queued call.
class QtTaskRunner : public TaskRunner
{
public:
    void run(std::function<std::function<void()>()> job) override;
};
