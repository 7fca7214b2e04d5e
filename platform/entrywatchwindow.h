#pragma once

#include <QRect>
#include <functional>

// An invisible window over one rectangle of the screen, laid just above one of
// the program's windows, that tells its owner when the pointer enters it. A
// click in it never reaches the window below: it is its owner's, told to it.
// The window system tells of an entry however fast the pointer moves, where a
// look at the pointer now and then misses a hand that passes. Main thread.
class EntryWatchWindow
{
public:
    virtual ~EntryWatchWindow() = default;
    // Lays the watch over `area` (screen pixels), just above `window` (the
    // program's window it watches for); watching again moves it there. The
    // watch is on the screen when this returns. False when the desktop
    // cannot make such a window.
    virtual bool watch(const QRect &area, quint32 window) = 0;
    // Removes the watch, gone from the screen when this returns; nothing
    // when there is none. A click begun in it whose button is still down
    // keeps it until the button comes up: that click is still told.
    virtual void stop() = 0;
    // Whether the watch is on the screen now, and where.
    virtual bool watching() const = 0;
    virtual QRect area() const = 0;
    // Called when the pointer enters the watched area; when it came in
    // with a click already begun there, as that click's button comes up,
    // before the click is told.
    std::function<void()> entered;
    // Called when the first button is pressed in the watch and released (at
    // that screen point): a click that came before the owner, told of the
    // entry, took the pointer itself. Told also when the owner removed the
    // watch or took the pointer meanwhile, even between the press and the
    // release, since the click was meant for it.
    std::function<void(QPoint)> clicked;
};
