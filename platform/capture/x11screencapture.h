#pragma once

#include "screencapture.h"

#include <QMutex>
#include <QObject>
#include <QRect>

struct xcb_connection_t;

// Captures the X server's root window over a rectangle through shared memory
// (a 900 × 130 strip costs tens of microseconds). The X server composes the
// program's own windows into the root's pixels; their rectangles are found
// by the process id each window carries (_NET_WM_PID) and painted over with
// the ground colour, so the bubble is never read back. The pixels and that
// list are taken while the server serves no other client, so that they
// agree. Nothing is hidden or redrawn on screen for it.
//
// Made on the main thread (it follows the screens there); captures on any
// thread, one at a time.
class X11ScreenCapture : public QObject, public ScreenCapture
{
public:
    // Connects to the display of $DISPLAY.
    X11ScreenCapture();
    ~X11ScreenCapture() override;

    bool captureAllowed() const override;
    QList<QRectF> displays() const override;
    QImage capture(const QRectF &rect, double scale) override;

    // Rectangles of this process's windows on screen (root pixels).
    QList<QRect> ownWindows();

    // Whether the session shows Wayland windows, whose pixels X cannot give.
    static bool isWaylandSession();

private:
    QList<QRect> ownWindowsLocked();
    void followScreens();
    QImage grab(const QRect &pixels);

    mutable QMutex m_screensLock;
    QList<QRectF> m_displays;

    QMutex m_lock; // the connection and the shared segment
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    int m_rootWidth = 0;
    int m_rootHeight = 0;
    bool m_shm = false;
    quint32 m_segment = 0;
    void *m_shmData = nullptr;
    qsizetype m_shmSize = 0;
    quint32 m_pidAtom = 0;
};
