#pragma once

#include "inputevent.h"

#include <functional>

// Recognises the Alt tap (Alt alone pressed and released within 0.35 s:
// close) and the Alt+Super chord (Alt first, Super added, both released
// within 1.2 s of the Alt press: keep). Fed with the modifier keys down
// after each change and the time of the change. Main thread.
class OptionGestures
{
public:
    static constexpr qint64 kTapMs = 350;
    static constexpr qint64 kChordMs = 1200;

    OptionGestures(std::function<void()> onClose, std::function<void()> onStar);

    void handle(ModifierKeys m, qint64 nowMs);
    // A key typed or an unrelated modifier: back to idle.
    void reset();

    bool armed() const { return m_clean; }

private:
    qint64 m_downAt = 0;
    ModifierKeys m_previous;
    bool m_clean = false;
    bool m_chord = false;
    std::function<void()> m_onClose;
    std::function<void()> m_onStar;
};
