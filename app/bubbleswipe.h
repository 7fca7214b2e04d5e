#pragma once

#include <QPointF>
#include <functional>

// Recognises two-finger swipes over the bubble from its scroll events:
// rightward keeps the word, leftward removes a star, upward closes (when the
// content fits or the swipe continues past its bottom). The desktop gives
// wheel events no gesture phases, so a gesture begins with the first event
// after a pause of kIdleMs and ends with the pause. Only fingers swipe: the
// notches of a plain mouse wheel scroll and nothing else. Main thread.
class BubbleSwipe
{
public:
    static constexpr qint64 kIdleMs = 300;
    static constexpr double kSideways = 90;
    static constexpr double kUpFromEnd = 110;
    static constexpr double kUpAtEnd = 140;

    BubbleSwipe(std::function<void()> onUp, std::function<void()> onRight, std::function<void()> onLeft);

    // One scroll event over the bubble: `delta` as the toolkit reports it
    // (positive y scrolls the content up, positive x scrolls it left), in
    // points; `inverted` for natural scrolling; `atBottom` answers whether
    // the content under the pointer is at its end (or has nothing to scroll);
    // `fromFingers` false for a plain mouse wheel, which never swipes and
    // ends any swipe under way. True when the event was used by a swipe and
    // must not scroll.
    bool handleWheel(QPointF delta, bool inverted, const std::function<bool()> &atBottom, qint64 nowMs,
                     bool fromFingers);

private:
    void begin(bool atEnd);

    double m_dx = 0;
    double m_up = 0;
    bool m_startAtEnd = false;
    double m_upAtEnd = 0;
    bool m_fired = false;
    bool m_active = false;
    qint64 m_lastAt = 0;
    std::function<void()> m_onUp;
    std::function<void()> m_onRight;
    std::function<void()> m_onLeft;
};
