#pragma once

#include <QList>
#include <QPointer>
#include <QRectF>
#include <memory>
#include <optional>

#include "bubblewindow.h"

class QWindow;

// The bubble panels on screen: the current one and those the user detached.
// Main thread.
class BubbleWindows
{
public:
    // Who follows the bubble on screen (the click shield and the gestures):
    // told each time a bubble panel comes on screen, with its window and
    // where its word was read.
    class Observer
    {
    public:
        virtual ~Observer() = default;
        virtual void bubbleShown(QWindow *bubble, std::optional<QRectF> wordRect) = 0;
    };
    static void setObserver(std::shared_ptr<Observer> observer);
    // A panel's window came on screen.
    static void panelShown(BubbleWindow *panel);

    static BubbleWindows &shared();

    // The bubble now on screen; the one it replaces is closed.
    void setCurrent(BubbleWindow *panel);
    BubbleWindow *current() const { return m_current.data(); }
    // The bubble now on screen has not been painted yet.
    bool currentAwaitsPaint() const;
    // Keeps the current bubble on screen apart from the next one.
    void detachCurrent();
    QList<BubbleWindow *> detached() const;

    // Forgets a panel the user closed (Escape): the current bubble is closed
    // and dropped; a detached one is dropped from the list.
    void remove(BubbleWindow *panel);
    void closeCurrent();
    void closeAll();

    // A panel that closes is kept, hidden and emptied, for the next bubble,
    // unless one is kept already; true when `panel` is (or already was) the
    // one kept. Whatever held it as current or detached forgets it.
    bool keepClosed(BubbleWindow *panel);
    // The kept panel, if it paints with `look` under a strip of `strip`
    // pixels: it is no longer kept, and becomes the caller's.
    BubbleWindow *takeKept(const PanelLook &look, double strip);
    // Whether `panel` is the closed one kept for the next bubble.
    bool isKept(const BubbleWindow *panel) const { return panel && m_kept == panel; }
    // The application was asked to quit: it closes every window, and a panel
    // that stayed for the next bubble would refuse and keep it running. From
    // now on a closed panel goes.
    void quitting() { m_quitting = true; }

private:
    QPointer<BubbleWindow> m_current;
    QList<QPointer<BubbleWindow>> m_detached;
    QPointer<BubbleWindow> m_kept;
    bool m_quitting = false;
};
