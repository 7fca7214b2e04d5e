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
// agree; the windows are learnt before that grab, and inside it the pixels
// and the windows' state are asked in one go and the server released before
// any answer is read, so that the grab lasts the server's own answering and
// no client's round trip. When the windows changed between the two, the
// capture is taken again. Nothing is hidden or redrawn on screen for it.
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
    // The root's windows learnt before a grab, the questions about them and
    // about the pixels sent inside it (x11capturerequests.h).
    struct WindowPlan;
    struct WindowRequests;
    struct ImageRequest;

    WindowPlan planWindows();
    WindowRequests requestWindows(const WindowPlan &plan);
    // Our windows' rectangles; `planned` tells whether the windows were
    // those planned, so that the answers hold.
    QList<QRect> readWindows(const WindowPlan &plan, WindowRequests &requests, bool &planned);
    // The pixels and our windows while the server serves no other client;
    // false when no pixels came.
    bool grabWithOwnWindows(const QRect &pixels, QImage &image, QList<QRect> &own);
    void prepareSegment(const QRect &pixels);
    ImageRequest requestImage(const QRect &pixels);
    QImage readImage(const ImageRequest &request, const QRect &pixels);
    void followScreens();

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
