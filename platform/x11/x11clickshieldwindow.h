#pragma once

#include "../clickshieldwindow.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSet>
#include <optional>

struct xcb_connection_t;

// The shield as an input-only, override-redirect window over the whole root
// window, on the toolkit's X connection. Its input shape (XFixes) leaves out
// the holes, so clicks there reach whatever is below. Presses on it arrive
// through a native event filter; the server sends the release of a press to
// the same window (implicit grab), so the shield stays until no button is
// down any more: a press may reach the server's shield before its event
// reaches this filter. A click to be let through, and any press of another
// button than the left one, is played again with XTest once the shield is
// out of the way. The window manager's frames around the program's windows
// are watched (structure events on the same connection), since the toolkit
// may never hear that a frame moved. Main thread.
class X11ClickShieldWindow : public ClickShieldWindow, public QAbstractNativeEventFilter
{
public:
    X11ClickShieldWindow();
    ~X11ClickShieldWindow() override;

    bool cover(const QList<QRect> &holes) override;
    void uncover() override;
    bool covers() const override { return m_wanted; }
    void follow(const QList<quint32> &windows) override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // The shield's X window, 0 while there is none.
    quint32 windowId() const { return m_window; }

private:
    void setHoles(const QList<QRect> &holes);
    // Hears of every change in the stack of the root's children while the
    // shield is there.
    void watchStacking(bool on);
    // The child of the root the event (the toolkit's xcb event) tells was
    // mapped, moved in the stack or reconfigured; none for other events.
    quint32 changedChildOfRoot(const void *event) const;
    void finishUncover();
    bool buttonsDown() const;
    void destroyWindow();
    void replay(quint8 button);
    // The window manager's frame around `window`: its ancestor just below
    // the root; none when the window is a child of the root itself.
    std::optional<quint32> frameOf(quint32 window) const;
    // Whether the event (the toolkit's xcb event) tells of a change of a
    // followed window's place.
    bool movesAFollowedFrame(const void *event) const;

    xcb_connection_t *m_c = nullptr;
    quint32 m_root = 0;
    quint16 m_width = 0;
    quint16 m_height = 0;
    quint32 m_rootMask = 0;  // the toolkit's own events of the root
    bool m_shapes = false;
    quint32 m_window = 0;
    bool m_wanted = false;
    QList<QRect> m_holes;
    QSet<quint8> m_down;     // buttons pressed on the shield, not yet released
    QSet<quint8> m_passOn;   // of those, the ones to play again on release
    QSet<quint32> m_followed; // the program's windows the holes are for
    QSet<quint32> m_frames;   // the frames around them whose changes are asked for
    QObject m_context;       // timers of the shield die with it
};
