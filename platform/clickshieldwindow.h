#pragma once

#include "inputevent.h"

#include <QList>
#include <QRect>
#include <functional>

// An invisible window over every screen that takes the clicks meant for
// other applications, except in the holes it is given. Each press it takes
// is answered by its owner; the matching release is then taken too, and a
// click to be let through is sent on to the window below once the button is
// up. Main thread.
class ClickShieldWindow
{
public:
    enum class Answer { Swallow, PassOn };

    virtual ~ClickShieldWindow() = default;
    // Covers the screens, leaving out `holes` (screen pixels). Covering again
    // only moves the holes.
    virtual bool cover(const QList<QRect> &holes) = 0;
    // Removes the shield; while a button pressed on it is still down, the
    // shield stays until that button comes up, so the release never reaches
    // an application that did not see the press.
    virtual void uncover() = 0;
    // Whether the shield is over the screens now.
    virtual bool covers() const = 0;
    // The program's windows the holes are for: `framesChanged` is called
    // whenever the window system moves, resizes or reparents one of them, or
    // the frame a window manager put around it. A window manager may place a
    // window after the toolkit last heard of it, and the toolkit then never
    // learns where it went. Following none stops it.
    virtual void follow(const QList<quint32> & /*windows*/) {}
    std::function<void()> framesChanged;
    // Called for a left press on the shield, with where and which modifiers.
    std::function<Answer(QPoint position, ModifierKeys modifiers)> pressed;
};
