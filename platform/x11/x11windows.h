#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

struct xcb_connection_t;

// What the X server tells of the windows on screen: which client window is on
// top at a point and to which process it belongs, the active window's name,
// and whether the root window can be read back. One connection, used on the
// thread that made it.
class X11Windows
{
public:
    // Connects to $DISPLAY; `isConnected` is false when that fails.
    X11Windows();
    ~X11Windows();
    X11Windows(const X11Windows &) = delete;
    X11Windows &operator=(const X11Windows &) = delete;

    bool isConnected() const;
    // The process (_NET_WM_PID) of the topmost viewable client window that
    // holds the point (root pixels); none when no window there names one.
    std::optional<qint64> processAt(QPoint point);
    // Whether the topmost client window at the point is the desktop's
    // furniture rather than a page a user reads: a panel, a dock or a tray
    // host (_NET_WM_WINDOW_TYPE_DOCK), or the desktop's background window
    // (_NET_WM_WINDOW_TYPE_DESKTOP), as the window says of itself. False
    // where no client is, and for a window that says nothing of itself. A
    // window no window manager manages (a menu, a tooltip) is no furniture:
    // its text may well be read, from its pixels too.
    bool furnitureAt(QPoint point);
    // Where the server has each of `windows` (X window ids), in root pixels;
    // an empty rectangle for one it does not know. A window manager may have
    // placed a window elsewhere than its toolkit believes.
    QList<QRect> framesOf(const QList<quint32> &windows);
    // Where a window the toolkit placed takes input, from the toolkit's
    // `frame` and its `client` area: a frame always holds its client. A
    // toolkit may measure a window manager's frame while that frame is still
    // being made (1×1 at the client's corner) and keep the measure; the
    // client's own area then stands.
    static QRect toolkitFrame(QRect frame, QRect client);
    // Where such a window takes input on the screen, once the server has
    // told where its client area is (`server`, in the toolkit's units; empty
    // when unknown): the toolkit's frame moved there. A window embedded in
    // another program's (the tray icon, docked in the panel) has a toolkit
    // geometry relative to the window that holds it, not to the screen, and
    // a window manager may place a window some pixels from where the toolkit
    // believes.
    static QRect placedFrame(QRect frame, QRect client, QRect server);
    // The topmost viewable client window that holds the point (root pixels),
    // asked on a connection the caller owns; none when no client is there.
    static std::optional<quint32> clientAt(xcb_connection_t *c, QPoint point);
    // The ancestor of `window` that is a child of the root: a window
    // manager's frame around it, or the window itself without one; none when
    // the server does not know the window.
    static std::optional<quint32> topLevelOf(xcb_connection_t *c, quint32 root, quint32 window);
    // The active window's title (_NET_WM_NAME), else its class (WM_CLASS);
    // empty when no window is active.
    QString activeWindowName();
    // A 1×1 read of the root window succeeds.
    bool canReadRoot();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
