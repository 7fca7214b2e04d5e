#pragma once

#include "lookupports.h"

#include <functional>
#include <memory>

// The screen reader with the session's warm-up behind it: what only reads
// use (word lists, conjugation tables, pronunciation lexicons, the gazetteer)
// is started once the first word of the session is read, not at start-up,
// so that a program nobody reads with stays small. A read that finds no word
// (the pointer resting on a desktop or a picture, as at every start) warms
// nothing. `warmUp` runs once, on the main thread after that word's answer
// has been handed on, and hands its loading to other threads itself.
class WarmingScreenReader : public ScreenReader
{
public:
    WarmingScreenReader(std::shared_ptr<ScreenReader> reader, std::function<void()> warmUp);

    void read(const ReadRequest &request, std::function<void(ReadAnswer)> done) override;
    void prepare(QPointF point, const Snapshot &snapshot) override;

private:
    std::shared_ptr<ScreenReader> m_reader;
    std::shared_ptr<std::function<void()>> m_warmUp; // empty once run
};
