/*
 * Sums the scroll events of one gesture into a sideways and an upward distance, and runs at most
 * one callback per gesture, once a distance reaches its threshold and is more than twice the
 * other.
 */
#include "bubbleswipe.h"

#include <cmath>

BubbleSwipe::BubbleSwipe(std::function<void()> onUp, std::function<void()> onRight, std::function<void()> onLeft)
    : m_onUp(std::move(onUp)), m_onRight(std::move(onRight)), m_onLeft(std::move(onLeft))
{
}

void BubbleSwipe::begin(bool atEnd)
{
    m_upAtEnd = 0;
    m_fired = false;
    m_dx = 0;
    m_up = 0;
    m_startAtEnd = atEnd;
    m_active = true;
}

bool BubbleSwipe::handleWheel(QPointF delta, bool inverted, const std::function<bool()> &atBottom, qint64 nowMs,
                              bool fromFingers)
{
    if (!fromFingers) {
        m_active = false;
        return false;
    }
    if (!m_active || nowMs - m_lastAt > kIdleMs)
        begin(atBottom());
    // Updated even after a swipe has fired, so trailing events prolong that gesture instead of
    // starting a second one.
    m_lastAt = nowMs;
    if (m_fired)
        return false;

    // Follow the fingers whatever the scrolling preference.
    const double s = inverted ? 1 : -1;
    m_dx += delta.x() * s;
    const double step = -delta.y() * s;
    m_up += step;

    bool reached = false;
    if (atBottom()) {
        if (step > 0)
            m_upAtEnd += step;
        reached = m_upAtEnd >= kUpAtEnd;
    } else {
        // Leaving the bottom restarts this count, so only upward travel made at the end adds up to
        // kUpAtEnd.
        m_upAtEnd = 0;
    }

    // With m_dx at 90, m_up must stay within 45 either way.
    if (std::abs(m_dx) >= kSideways && std::abs(m_dx) * 0.5 > std::abs(m_up)) {
        m_fired = true;
        const auto &action = m_dx <= 0 ? m_onLeft : m_onRight;
        if (action)
            action();
        return true;
    }
    if (((m_startAtEnd && m_up >= kUpFromEnd) || reached) && m_up * 0.5 > std::abs(m_dx)) {
        m_fired = true;
        if (m_onUp)
            m_onUp();
        return true;
    }
    return false;
}
