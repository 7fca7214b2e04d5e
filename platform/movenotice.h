#pragma once

#include "inputevent.h"

#include <QObject>
#include <atomic>
#include <functional>

// Hands pointer movements seen on a reading thread to the main thread as one
// waiting event at most: a pointer moving a thousand times a second must not
// pile up work there, and the handler only needs to know that it moved.
class MoveNotice
{
public:
    // Any thread: queues a "pointer moved" event for `receiver`'s thread
    // unless one is already waiting there.
    void post(QObject *receiver, const std::function<void(const InputEvent &)> &handler, qint64 receivedNs)
    {
        if (!handler || m_pending.exchange(true))
            return;
        InputEvent e;
        e.kind = InputEvent::Kind::PointerMoved;
        e.receivedNs = receivedNs;
        QMetaObject::invokeMethod(
            receiver,
            [this, handler, e] {
                // Moves from now on are news again.
                m_pending = false;
                handler(e);
            },
            Qt::QueuedConnection);
    }
    // After the receiver dropped its queued events.
    void reset() { m_pending = false; }

private:
    std::atomic<bool> m_pending{false};
};
