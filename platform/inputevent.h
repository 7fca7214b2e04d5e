#pragma once

#include <QFlags>
#include <QPoint>
#include <QtGlobal>

// The modifier keys the program's gestures and hot keys care about, in this
// desktop's terms: Alt, Super (the "Windows" key), Control and Shift.
enum class ModifierKey : quint8 {
    Shift = 0x1,
    Control = 0x2,
    Alt = 0x4,
    Super = 0x8,
};
Q_DECLARE_FLAGS(ModifierKeys, ModifierKey)
Q_DECLARE_OPERATORS_FOR_FLAGS(ModifierKeys)

// One input event seen anywhere on the desktop, in whichever application.
struct InputEvent
{
    enum class Kind {
        ButtonDown,
        ButtonUp,
        Scroll,           // a wheel step: `delta` holds its direction
        KeyDown,          // a key other than a modifier went down
        ModifiersChanged, // `modifiers` holds the keys now down
        AppActivated,     // another window came to the front: `pid` is its process (0 when unknown)
        PointerMoved,     // the pointer moved; one event stands for every move since the last one handled
    };
    Kind kind = Kind::ButtonDown;
    int button = 0;          // 1 left, 2 middle, 3 right
    QPoint position;         // pointer position in screen pixels (buttons and wheel)
    QPoint delta;            // wheel step: x right positive, y up positive
    ModifierKeys modifiers;  // modifier keys down when the event happened
    qint64 pid = 0;
    qint64 receivedNs = 0;   // steady clock, when the backend read the event
};
