#pragma once

#include <QPoint>
#include <Qt>

// Where the pointer is on the whole desktop and what is held down, asked of
// the X server in one round trip over a connection of its own, opened at the
// first query. Main thread.
class X11Pointer
{
public:
    struct State
    {
        QPoint pos; // root pixels
        bool anyButton = false;
        Qt::KeyboardModifiers modifiers;
    };
    // None-like default (origin, nothing held) when there is no X connection.
    static State query();
};
