#pragma once

#include "../inputmonitor.h"
#include "../movenotice.h"
#include "x11eventtime.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

struct xcb_connection_t;

// Watches the whole desktop through XInput2 raw events on the root window
// (buttons, wheel steps, keys, modifier keys, pointer moves) and the root's
// _NET_ACTIVE_WINDOW, on an X connection and a thread of its own, so that a
// busy main thread never makes the server wait. Each event is handed to the
// main thread, pointer moves only when asked for (`awaitPointerMove`); the
// pointer position is asked of the server for buttons and wheel steps, since
// raw events carry none. Pointer moves come on a second connection, each
// timed by the server's stamp: read at once while a move is asked for, else
// left to wait (half a second at most) until the main thread asks for the
// latest move's time.
class X11InputMonitor : public InputMonitor
{
public:
    // With `pointerMoves`, pointer movements are watched too (a cost while
    // the pointer moves): see `InputEvent::Kind::PointerMoved`.
    explicit X11InputMonitor(bool pointerMoves = false);
    ~X11InputMonitor() override;

    bool start(std::function<void(const InputEvent &)> handler) override;
    void stop() override;
    ModifierKeys modifiers() const override;
    bool awaitPointerMove(qint64 sinceNs) override;

private:
    void run();
    void deliver(InputEvent e);
    // Reads the moves waiting on their connection; true when there were any.
    bool readMoves();
    void wakeThread();

    xcb_connection_t *m_c = nullptr;      // keys, buttons, the window in front
    xcb_connection_t *m_motion = nullptr; // pointer moves, when watched
    quint32 m_root = 0;
    quint32 m_wakeWindow = 0;
    quint8 m_xiOpcode = 0;
    quint32 m_activeAtom = 0;
    quint32 m_pidAtom = 0;
    std::unique_ptr<QObject> m_receiver; // lives on the main thread
    std::function<void(const InputEvent &)> m_handler;
    MoveNotice m_moves;
    std::mutex m_motionLock;
    X11EventTime m_moveTime;
    bool m_pointerMoves = false;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_modifiers{0};
};
