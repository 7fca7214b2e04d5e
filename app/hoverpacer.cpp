/*
 * Runs passes on a repeating clock timer and cancels it once maySleep agrees to a rest. A running
 * pacer has a timer id and m_resting false; a resting one has id 0 and m_resting true. wake() acts
 * only on the second state.
 */
#include "hoverpacer.h"

#include <chrono>

HoverPacer::HoverPacer(Clock &clock, qint64 intervalMs, std::function<void()> pass,
                       std::function<bool(qint64 sinceNs)> maySleep)
    : m_clock(clock), m_intervalMs(intervalMs), m_pass(std::move(pass)), m_maySleep(std::move(maySleep))
{
}

HoverPacer::~HoverPacer()
{
    if (m_timer)
        m_clock.cancel(m_timer);
}

qint64 HoverPacer::steadyNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void HoverPacer::start()
{
    if (m_timer)
        return;
    m_resting = false;
    m_timer = m_clock.every(m_intervalMs, [this] { runPass(); });
}

bool HoverPacer::wake()
{
    if (!m_resting)
        return false;
    // The timer comes first: runPass() can rest only while one exists, so this pass may itself
    // begin a new rest.
    start();
    runPass();
    return true;
}

void HoverPacer::runPass()
{
    const qint64 startNs = steadyNs();
    if (m_pass)
        m_pass();
    // Only after a whole interval without a move: a wake-up per move would
    // cost more than the passes it saves.
    const bool sleep = m_previousPassNs && m_maySleep && m_maySleep(m_previousPassNs);
    // The pass's start, not its end, so a move made during the pass still counts.
    m_previousPassNs = startNs;
    if (!sleep || !m_timer)
        return;
    m_clock.cancel(m_timer);
    m_timer = 0;
    m_resting = true;
}
