#include "threefingertap.h"

ThreeFingerTap::ThreeFingerTap(std::function<void()> onTap) : m_onTap(std::move(onTap)) {}

void ThreeFingerTap::handle(int fingers, qint64 ms)
{
    if (fingers == 3) {
        if (!m_down && !m_spoilt) {
            m_down = true;
            m_downAt = ms;
        }
    } else if (fingers == 0) {
        // Lifted one by one still counts: only the last one matters.
        if (m_down && ms - m_downAt < kTapMs && m_onTap)
            m_onTap();
        m_down = false;
        m_spoilt = false;
    } else if (fingers > 3) {
        // More fingers spoil this touch until every finger is up.
        m_down = false;
        m_spoilt = true;
    }
}
