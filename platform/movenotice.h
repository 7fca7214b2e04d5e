#pragma once

#include "inputevent.h"

#include <QObject>
#include <atomic>
#include <functional>

// Hands pointer movements seen on a reading thread to the main thread, only
// when it asked for the next one: a pointer moving a thousand times a second
// must not wake it each time, and while it polls the pointer anyway it needs
// no word of them at all. Every move's time is kept for any thread to read.
class MoveNotice
{
public:
    // Reading thread: the pointer moved at `receivedNs` (steady clock). Queues
    // one "pointer moved" event for `receiver`'s thread when one was asked for.
    void moved(QObject *receiver, const std::function<void(const InputEvent &)> &handler, qint64 receivedNs)
    {
        m_latestNs.store(receivedNs);
        s_latestNs.store(receivedNs);
        if (m_armed.exchange(false))
            post(receiver, handler, receivedNs);
    }

    // Any thread: asks for the next move as one queued event. False, asking
    // nothing, when a move came after `sinceNs` (steady clock): the pointer
    // is still moving and its asker goes on following it by itself.
    bool await(QObject *receiver, const std::function<void(const InputEvent &)> &handler, qint64 sinceNs)
    {
        if (m_latestNs.load() > sinceNs)
            return false;
        m_armed.store(true);
        // A move that came while asking is handed on, not lost.
        const qint64 latest = m_latestNs.load();
        if (latest > sinceNs && m_armed.exchange(false))
            post(receiver, handler, latest);
        return true;
    }

    // After the receiver dropped its queued events: the next move is news again.
    void reset() { m_armed = true; }

    // The latest move any monitor saw (steady clock, nanoseconds); 0 when none.
    static qint64 latestMoveNs() { return s_latestNs.load(); }

private:
    static void post(QObject *receiver, const std::function<void(const InputEvent &)> &handler, qint64 receivedNs)
    {
        if (!handler)
            return;
        InputEvent e;
        e.kind = InputEvent::Kind::PointerMoved;
        e.receivedNs = receivedNs;
        QMetaObject::invokeMethod(receiver, [handler, e] { handler(e); }, Qt::QueuedConnection);
    }

    // Asked for from the start: the first move after watching begins is news.
    std::atomic<bool> m_armed{true};
    std::atomic<qint64> m_latestNs{0};
    static inline std::atomic<qint64> s_latestNs{0};
};
