#pragma once

#include "../entrywatchwindow.h"

#include <QAbstractNativeEventFilter>
#include <optional>

struct xcb_connection_t;

// The watch as an input-only, override-redirect window on the toolkit's X
// connection, stacked right above the top-level window (the window manager's
// frame, when there is one) of the program's window it watches for, so that
// the program's menus and bubbles opened later lie above it and whatever the
// window manager raises below that window lies below it too. The server
// sends it an enter event as soon as the pointer is over it, even when the
// pointer jumped there, and the clicks in it; no click or move goes on to the
// root window. The frame's changes of place and stacking are
// watched, and the watch is put back above it each time. Main thread.
class X11EntryWatchWindow : public EntryWatchWindow, public QAbstractNativeEventFilter
{
public:
    X11EntryWatchWindow();
    ~X11EntryWatchWindow() override;

    bool watch(const QRect &area, quint32 window) override;
    void stop() override;
    bool watching() const override { return m_window != 0 && !m_closing; }
    QRect area() const override { return watching() ? m_area : QRect(); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // The watch's X window, 0 while there is none.
    quint32 windowId() const { return m_window; }

private:
    // Stacks the watch right above the watched window's frame, following
    // that frame from now on.
    void restack();
    void followFrame(quint32 frame);
    std::optional<quint32> topLevelOf(quint32 window) const;
    void removeWindow();
    // Whether the first button is down with the pointer in the watch's area
    // (asked of the server).
    bool firstButtonHeldInWatch() const;
    // Whether a press or release of `button` at `root` (in the watch or
    // not) is the watch's, telling the click it ends.
    bool takeButton(bool press, quint32 button, quint32 window, bool inWatch, QPoint root);

    xcb_connection_t *m_c = nullptr;
    quint32 m_root = 0;
    // The input extension's events, 0 without it.
    quint8 m_xiOpcode = 0;
    quint32 m_window = 0;
    quint32 m_watched = 0;
    // The watched window's top-level: itself or the window manager's frame.
    quint32 m_frame = 0;
    QRect m_area;
    // The watch's window removed last: the clicks queued for it still count.
    quint32 m_removed = 0;
    // The window a first button's press in the watch went to, 0 for none.
    quint32 m_pressedIn = 0;
    // Stopped while a click begun in it was held: removed as it ends.
    bool m_closing = false;
    // The pointer entered with the first button already down in the watch:
    // the entry is told as the button comes up.
    bool m_enterHeld = false;
};
