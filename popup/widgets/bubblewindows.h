#pragma once

#include <QList>
#include <QPointer>

#include "keypanel.h"

// The bubble panels on screen: the current one and those the user detached.
// Main thread.
class BubbleWindows
{
public:
    static BubbleWindows &shared();

    // The bubble now on screen; the one it replaces is closed.
    void setCurrent(KeyPanel *panel);
    KeyPanel *current() const { return m_current.data(); }
    // Keeps the current bubble on screen apart from the next one.
    void detachCurrent();
    QList<KeyPanel *> detached() const;

    // Forgets a panel the user closed (Escape): the current bubble is closed
    // and dropped; a detached one is dropped from the list.
    void remove(KeyPanel *panel);
    void closeCurrent();
    void closeAll();

private:
    QPointer<KeyPanel> m_current;
    QList<QPointer<KeyPanel>> m_detached;
};
