#pragma once

#include <QtGlobal>
#include <functional>

// Recognises a tap of three fingers on a touchpad: three fingers down, all
// lifted within 0.3 s, no fourth finger in between. Fed with the number of
// fingers after each change and the time of the change. Main thread.
class ThreeFingerTap
{
public:
    static constexpr qint64 kTapMs = 300;

    explicit ThreeFingerTap(std::function<void()> onTap);

    void handle(int fingers, qint64 ms);

private:
    bool m_down = false;
    bool m_spoilt = false;
    qint64 m_downAt = 0;
    std::function<void()> m_onTap;
};
