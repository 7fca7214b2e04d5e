#include "bubblewindows.h"

#include "keypanel.h"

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

void BubbleWindows::panelShown(KeyPanel *panel)
{
    if (const std::shared_ptr<Observer> o = observer(); o && panel && panel->windowHandle())
        o->bubbleShown(panel->windowHandle(), panel->wordRect);
}

BubbleWindows &BubbleWindows::shared()
{
    static BubbleWindows windows;
    return windows;
}

void BubbleWindows::setCurrent(KeyPanel *panel)
{
    if (m_current && m_current != panel)
        m_current->close();
    m_current = panel;
    if (panel)
        QObject::connect(panel, &KeyPanel::escaped, panel, [panel] { shared().remove(panel); });
}

void BubbleWindows::detachCurrent()
{
    if (m_current)
        m_detached.append(m_current);
    m_current.clear();
}

QList<KeyPanel *> BubbleWindows::detached() const
{
    QList<KeyPanel *> out;
    for (const QPointer<KeyPanel> &p : m_detached) {
        if (p)
            out.append(p.data());
    }
    return out;
}

void BubbleWindows::remove(KeyPanel *panel)
{
    if (panel && m_current == panel) {
        closeCurrent();
        return;
    }
    m_detached.removeIf([panel](const QPointer<KeyPanel> &p) { return !p || p == panel; });
}

void BubbleWindows::closeCurrent()
{
    if (QPointer<KeyPanel> p = m_current) {
        m_current.clear();
        p->close();
    }
}

void BubbleWindows::closeAll()
{
    closeCurrent();
    const QList<QPointer<KeyPanel>> detached = std::exchange(m_detached, {});
    for (const QPointer<KeyPanel> &p : detached) {
        if (p)
            p->close();
    }
}
