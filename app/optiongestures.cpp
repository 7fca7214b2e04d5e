#include "optiongestures.h"

OptionGestures::OptionGestures(std::function<void()> onClose, std::function<void()> onStar)
    : m_onClose(std::move(onClose)), m_onStar(std::move(onStar))
{
}

void OptionGestures::handle(ModifierKeys m, qint64 nowMs)
{
    const ModifierKeys alt = ModifierKey::Alt;
    const ModifierKeys super = ModifierKey::Super;
    // A tap is Alt pressed on its own: Alt left over after letting go of
    // Ctrl in a Ctrl+Alt shortcut must not close the bubble a moment later.
    const bool fromNothing = m_previous == ModifierKeys();
    m_previous = m;
    if (m == ModifierKeys() && m_clean) {
        m_clean = false;
        const bool chord = m_chord;
        m_chord = false;
        const qint64 elapsed = nowMs - m_downAt;
        if (!chord && elapsed < kTapMs && m_onClose)
            m_onClose();
        else if (chord && elapsed < kChordMs && m_onStar)
            m_onStar();
        return;
    }
    if (m == (alt | super) && m_clean) {
        m_chord = true;
        return;
    }
    if (m == alt && !m_chord && fromNothing) {
        m_downAt = nowMs;
        m_clean = true;
        return;
    }
    // One of the two chord keys released first keeps the chord.
    if (m_chord && (m == alt || m == super))
        return;
    reset();
}

void OptionGestures::reset()
{
    m_clean = false;
    m_chord = false;
}
