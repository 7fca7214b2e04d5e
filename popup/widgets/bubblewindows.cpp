/*
 * Holds the current bubble panel, the detached ones and one closed panel kept for reuse, all
 * through QPointer, so a panel deleted elsewhere reads as null. A panel moves from current to
 * detached in detachCurrent, or out of both into the kept slot in keepClosed, and takeKept hands
 * it out again. The observer is separate static state, which panelShown tells only once the panel
 * has a window handle.
 */
#include "bubblewindows.h"

#include "bubblewindow.h"

#include <QCoreApplication>
#include <QWindow>

namespace {
std::shared_ptr<BubbleWindows::Observer> &observer()
{
    static std::shared_ptr<BubbleWindows::Observer> installed;
    return installed;
}
}

void BubbleWindows::setObserver(std::shared_ptr<Observer> o)
{
    observer() = std::move(o);
}

void BubbleWindows::panelShown(BubbleWindow *panel)
{
    if (const std::shared_ptr<Observer> o = observer(); o && panel && panel->windowHandle())
        o->bubbleShown(panel->windowHandle(), panel->wordRect);
}

BubbleWindows &BubbleWindows::shared()
{
    static BubbleWindows windows;
    return windows;
}

bool BubbleWindows::currentAwaitsPaint() const
{
    return m_current && m_current->awaitsPaint();
}

void BubbleWindows::setCurrent(BubbleWindow *panel)
{
    if (m_current && m_current != panel)
        m_current->close();
    m_current = panel;
}

void BubbleWindows::detachCurrent()
{
    if (m_current)
        m_detached.append(m_current);
    m_current.clear();
}

QList<BubbleWindow *> BubbleWindows::detached() const
{
    QList<BubbleWindow *> out;
    for (const QPointer<BubbleWindow> &p : m_detached) {
        if (p)
            out.append(p.data());
    }
    return out;
}

void BubbleWindows::remove(BubbleWindow *panel)
{
    if (panel && m_current == panel) {
        closeCurrent();
        return;
    }
    m_detached.removeIf([panel](const QPointer<BubbleWindow> &p) { return !p || p == panel; });
}

void BubbleWindows::closeCurrent()
{
    if (QPointer<BubbleWindow> p = m_current) {
        // Cleared before close(), so that code run by the closing already finds no current panel;
        // the local QPointer still names the one to close.
        m_current.clear();
        p->close();
    }
}

void BubbleWindows::closeAll()
{
    closeCurrent();
    // The list is emptied first: keepClosed removes entries from m_detached, which must not change
    // under this loop if a closing panel gets there.
    const QList<QPointer<BubbleWindow>> detached = std::exchange(m_detached, {});
    for (const QPointer<BubbleWindow> &p : detached) {
        if (p)
            p->close();
    }
}

bool BubbleWindows::keepClosed(BubbleWindow *panel)
{
    if (!panel)
        return false;
    if (m_current == panel)
        m_current.clear();
    m_detached.removeIf([panel](const QPointer<BubbleWindow> &p) { return !p || p == panel; });
    if (m_quitting) {
        if (m_kept == panel)
            m_kept.clear();
        return false;
    }
    // The slot holds one panel: with A in it, closing B returns false and leaves A there, while
    // closing A again goes on and returns true.
    if (m_kept && m_kept != panel)
        return false;
    if (!m_kept) {
        // Still there when the application goes: deleted with it.
        static const bool onQuit = [] {
            qAddPostRoutine([] { delete shared().m_kept.data(); });
            return true;
        }();
        Q_UNUSED(onQuit);
    }
    m_kept = panel;
    panel->dropContent();
    return true;
}

BubbleWindow *BubbleWindows::takeKept(const PanelLook &look, double strip)
{
    BubbleWindow *panel = m_kept.data();
    if (!panel || panel->look() != look || panel->margin() != strip)
        return nullptr;
    m_kept.clear();
    return panel;
}
