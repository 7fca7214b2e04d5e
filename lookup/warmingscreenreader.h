#pragma once

#include "lookupports.h"

#include <functional>
#include <memory>

// The screen reader with the session's warm-up in front of it: what only
// reads use (word lists, conjugation tables, pronunciation lexicons, the
// gazetteer) is started when the first rest of the session is read, not at
// start-up, so that a program nobody reads with stays small. The read itself
// goes on at once; `warmUp` runs once, on the calling thread, and hands its
// loading to other threads itself.
class WarmingScreenReader : public ScreenReader
{
public:
    WarmingScreenReader(std::shared_ptr<ScreenReader> reader, std::function<void()> warmUp);

    void read(const ReadRequest &request, std::function<void(ReadAnswer)> done) override;

private:
    std::shared_ptr<ScreenReader> m_reader;
    std::function<void()> m_warmUp; // empty once run
};
