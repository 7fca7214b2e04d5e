#pragma once

#include "inputevent.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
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
        storeLater(m_latestNs, receivedNs);
        storeLater(s_latestNs, receivedNs);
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

    // Whether a move is asked for: the monitor reads moves at once then.
    bool awaited() const { return m_armed.load(); }

    // A monitor that leaves moves unread while none is asked for names how
    // to read them; `latestMoveNs` then reads them first. Main thread, as
    // are the calls of `latestMoveNs` that read.
    void setPendingReader(std::function<void()> read)
    {
        m_readPending = std::move(read);
        s_reader = m_readPending ? this : nullptr;
    }

    // The latest move any monitor saw (steady clock, nanoseconds); 0 when
    // none. On the main thread, moves left unread are read first.
    static qint64 latestMoveNs()
    {
        const QCoreApplication *app = QCoreApplication::instance();
        if (MoveNotice *n = s_reader.load(); n && n->m_readPending && app && QThread::currentThread() == app->thread())
            n->m_readPending();
        return s_latestNs.load();
    }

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

    // Moves are read on two threads: a time never goes back.
    static void storeLater(std::atomic<qint64> &latest, qint64 ns)
    {
        qint64 was = latest.load();
        while (was < ns && !latest.compare_exchange_weak(was, ns)) {
        }
    }

    // Asked for from the start: the first move after watching begins is news.
    std::atomic<bool> m_armed{true};
    std::atomic<qint64> m_latestNs{0};
    std::function<void()> m_readPending;
    static inline std::atomic<qint64> s_latestNs{0};
    static inline std::atomic<MoveNotice *> s_reader{nullptr};
};
