/*
 * Keeps at most one timer pending, dropped or replaced at each modifier change.
 */
#include "optionhold.h"

OptionHold::OptionHold(Clock &clock, std::function<ModifierKeys()> current, std::function<void()> onHold)
    : m_clock(clock), m_current(std::move(current)), m_onHold(std::move(onHold))
{
}

OptionHold::~OptionHold()
{
    cancel();
}

void OptionHold::handle(ModifierKeys m)
{
    cancel();
    if (m != ModifierKeys(ModifierKey::Alt))
        return;
    m_work = m_clock.after(kHoldMs, [this] {
        // The timer has fired: its id is forgotten first, so a cancel made from m_onHold finds
        // nothing pending.
        m_work.reset();
        if (m_current() == ModifierKeys(ModifierKey::Alt) && m_onHold)
            m_onHold();
    });
}

void OptionHold::cancel()
{
    if (m_work)
        m_clock.cancel(*m_work);
    m_work.reset();
}
