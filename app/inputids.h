#pragma once

#include <QString>
#include <array>

// The program's global hot keys, by the number each is registered and
// stored under ("hk.letter.5"). Shared by the registration, the labels, the
// menus and the dispatch.
enum class HotKey : quint32 {
    SavePassage = 1,
    SpeakShown = 2,
    Toggle = 3, // on/off, its letter from the toggle-key setting
    AutoSpeak = 4,
    CaptureRegion = 5,
    CloseAllBubbles = 6,
    Shortcuts = 7,
    SubtitleBand = 8,
    KeepShown = 9,
};

// Every hot key, in registration order.
inline constexpr std::array<HotKey, 9> kAllHotKeys{
    HotKey::SavePassage,     HotKey::SpeakShown, HotKey::Toggle,       HotKey::AutoSpeak, HotKey::CaptureRegion,
    HotKey::CloseAllBubbles, HotKey::Shortcuts,  HotKey::SubtitleBand, HotKey::KeepShown,
};

inline quint32 hotKeyNumber(HotKey k)
{
    return static_cast<quint32>(k);
}

// The gestures the user may switch off one by one.
enum class Gesture {
    ThreeFingerTap,
    FirmClick,
    AltHold,
};

// The name a gesture's switch is stored under ("gesture." + name).
inline QString gestureName(Gesture g)
{
    switch (g) {
    case Gesture::ThreeFingerTap: return QStringLiteral("tap3");
    case Gesture::FirmClick: return QStringLiteral("force");
    case Gesture::AltHold: return QStringLiteral("hold");
    }
    return {};
}
